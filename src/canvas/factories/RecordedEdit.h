#pragma once

#include "document/SKTDocument.h"

// For its lifetime, every value an element of the page changes is recorded
// for undo, not only the element's undo keys (form flags, arrow heads), as
// the page document records an inspector edit; the changes are one undo
// group, which the command around it joins.
class RecordedEdit {
public:
    explicit RecordedEdit(SKTDocument &document) : document_(document) { document_.beginInspectorEdit(nullptr); }
    ~RecordedEdit() { document_.endInspectorEdit(); }
    RecordedEdit(const RecordedEdit &) = delete;
    RecordedEdit &operator=(const RecordedEdit &) = delete;

private:
    SKTDocument &document_;
};
