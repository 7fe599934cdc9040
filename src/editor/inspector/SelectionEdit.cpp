/*
 * Keeps an inspector edit open on the canvas's page from construction to destruction.
 */
#include "SelectionEdit.h"

#include "InspectorUndoNames.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"

// The selection is copied once, so later selection changes do not alter graphics().
SelectionEdit::SelectionEdit(SKTGraphicView &canvas)
    : page_(canvas.boundDocument()), graphics_(canvas.selectedGraphics())
{
    if (page_)
        page_->beginInspectorEdit(&InspectorUndoNames::nameForKey);
}

SelectionEdit::~SelectionEdit()
{
    // Null when the page was deleted during the edit.
    if (page_)
        page_->endInspectorEdit();
}

void SelectionEdit::handOver(SKTTable &table, void (SKTTable::*update)()) { table.handLookToCells(update); }
