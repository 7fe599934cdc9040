/*
 * Sets an element's value by key and registers an undo that calls setValue again with the old
 * value; that call registers its own reversal, which gives redo.
 */
#include "UndoableEdit.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"

void UndoableEdit::setValue(SKTDocument &document, SKTGraphic &graphic, const QString &key, const QVariant &value)
{
    const QVariant oldValue = graphic.valueForKey(key);
    graphic.setValueForKey(key, value);
    // The value is read back after setting, so a set that had no effect leaves no step.
    if (graphic.keysForValuesToObserveForUndo().contains(key) || graphic.valueForKey(key) == oldValue)
        return;
    const int index = document.indexOfGraphic(&graphic);
    if (index < 0)
        return;
    // The step keeps the element alive, as the document's own steps do.
    const SKTDocument::GraphicPtr kept = document.graphics()[size_t(index)];
    document.undoManager().registerUndo(
        [&document, kept, key, oldValue] { setValue(document, *kept, key, oldValue); });
}
