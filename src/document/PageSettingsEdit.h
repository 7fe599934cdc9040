#pragma once

#include "PageSettings.h"

#include "platform/RecordEdit.h"
#include "platform/UndoManager.h"

#include <QPointer>
#include <QString>

#include <functional>

class SKTDocument;

// A change of the page's settings (what the page settings windows store,
// the background picture, the canvas a page is laid out on) as one undo
// step: the step's group is open for the object's life, and at its end the
// settings are compared with those it began with. A change registers their
// restoring, so the page is edited, Undo gives the settings back and Redo
// the new ones; whatever else the group records (element changes) joins
// the same step. name is the Undo item's; an empty name leaves it to the
// command around. After Undo or Redo has put settings back, restored lets
// what follows from them follow (the canvas size, the background's files),
// and the page's window shows them.
class PageSettingsEdit {
public:
    using Restored = std::function<void(SKTDocument &page)>;

    PageSettingsEdit(SKTDocument &page, QString name, Restored restored = {});
    ~PageSettingsEdit();
    PageSettingsEdit(const PageSettingsEdit &) = delete;
    PageSettingsEdit &operator=(const PageSettingsEdit &) = delete;

private:
    QPointer<SKTDocument> page_;
    UndoGroup group_;
    RecordEdit<PageSettings> edit_;
};
