/*
 * Checks the global edition switches against a table that names, for each listed switch, the rows
 * in which it is on. The test relaunches one row after another and compares each switch's current
 * value with whether its parsed row list contains that row. The comparison runs both ways: a flag
 * that is on in an unlisted row fails just like one that is off in a listed row. The switches are
 * shared globals whose values depend on the row last launched, so the relaunch has to come before
 * the reads.
 */
#include "EditionTestSupport.h"

#include <set>

namespace {

// Rows as the edition table writes them: "5, 21, 22, 25-27, 29, 38-40".
std::set<int> parseRows(const QString &text)
{
    // A set takes repeated or overlapping entries without effect, so a later count() for a row is
    // either 0 or 1.
    std::set<int> rows;
    // An empty text still splits into one empty part, which toInt() turns into 0, so the result
    // would hold row 0 and not be empty.
    for (const QString &part : text.split(QLatin1Char(','))) {
        // A part without a dash gives a list of one, where first() and last() are the same item;
        // "25-27" gives "25" and "27". One loop can therefore serve single rows and ranges.
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        // Both ends belong to the range: "25-27" inserts 25, 26 and 27, and "5" runs once. A range
        // written backwards, such as "27-25", inserts nothing and raises no error.
        for (int row = ends.first().toInt(); row <= ends.last().toInt(); ++row)
            rows.insert(row);
    }
    // "5, 21, 22, 25-27, 29, 38-40" comes out as 5, 21, 22, 25, 26, 27, 29, 38, 39, 40.
    return rows;
}

// The table below fills this by position, so the members must stay in this order.
struct FlagRows {
    // Used only in the failure message, since the pointer alone could not tell which flag was
    // wrong.
    const char *name;
    // Points at the live global so that each read sees the value left by the latest relaunch. A
    // plain bool here would freeze whatever the flag held when the table was built.
    bool *flag;
    // Kept in the notation of the edition table and parsed at each comparison.
    const char *rows;
};

// A flag is tested only if it has an entry here, so a new one needs its own line. Building the
// table takes just the addresses of the globals, so their values at that moment don't matter. A
// row number outside the range the test loops over would never be compared.
const FlagRows kFlagRows[] = {
    {"gSingleDocumentMode", &gSingleDocumentMode, "5, 21, 22, 25-27, 29, 38-40"},
    {"gEditorTypeChoice", &gEditorTypeChoice, "4, 18"},
    {"gTemplatePackMode", &gTemplatePackMode, "26, 27"},
    {"gSimplifiedWindowEdition", &gSimplifiedWindowEdition, "10-12"},
    {"gRegenerateAllPages", &gRegenerateAllPages, "4-7, 9-12, 15-26, 28, 29"},
    {"gRefreshDocIconOnSave", &gRefreshDocIconOnSave, "1-8, 13-29, 38-40"},
    {"gSuppressEditedState", &gSuppressEditedState, "32, 37"},
    {"gNoReceivedSiteFolder", &gNoReceivedSiteFolder, "32"},
    {"gNameBasedFileNames", &gNameBasedFileNames, "6, 7, 15-26, 28-30, 33, 35"},
    {"gHtmlPageTitles", &gHtmlPageTitles, "1-14, 19, 23, 27, 30-40"},
    {"gKeepPageOrderFile", &gKeepPageOrderFile, "23"},
    {"gNoSeparateImageFiles", &gNoSeparateImageFiles, "4-7, 15-23, 30, 31, 34-36, 38-40"},
    {"gSeparateCssFile", &gSeparateCssFile, "2, 3, 27"},
    {"gProfilePopover", &gProfilePopover, "30, 31, 33-36"},
    {"gResponsiveLayoutMode", &gResponsiveLayoutMode, "2, 3, 25-28"},
    {"gNoOverlapLayout", &gNoOverlapLayout, "2, 3, 25-28"},
    {"gSidebarPaletteMode", &gSidebarPaletteMode, "2-5, 7, 17-29, 31, 34, 36, 38-40"},
    {"gStackPastedSections", &gStackPastedSections, "2, 3, 25-28"},
    {"gSectionGroups", &gSectionGroups, "2"},
    {"gEmailCodeMode", &gEmailCodeMode, "25, 26"},
    {"gFixedCanvasSize", &gFixedCanvasSize, "15-19, 23-26, 28, 38-40"},
    {"gTransparentPageColor", &gTransparentPageColor, "4-7, 15-24, 28"},
    {"gRedrawOnGraphicChange", &gRedrawOnGraphicChange, "4, 5, 7, 17-21, 23, 38-40"},
    {"gHideLockedTextOutline", &gHideLockedTextOutline, "23"},
    {"gLogoAsPageIcon", &gLogoAsPageIcon, "9-12, 30-36"},
    {"gTransparentPngExport", &gTransparentPngExport, "4, 5"},
    {"gNoExportMargin", &gNoExportMargin, "4, 5"},
    {"gDateStampNewText", &gDateStampNewText, "30-36"},
    {"gTableCellSelection", &gTableCellSelection, "2-7, 17-19, 23, 25-28, 38-40"},
    {"gTableCellImages", &gTableCellImages, "2-6, 18, 23, 25-28"},
    {"gTableVariableCellSizes", &gTableVariableCellSizes, "2-7, 15-28, 35, 36, 38-40"},
    {"gDashedBorderlessCells", &gDashedBorderlessCells, "2, 3, 25-27"},
    {"gRealignFormOptions", &gRealignFormOptions, "1, 2, 14, 28, 29"},
    {"gShowPageFileExtensions", &gShowPageFileExtensions, "1-3, 14, 27, 38-40"},
    {"gHidePageTitleLabel", &gHidePageTitleLabel, "23, 38-40"},
    {"gCustomPageLabels", &gCustomPageLabels, "17, 19, 23, 38-40"},
    {"gHeaderFooterPageLabel", &gHeaderFooterPageLabel, "23"},
    {"gNumberedPageLabels", &gNumberedPageLabels, "23"},
    {"gHidePageFileTime", &gHidePageFileTime, "15, 17, 19, 23, 38-40"},
    {"gHidePageSearchField", &gHidePageSearchField, "19, 38-40"},
    {"gShowInsertPageCommand", &gShowInsertPageCommand, "23"},
    {"gHideDeletePageCommand", &gHideDeletePageCommand, "19"},
    {"gHideDuplicatePageCommand", &gHideDuplicatePageCommand, "19"},
    {"gHidePageLinkCommand", &gHidePageLinkCommand, "4-7, 15-24, 28-36, 38-40"},
    {"gHideMainLaunchPageCheckbox", &gHideMainLaunchPageCheckbox, "4-26, 28-38"},
    {"gShowSiteDescriptionField", &gShowSiteDescriptionField, "1, 38-40"},
    {"gLockPageFileNames", &gLockPageFileNames, "2-7, 15-18, 20-23, 27, 30, 31"},
    {"gLockPageTitles", &gLockPageTitles, "2-7, 27, 30, 31"},
    {"gInspectorInitiallyExpanded", &gInspectorInitiallyExpanded, "2-5, 17-25, 28, 29, 31, 38-41"},
    {"gHoverColorOptions", &gHoverColorOptions, "1-3, 9-12, 14, 25-27, 38-40"},
    {"gBorderColorOption", &gBorderColorOption, "6, 7, 15-24, 28, 29, 38-40"},
    {"gOmitWebFontsInFontMenu", &gOmitWebFontsInFontMenu, "4-7, 15-24, 28, 31, 34, 38-40"},
    {"gPreviewAllFontsInFontMenu", &gPreviewAllFontsInFontMenu, "4-7, 15-26, 28, 31, 34, 38-40"},
    {"gHideLinkCommand", &gHideLinkCommand, "6, 7, 15-24, 28-36, 38-40"},
    {"gHidePositionAndScrollCommands", &gHidePositionAndScrollCommands, "2-7, 15-36, 38-40"},
    {"gHideClickToEnlargeCommand", &gHideClickToEnlargeCommand, "4, 15-26, 28-37"},
    {"gHideTooltipCommand", &gHideTooltipCommand, "4, 15-24, 28-37"},
    {"gShowAddBranchCommand", &gShowAddBranchCommand, "6, 7"},
    {"gShowSnippetFormattingCommands", &gShowSnippetFormattingCommands, "2, 3, 23, 25-28"},
    {"gHideGalleryCaptionCommand", &gHideGalleryCaptionCommand, "2-5, 18-23, 27"},
    {"gNoPageLinkOptions", &gNoPageLinkOptions, "4, 5, 25"},
    {"gHideArrangeCommands", &gHideArrangeCommands, "2, 3, 25-27"},
    {"gHideGroupCommands", &gHideGroupCommands, "2, 3, 25-27"},
    {"gHideAlignLeftCommand", &gHideAlignLeftCommand, "2, 3, 25-27"},
    {"gHideAlignRightCommand", &gHideAlignRightCommand, "2, 3, 25-27"},
    {"gHideSameWidthCommand", &gHideSameWidthCommand, "2, 3, 25-27"},
    {"gHideSameSizeCommand", &gHideSameSizeCommand, "2, 3, 25-27"},
    {"gHideCenterGroupCommand", &gHideCenterGroupCommand, "2, 3, 25-27"},
    {"gHideDuplicateCommand", &gHideDuplicateCommand, "2, 3, 25-27"},
    {"gHideHorizontalSpacingCommand", &gHideHorizontalSpacingCommand, "2, 3, 25-27"},
    {"gHideHorizontalCentersCommand", &gHideHorizontalCentersCommand, "2, 3, 25-27"},
    {"gHideVerticalCentersCommand", &gHideVerticalCentersCommand, "2, 3, 25-27"},
    {"gHideLockCommands", &gHideLockCommands, "2, 3, 25-27"},
    {"gHideCropEnlargeCommands", &gHideCropEnlargeCommands, "2, 3, 25-27"},
    {"gHideLinkSlideCommand", &gHideLinkSlideCommand, "2, 3, 25-27"},
    {"gHideAutoSlideshowCommand", &gHideAutoSlideshowCommand, "2, 3, 25-27"},
    {"gPagesCarryLabelTemplate", &gPagesCarryLabelTemplate, "17-19, 23, 38-40"},
    {"gCardSheetBySegments", &gCardSheetBySegments, "16"},
    {"gPhotoGalleryMode", &gPhotoGalleryMode, "9, 10"},
    {"gFileGalleryMode", &gFileGalleryMode, "12"},
    {"gVideoGalleryMode", &gVideoGalleryMode, "11"},
};

using EditionFlagsTest = EditionTest;

// Every flag is on in exactly the rows the edition table lists for it.
TEST_F(EditionFlagsTest, EachFlagIsOnInExactlyItsRows)
{
    // The last row is included, as some entries reach into the highest numbers, such as 38-41 for
    // gInspectorInitiallyExpanded.
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row) {
        // Must precede the inner loop, which would otherwise compare the flags of the previous row
        // with the lists for this one.
        relaunchRow(row);
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong pairs of
        // flag and row. For gSectionGroups, listed as "2", the right side is true at row 2 and
        // false at row 3.
        for (const FlagRows &flag : kFlagRows)
            EXPECT_EQ(*flag.flag, parseRows(QString::fromLatin1(flag.rows)).count(row) == 1)
                << flag.name << " in row " << row;
    }
}

} // namespace
