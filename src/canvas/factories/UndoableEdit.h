#pragma once

#include <QString>
#include <QVariant>

class SKTDocument;
class SKTGraphic;

// Changes of element values that the page document does not record by
// itself (form flags, arrow heads): the change registers its own reversal in
// the page's open undo group, so that the command making it stays one undo
// step. Keys the document records already are only set.
class UndoableEdit {
public:
    UndoableEdit() = delete;

    // Sets the element's value by key; an element that is not on the page
    // is changed without an undo step.
    static void setValue(SKTDocument &document, SKTGraphic &graphic, const QString &key, const QVariant &value);
};
