/*
 * Applies colours and copied styles to the canvas's selection. grabCopyStyle fills styleSources_,
 * and applyPasteStyle later reads it, so the sources outlast a change of selection in between. The
 * same object answers whether the two style commands are shown.
 */
#include "StyleCommands.h"

#include "SKTGraphicView.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"

#include <QColorDialog>

std::optional<bool> StyleCommands::answers(CommandPredicate predicate)
{
    switch (predicate) {
    case CommandPredicate::grabCopyStyleShown: return StyleSources::grabCopyStyleShown(canvas_.selectedGraphics());
    case CommandPredicate::applyPasteStyleShown: return styleSources_.applyPasteStyleShown(canvas_.selectedGraphics());
    default: return std::nullopt;
    }
}

void StyleCommands::changeColor(QObject *sender)
{
    const auto *panel = qobject_cast<QColorDialog *>(sender);
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    SKTDocument *page = canvas_.boundDocument();
    if (!panel || !page || selected.isEmpty())
        return;
    // Opened after the checks, so a call that changes nothing opens no group; it spans the loop to
    // make one step of all the colour changes.
    const UndoGroup group(page->undoManager());
    for (SKTGraphic *graphic : selected)
        graphic->setColor(panel->currentColor());
}

void StyleCommands::grabCopyStyle()
{
    QList<SKTDocument::GraphicPtr> selected;
    const auto &all = canvas_.graphics();
    // Indexes outside the element list are skipped; the sign is tested before the cast to an
    // unsigned type.
    for (int index : canvas_.selectionIndexes())
        if (index >= 0 && size_t(index) < all.size())
            selected << all[size_t(index)];
    styleSources_.grabCopyStyle(selected);
}

void StyleCommands::applyPasteStyle()
{
    recordSelectionEdit([this](const QList<SKTGraphic *> &selected) {
        styleSources_.applyPasteStyle(selected, canvas_.document().undoManager());
    });
}
