#pragma once

#include <QList>

#include <memory>

class SKTGraphic;
class SKTTable;
class SKTText;
class UndoManager;
class myTextView;

// The style sources of the copy-style command: the last text box and the
// last table whose style was copied. They are held with shared ownership, so
// a source deleted from the page still passes on its values; pasting reads
// them as they are then.
class StyleSources {
public:
    // One text, or one table that is not a section.
    static bool grabCopyStyleShown(const QList<SKTGraphic *> &selection);
    // Each text becomes the text source, each table the table source; the
    // other source stays.
    void grabCopyStyle(const QList<std::shared_ptr<SKTGraphic>> &selection);
    // Some selected text or table has a source of its kind.
    bool applyPasteStyleShown(const QList<SKTGraphic *> &selection) const;
    // The sources' styles onto the selected texts and tables; tables' cells
    // within both grids take their source cell's style and stop being form
    // fields. The cells' records are no elements, so their old values are
    // registered for undo here; the elements' own values are the caller's to
    // record.
    void applyPasteStyle(const QList<SKTGraphic *> &selection, UndoManager &undo) const;

    SKTText *styleTextbox() const { return styleTextbox_.get(); }
    SKTTable *styleTable() const { return styleTable_.get(); }

    static void copyTextStyle(const SKTText &from, SKTText &to);
    static void copyTableStyle(const SKTTable &from, SKTTable &to);
    static void copyCellStyle(const myTextView &from, myTextView &to);

private:
    std::shared_ptr<SKTText> styleTextbox_;
    std::shared_ptr<SKTTable> styleTable_;
};
