#include "LayoutFormatCommands.h"

#include "EditorInspector.h"
#include "MarginLevelControls.h"
#include "SKTWindowController.h"

#include "canvas/ImageImportCommands.h"
#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionCommands.h"
#include "canvas/TableCommands.h"
#include "model/kinds/SKTTable.h"

LayoutFormatCommands::LayoutFormatCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void LayoutFormatCommands::readMenuState(MenuItemValidation::Window &state) const
{
    const SKTGraphicView *canvas = window_._graphicView();
    state.oneSectionSelected = canvas->sectionCommands().hasOneSectionSelected();
    state.selectedTableHasBackgroundPattern = canvas->imageImportCommands().doesSelectedTableContainBackgroundPattern();
}

void LayoutFormatCommands::updateMarginAndPadding(QObject *sender)
{
    SKTGraphicView *canvas = window_._graphicView();
    const QString side = window_.inspector().marginLevelControls().sideOf(sender);
    for (SKTGraphic *graphic : canvas->selectedGraphics()) {
        graphic->applyPaddingAndMargin(side);
        const auto *table = qobject_cast<SKTTable *>(graphic);
        if (table && table->isGridType(SKTTable::SectionGridType))
            window_.reAlignSectionObjects(graphic);
    }
}

void LayoutFormatCommands::updatedMarginType(QObject *)
{
    for (SKTGraphic *graphic : window_._graphicView()->selectedGraphics())
        graphic->autoConvertLeftMargins();
}

void LayoutFormatCommands::updateResponsiveAlignment()
{
    ResponsiveAlignmentCommands(*window_._graphicView()).updateResponsiveAlignment();
}

void LayoutFormatCommands::updateSectionPadding()
{
    ResponsiveAlignmentCommands(*window_._graphicView())
        .updateSectionPadding(window_.inspector().responsiveAlignmentSegment());
}

void LayoutFormatCommands::updateSectionGridSettings()
{
    ResponsiveAlignmentCommands(*window_._graphicView()).updateSectionGridSettings();
}

void LayoutFormatCommands::refreshTable() { window_._graphicView()->tableCommands().refreshAllTable(); }

void LayoutFormatCommands::refreshAllTable() { window_._graphicView()->tableCommands().refreshAllTable(); }

void LayoutFormatCommands::configureSectionWindowController()
{
    window_._graphicView()->sectionCommands().configureSectionWindowController();
}

void LayoutFormatCommands::removeTableBackgroundPattern() { window_._graphicView()->imageImportCommands().removeTableBackgroundImage(); }
