/*
 * Copies the edition's settings into a plain value, so the menu code reads one snapshot instead of
 * the settings themselves. A setting changed afterwards shows up only after another call.
 */
#include "CanvasMenuState.h"

#include "editions/EditionSettings.h"

CanvasMenuState::Switches CanvasMenuState::Switches::current()
{
    // Each member starts as false, so a switch added to the struct but not copied here would read
    // as off: a hide switch would hide nothing and a show switch would show nothing.
    Switches switches;
    switches.hideArrangeCommands = gHideArrangeCommands;
    switches.hideAlignLeftCommand = gHideAlignLeftCommand;
    switches.hideAlignRightCommand = gHideAlignRightCommand;
    switches.hideHorizontalCentersCommand = gHideHorizontalCentersCommand;
    switches.hideVerticalCentersCommand = gHideVerticalCentersCommand;
    switches.hideHorizontalSpacingCommand = gHideHorizontalSpacingCommand;
    switches.hideSameSizeCommand = gHideSameSizeCommand;
    switches.hideSameWidthCommand = gHideSameWidthCommand;
    switches.hideDuplicateCommand = gHideDuplicateCommand;
    switches.hideClickToEnlargeCommand = gHideClickToEnlargeCommand;
    switches.hideCropEnlargeCommands = gHideCropEnlargeCommands;
    switches.hideLinkSlideCommand = gHideLinkSlideCommand;
    switches.hideAutoSlideshowCommand = gHideAutoSlideshowCommand;
    switches.hideGalleryCaptionCommand = gHideGalleryCaptionCommand;
    switches.showSnippetFormattingCommands = gShowSnippetFormattingCommands;
    switches.tableCellImages = gTableCellImages;
    switches.templatePackMode = gTemplatePackMode;
    switches.responsiveLayoutMode = gResponsiveLayoutMode;
    return switches;
}
