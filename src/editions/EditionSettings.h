/*
 * Holds the process-wide values that make the engine behave as one edition, in a macro table that
 * is expanded with a different X for each purpose: here for the declarations, in
 * EditionSettings.cpp for the definitions and the reset. EditionTable.cpp keeps the addresses of
 * many of these variables in its columns, and EditionSetup.cpp writes through them at start-up.
 * The flag columns can switch a flag on but not off, so a flag that must be off depends on its
 * variable still being zero. Setting up a second edition in the same process therefore needs
 * resetEditionSettings first.
 */
#pragma once

#include "LabelTemplateHelper.h"
#include "platform/GlobalTable.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The edition settings: process-wide values written once at start-up from the
// edition's display name and read everywhere. Each is declared once in the
// table below, which generates the variables and the reset; a value an
// edition does not set keeps its zero value (off, 0, empty). Only editions/
// writes them (scripts/check-editions); what changes at run time is runtime
// state.
//
// X(type, name)
#define QUIB_EDITION_SETTINGS(X)                 \
    X(QString, gAppDisplayName)                  \
    X(QString, gDocumentExtension)               \
    X(QString, gAppVersion)                      \
    X(QString, gAppBundleIdentifier)             \
    X(QString, gBaseTemplateFileName)            \
    X(QString, gTemplatesFolderName)             \
    X(QString, gGettingStartedDocument)          \
    X(QStringList, gStarterDocuments)            \
    X(QString, gSampleDocumentName)              \
    X(QString, gNewWebsiteDefaultName)           \
    X(int, gTemplateIconWidth)                   \
    X(bool, gSingleDocumentMode)                 \
    X(bool, gEditorTypeChoice)                   \
    X(bool, gSimplifiedWindowEdition)            \
    X(bool, gRegenerateAllPages)                 \
    X(bool, gKeepPageOrderFile)                  \
    X(int, gSectionHeight)                       \
    X(bool, gStackPastedSections)                \
    X(int, gEditionGridSpacing)                  \
    X(bool, gFixedCanvasSize)                    \
    X(bool, gTransparentPageColor)               \
    X(bool, gRedrawOnGraphicChange)              \
    X(QString, gDefaultRulerUnits)               \
    X(int, gInsertedImageMaxSize)                \
    X(int, gMaxStoredImageSize)                  \
    X(bool, gTransparentPngExport)               \
    X(bool, gNoExportMargin)                     \
    X(int, gDefaultFontSize)                     \
    X(int, gWatermarkFontSize)                   \
    X(bool, gDateStampNewText)                   \
    X(QStringList, gTextPaletteSampleTexts)      \
    X(QStringList, gTextPaletteFonts)            \
    X(QStringList, gTextPaletteTextColors)       \
    X(QStringList, gTextPaletteFillColors)       \
    X(QString, gPaletteEditionType)              \
    X(int, gSidebarWidth)                        \
    X(int, gPageListColumns)                     \
    X(bool, gShowPageFileExtensions)             \
    X(bool, gHidePageTitleLabel)                 \
    X(bool, gCustomPageLabels)                   \
    X(bool, gHeaderFooterPageLabel)              \
    X(bool, gNumberedPageLabels)                 \
    X(bool, gHidePageFileTime)                   \
    X(bool, gHidePageSearchField)                \
    X(bool, gShowInsertPageCommand)              \
    X(bool, gHideDeletePageCommand)              \
    X(bool, gHideDuplicatePageCommand)           \
    X(bool, gHidePageLinkCommand)                \
    X(bool, gHideMainLaunchPageCheckbox)         \
    X(bool, gShowSiteDescriptionField)           \
    X(bool, gLockPageFileNames)                  \
    X(bool, gLockPageTitles)                     \
    X(bool, gInspectorInitiallyExpanded)         \
    X(bool, gHoverColorOptions)                  \
    X(bool, gBorderColorOption)                  \
    X(bool, gOmitWebFontsInFontMenu)             \
    X(bool, gPreviewAllFontsInFontMenu)          \
    X(bool, gHideLinkCommand)                    \
    X(bool, gHidePositionAndScrollCommands)      \
    X(bool, gHideClickToEnlargeCommand)          \
    X(bool, gHideTooltipCommand)                 \
    X(bool, gShowAddBranchCommand)               \
    X(bool, gShowSnippetFormattingCommands)      \
    X(bool, gHideGalleryCaptionCommand)          \
    X(bool, gNoPageLinkOptions)                  \
    X(bool, gHideArrangeCommands)                \
    X(bool, gHideGroupCommands)                  \
    X(bool, gHideAlignLeftCommand)               \
    X(bool, gHideAlignRightCommand)              \
    X(bool, gHideSameWidthCommand)               \
    X(bool, gHideSameSizeCommand)                \
    X(bool, gHideCenterGroupCommand)             \
    X(bool, gHideDuplicateCommand)               \
    X(bool, gHideHorizontalSpacingCommand)       \
    X(bool, gHideHorizontalCentersCommand)       \
    X(bool, gHideVerticalCentersCommand)         \
    X(bool, gHideLockCommands)                   \
    X(bool, gHideCropEnlargeCommands)            \
    X(bool, gHideLinkSlideCommand)               \
    X(bool, gHideAutoSlideshowCommand)           \
    X(QList<LabelTemplatePointer>, gPrintTemplateList)\
    X(bool, gCardSheetBySegments)                \
    X(QString, gDropboxAppKey)                   \
    X(QString, gDropboxAppSecret)                \
    X(QStringList, gPersonalizationTags)         \
    X(QString, gProductWebsiteUrl)               \
    X(QString, gSupportEmailAddress)             \
    X(QString, gVideoTutorialsUrl)               \
    X(QString, gRateAppUrl)                      \
    X(QString, gUserGuideFileName)               \
    X(QString, gWelcomeDescription)              \
    X(bool, gResponsiveLayoutMode)               \
    X(bool, gNoOverlapLayout)                    \
    X(bool, gTemplatePackMode)                   \
    X(bool, gSectionGroups)                      \
    X(int, gSectionWidth)                        \
    X(bool, gRealignFormOptions)                 \
    X(float, gDefaultZoomFactor)                 \
    X(float, gSelectionOutlineWidth)             \
    X(bool, gHideLockedTextOutline)              \
    X(QStringList, gColorPalette)                \
    X(bool, gTableCellImages)                    \
    X(bool, gTableCellSelection)                 \
    X(bool, gDashedBorderlessCells)              \
    X(bool, gTableVariableCellSizes)             \
    X(int, gCanvasDefaultWidth)                  \
    X(int, gCanvasDefaultHeight)                 \
    X(int, gScreenshotWidth)                     \
    X(int, gSnapshotAreaWidth)                   \
    X(int, gSnapshotAreaHeight)                  \
    X(bool, gLogoAsPageIcon)                     \
    X(QImage, gAppLogoImage)                     \
    X(bool, gNameBasedFileNames)                 \
    X(bool, gSuppressEditedState)                \
    X(bool, gRefreshDocIconOnSave)               \
    X(bool, gSeparateCssFile)                    \
    X(bool, gSidebarPaletteMode)                 \
    X(bool, gNoReceivedSiteFolder)               \
    X(QStringList, gProfileFieldNames)           \
    X(bool, gProfilePopover)                     \
    X(bool, gPagesCarryLabelTemplate)            \
    X(LabelTemplatePointer, gDefaultLabelTemplateHelper) \
    X(QString, gDefaultLabelSheetName)           \
    X(bool, gEmailCodeMode)                      \
    X(bool, gHtmlPageTitles)                     \
    X(bool, gNoSeparateImageFiles)               \
    X(bool, gFileGalleryMode)                    \
    X(bool, gPhotoGalleryMode)                   \
    X(bool, gVideoGalleryMode)                   \
    X(QString, gDefaultPageBaseName)

// A new setting takes one X line, from which its declaration, definition and reset follow; its
// value then needs a column in EditionTable.cpp or an assignment in EditionSetup.cpp. Each line of
// the table but the last must end in a backslash. A // comment on one of them would swallow the
// lines after it, because lines are joined before comments are removed. A type with a comma
// outside parentheses, such as a QMap of two types, would be split into two macro arguments and
// needs an alias first.
QUIB_EDITION_SETTINGS(QUIB_DECLARE_GLOBAL)

// Returns every edition setting to its zero value (tests, edition switches).
void resetEditionSettings();
