/*
 * Describes the editions as data and gathers what belongs to one of them. A row holds an edition's
 * names and sizes; the column tables below it pair the address of a setting with the set of rows
 * that receive it. rowForDisplayName turns a name into a row number, and profile tests that number
 * against each column and collects the matches. Nothing here writes a setting: the profile carries
 * pointers and values, and EditionSetup applies them. The row number ties it all together, here
 * and in EditionPrintTemplates.cpp, so renumbering a row means changing every set that mentions
 * it.
 */
#include "EditionTable.h"

#include "EditionRows.h"
#include "EditionSettings.h"
#include "PrintTemplateTables.h"

#include <algorithm>
#include <iterator>

namespace {

// Sizes that several rows share.
constexpr EditionSizes kSiteSizes{1500, 30000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 15, 15, 200, 1, 200};
// These initialisers are positional, in the field order of EditionSizes, and two swapped numbers
// of the same type would still compile. Mail differs from the site sizes in canvas (900 by 5000)
// and snapshot (700 by 700). Row 5 spells out its own copy because its screenshot width is 1000
// instead of 200.
constexpr EditionSizes kMailSizes{900, 5000, 700, 700, 200, 1.0f, 2.0f, 600, -999, 15, 15, 200, 1, 200};
// The site sizes with a canvas of 2000 by 5000; rows 8 and 13 use it.
constexpr EditionSizes kRecipeSizes{2000, 5000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 15, 15, 200, 1, 200};
// Rows 9 to 12. Here the stored image limit is 99999, where the other rows have -999, and inserted
// images are limited to 200 instead of 600.
constexpr EditionSizes kGallerySizes{1500, 60000, 1000, 1000, 200, 1.0f, 2.0f, 200, 99999, 15, 15, 120, 1, 200};
// Canvas, snapshot and zoom are zero because rows 18 and 19 take their page from a print template;
// EditionPrintTemplates gives both the landscape letter sheet as default.
constexpr EditionSizes kFlyerSizes{0, 0, 0, 0, 200, 0.0f, 2.0f, 600, -999, 100, 30, 150, 1, 200};
// Has a canvas of its own but a zero snapshot area. Row 21 repeats these numbers with font sizes
// 20 and 15 in place of 100 and 30, so a change here may be wanted there as well.
constexpr EditionSizes kMarkupSizes{10000, 60000, 0, 0, 200, 1.0f, 2.0f, 500, -999, 100, 30, 150, 1, 200};
// Rows 30, 32 and 37 share this. Row 35 is the same but for a default font size of 18, and is
// written out in full.
constexpr EditionSizes kProfileSizes{1500, 60000, 1000, 1000, 200, 1.0f, 3.0f, 600, -999, 15, 15, 120, 1, 200};
// The profile sizes with a default font size of 18, a sidebar of 250 and two page list columns,
// for rows 33 and 34.
constexpr EditionSizes kPetSizes{1500, 60000, 1000, 1000, 200, 1.0f, 3.0f, 600, -999, 18, 15, 250, 2, 200};
// The card editions' sizes before their label sheet replaces canvas,
// snapshot and zoom.
constexpr EditionSizes cardSizes(float selectionOutlineWidth)
{
    // The outline width is the one size in which the card rows differ: 3.0 for rows 38 and 40, 2.0
    // for row 39.
    return {1500, 30000, 1000, 1000, 200, 1.0f, selectionOutlineWidth, 600, -999, 15, 15, 300, 2, 200};
}

// The e-card and envelope editions start on the first template of their lists.
constexpr const char *kFirstECard = PrintTemplateTables::kECardTemplates[0].description;
// Taken from the list itself, so reordering the templates also changes the sheet that the edition
// starts on.
constexpr const char *kFirstEnvelope = PrintTemplateTables::kEnvelopeTemplates[0].description;
// Shared by rows 16 and 38. Setup passes this text to the label catalogue as the sheet's name, so
// it must match the catalogue's spelling.
constexpr const char *kBusinessCard10 = "Business Card - 10 Per Letter Sheet";

// The entries must stay in ascending order without gaps, because row() computes the index from the
// number instead of searching. A null text leaves its setting alone, as the type word of row 8
// does, while the "" of row 23 sets an empty page base word. Starter documents that are not listed
// are null, so row 1 has two and row 37 none. A new edition goes in before the default row, which
// moves that row's number and its mentions in the sets below.
constexpr EditionRow kRows[] = {
    // row, title, slug, type word, extension, templates folder,
    // new-site name, page base word, starter documents, sample document, sizes, default label sheet
    {1, "HTML Quib Pro", "htmlquibpro", "Quib", "vorezevu", "templates",
     "New Website", "page", {"GettingStarted.vorezevu", "index.vorezevu"}, nullptr, kSiteSizes, nullptr},
    {2, "Tarnel", "tarnel", "Kestrane", "zvp", "responsive_page_templates",
     "New Website", "page", {"blank/Untitled.zvp"}, nullptr,
     {1300, 25000, 1200, 1800, 300, 0.6f, 2.0f, 600, -999, 15, 15, 200, 1, 300}, nullptr},
    {3, "Skellan", "skellan", "Kestrane", "zvp", "skellan_templates",
     "New Website", "page", {"blank/Untitled.zvp"}, nullptr,
     {1200, 9000, 1200, 1800, 200, 0.6f, 2.0f, 600, -999, 15, 15, 100, 1, 200}, nullptr},
    {4, "Zantic Mails Pro 2", "zanticmailspro2", "ZuzerEdez", "zanticmails", "zanticmails_templates",
     "New Mail Design", "mail", {"blank/Blank.zanticmails"}, nullptr, kMailSizes, nullptr},
    {5, "Zantic Mails Express", "zanticmailsexpress", "ZuzerEdez", "zanticmails", "zanticmails_templates",
     "New Mail Design", "mail", {"blank/Blank.zanticmails"}, nullptr,
     {900, 5000, 700, 700, 1000, 1.0f, 2.0f, 600, -999, 15, 15, 200, 1, 200}, nullptr},
    {6, "Pelloran Pro", "pelloranpro", "Chart", "zephyl", "orgchart_templates",
     "New Org Chart Database", "chart", {"GettingStarted.zephyl"}, nullptr,
     {10000, 10000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 20, 15, 200, 1, 200}, nullptr},
    {7, "Pelloran Pro 2", "pelloranpro2", "Chart", "zephyl", "orgchart_templates2",
     "New Org Chart Database", "chart", {"GettingStarted.zephyl"}, nullptr,
     {10000, 10000, 1200, 700, 200, 1.0f, 2.0f, 600, -999, 20, 15, 200, 1, 200}, nullptr},
    {8, "Morvish Recipe Manager", "morvishrecipemanager", nullptr, "vorezevu", "morvish_templates",
     "New Recipe Collection", "recipe", {"blank/Blank.vorezevu"}, nullptr, kRecipeSizes, nullptr},
    {9, "Lindquay", "lindquay", nullptr, "vorezevu", "lindquay_templates",
     "New Photo Collection", "photo", {"GettingStarted.vorezevu"}, nullptr, kGallerySizes, nullptr},
    {10, "Fennet", "fennet", nullptr, "vorezevu", "lindquay_templates",
     "New Photo Grid", "photo", {"GettingStarted.vorezevu"}, nullptr, kGallerySizes, nullptr},
    {11, "Glorran", "glorran", nullptr, "vorezevu", "lindquay_templates",
     "New Video Grid", "video", {"GettingStarted.vorezevu"}, nullptr, kGallerySizes, nullptr},
    {12, "Brevisk", "brevisk", nullptr, "vorezevu", "lindquay_templates",
     "New Brevisk", "catalog", {"GettingStarted.vorezevu"}, nullptr, kGallerySizes, nullptr},
    {13, "Ostrel", "ostrel", nullptr, "vorezevu", "morvish_templates",
     "New Recipe Collection", "entry", {"blank/Blank.vorezevu"}, nullptr, kRecipeSizes, nullptr},
    {14, "Calvent Pro", "calventpro", "Forms", "vorezevu", "form_templates",
     "New Form Group", "form", {"blank/Blank.calvent"}, nullptr, kSiteSizes, nullptr},
    {15, "Dunmere Pro", "dunmerepro", "Label", "zephyl", "labels_templates",
     "New Label Sheet", "label", {"blank/Blank.zephyl"}, nullptr,
     {0, 0, 0, 0, 200, 0.0f, 2.0f, 600, -999, 60, 30, 320, 3, 200}, "Label - 30 Per Letter Sheet"},
    {16, "Vornet Quandle", "vornetquandle", "Cards", "zephyl", "vornet_templates",
     "New Design Project", "card", {"blank/Blank.zephyl"}, nullptr,
     {0, 0, 0, 0, 0, 0.0f, 4.0f, 600, -999, 70, 30, 320, 2, 200}, kBusinessCard10},
    {17, "Kestrane Label Maker", "kestranelabelmaker", "Label", "zephyl", "kestranelabel_templates",
     "New Design Project", "label", {"blank/Blank.zephyl"}, nullptr,
     {0, 0, 0, 0, 0, 0.0f, 2.0f, 600, -999, 80, 30, 150, 1, 200}, nullptr},
    {18, "Kestrane Flyer Maker Pro", "kestraneflyermakerpro", "Flyer", "zephyl", "flyers_templates",
     "New Design Project", "flyer", {"blank/Blank.zephyl"}, nullptr, kFlyerSizes, nullptr},
    {19, "Kestrane Greeting Card Zezuvavi", "kestranegreetingcard", "GreetingCard", "zephyl", "folding_card_templates",
     "New Design Project", "1", {"blank/2.zephyl", "blank/3.zephyl", "blank/4.zephyl"}, nullptr, kFlyerSizes, nullptr},
    {20, "Kestrane Markup", "kestranemarkup", "Markup", "zephyl", "markup_templates",
     "New Markup Folder", "design", {"blank/Blank.zephyl"}, nullptr, kMarkupSizes, nullptr},
    {21, "Kestrane Markup Express", "kestranemarkupexpress", "MarkupExpress", "zephyl", "markup_templates",
     "New Markup Folder", "design", {"blank/Blank.zephyl"}, nullptr,
     {10000, 60000, 0, 0, 200, 1.0f, 2.0f, 500, -999, 20, 15, 150, 1, 200}, nullptr},
    {22, "Tivvy Image Notes", "tivvyimagenotes", "TivvyMarkup", "zephyl", "markup_templates",
     "New Markup Folder", "design", {"blank/Blank.zephyl"}, nullptr, kMarkupSizes, nullptr},
    {23, "Kestrane PDF Author", "kestranepdfauthor", "Manual", "xua", "manual_templates",
     "New PDF Author Project", "", {"blank/basetemplate.xua", "blank/1.xua", "blank/2.xua", "blank/3.xua"}, nullptr,
     {0, 0, 0, 0, 0, 1.0f, 2.0f, 400, -999, 100, 30, 150, 1, 200}, nullptr},
    {24, "Kestrane Family Tree Maker", "kestranefamilytreemaker", "familyTree", "zephyl", "vornet_templates",
     "New Design Project", "label", {"blank/Blank.zephyl"}, nullptr,
     {10000, 60000, 1000, 1000, 200, 1.0f, 4.0f, 600, -999, 100, 30, 150, 1, 200}, nullptr},
    {25, "Brask Responsive Email Zezuvavi", "braskresponsiveemail", "Mail", "zvm", "responsive_mail_templates",
     "New Design Project", "mail", {"blank/Untitled.zvm"}, nullptr,
     {1200, 20000, 1200, 1200, 200, 0.7f, 2.0f, 600, -999, 100, 30, 150, 1, 200}, nullptr},
    {26, "Ulmeric", "ulmeric", "Mail", "zvm", "BraskREDTemplates",
     "New Design Project", "mail", {"blank/Untitled.zvm"}, nullptr,
     {1200, 10000, 1200, 1200, 200, 0.7f, 2.0f, 600, -999, 100, 30, 150, 1, 200}, nullptr},
    {27, "Pomfrey", "pomfrey", "Kestrane", "zvp", "TarnelTemplates1",
     "New Website", "page", {"blank/Untitled.zvp"}, nullptr,
     {1200, 9000, 1200, 1800, 200, 0.6f, 2.0f, 600, -999, 15, 15, 100, 1, 300}, nullptr},
    {28, "Kestrane Responsive Form Zezuvavi", "kestraneresponsiveform", "ResponsiveForms", "calvent", "responsive_form_templates",
     "New Design Project", "form", {"blank/Blank.calvent"}, nullptr,
     {1300, 10000, 1000, 1000, 200, 0.5f, 2.0f, 600, -999, 100, 30, 150, 1, 200}, nullptr},
    {29, "Calvent Pro 2", "calventpro2", "Forms", "vorezevu", "form_templates",
     "New Design Project", "form", {"blank/Blank.calvent"}, nullptr,
     {1200, 10000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 100, 15, 150, 1, 200}, nullptr},
    {30, "Wenlock", "wenlock", nullptr, "vrelprofile", "vrel_human_templates",
     "New Profile Database", "profile", {"basetemplate.vrelprofile"}, "SamplePatient.vrelprofile", kProfileSizes, nullptr},
    {31, "Wenlock 2", "wenlock2", "Wenlock2", "vrelprofile", "vrel2_templates",
     "New Profile Database", "profile", {"basetemplate.vrelprofile"}, "SamplePatient.vrelprofile",
     {1500, 60000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 15, 15, 150, 1, 200}, nullptr},
    {32, "Wenlock Viewer", "wenlockviewer", nullptr, "vrelprofile", "vrel_human_templates",
     "New Profile Database", "profile", {"basetemplate.vrelprofile"}, "SamplePatient.vrelprofile", kProfileSizes, nullptr},
    {33, "Wenlock Vet Edition", "wenlockvet", nullptr, "vrelprofile", "vrel_templates",
     "New Profile Database", "profile", {"basetemplate.vrelprofile"}, "Fetch.vrelprofile", kPetSizes, nullptr},
    {34, "Wenlock Vet Edition 2", "wenlockvet2", "WenlockVetEdition2", "vrelprofile", "vrel_templates",
     "New Profile Database", "profile", {"basetemplate.vrelprofile"}, "Fetch.vrelprofile", kPetSizes, nullptr},
    {35, "Ashvane", "ashvane", nullptr, "profile", "ashvane_templates",
     "New Student Database", "profile", {"basetemplate.profile"}, "SampleStudent.profile",
     {1500, 60000, 1000, 1000, 200, 1.0f, 3.0f, 600, -999, 18, 15, 120, 1, 200}, nullptr},
    {36, "Ashvane 2", "ashvane2", "Ashvane2", "profile", "ashvane_templates",
     "New Student Database", "profile", {"basetemplate.profile"}, "SampleStudent.profile",
     {1500, 60000, 1000, 1000, 200, 1.0f, 2.0f, 600, -999, 18, 15, 120, 1, 200}, nullptr},
    {37, "Vorezevu Web Design Document Viewer", "vorezevuviewer", nullptr, "vorezevu", "templates",
     "New Profile Database", "page", {}, "SamplePage.vorezevu", kProfileSizes, nullptr},
    {38, "Corvale Business Card Zezuvavi", "corvalebusinesscard", "YestinVornet", "zephyl", "yestincards_templates",
     "New Business Card Project", "1", {"blank/Blank.zephyl"}, nullptr, cardSizes(3.0f), kBusinessCard10},
    {39, "Corvale eCard Templates", "corvaleecard", "YestinVornet", "zephyl", "ecard_templates",
     "New Business Card Project", "1", {"blank/Blank.zephyl"}, nullptr, cardSizes(2.0f), kFirstECard},
    {40, "Corvale Envelope Zezuvavi", "corvaleenvelope", "YestinVornet", "zephyl", "envelope_templates",
     "New Project", "1", {"blank/Blank.zephyl"}, nullptr, cardSizes(3.0f), kFirstEnvelope},
    {41, nullptr, nullptr, nullptr, "vorezevu", nullptr,
     nullptr, nullptr, {"blank/Blank.vorezevu"}, nullptr,
     {1500, 5000, 500, 500, 200, 1.0f, 4.0f, 600, -999, 15, 15, 200, 1, 200}, nullptr},
};

// Each flag is on in the rows listed and off in all others.
struct FlagColumn {
    // The address of a global from EditionSettings.h. Storing the address lets the table be a
    // constant, although the variable itself changes at start-up.
    bool *flag;
    EditionRows rows;
};

// Inside a row set, a bare number is one row and a braced pair is an inclusive span. So {26, 27}
// is two single rows, {{10, 12}} is three, and {{4, 7}, {9, 12}, {15, 26}, 28, 29} leaves out 8,
// 13, 14, 27 and everything from 30 up. Dropping the inner braces of a span still compiles but
// loses the rows between its ends. A set holds row numbers up to 63.
constexpr FlagColumn kFlags[] = {
    {&gSingleDocumentMode, {5, 21, 22, {25, 27}, 29, {38, 40}}},
    {&gEditorTypeChoice, {4, 18}},
    {&gTemplatePackMode, {26, 27}},
    {&gSimplifiedWindowEdition, {{10, 12}}},
    {&gRegenerateAllPages, {{4, 7}, {9, 12}, {15, 26}, 28, 29}},
    {&gRefreshDocIconOnSave, {{1, 8}, {13, 29}, {38, 40}}},
    {&gSuppressEditedState, {32, 37}},
    {&gNoReceivedSiteFolder, {32}},
    {&gNameBasedFileNames, {6, 7, {15, 26}, {28, 30}, 33, 35}},
    {&gHtmlPageTitles, {{1, 14}, 19, 23, 27, {30, 40}}},
    {&gKeepPageOrderFile, {23}},
    {&gNoSeparateImageFiles, {{4, 7}, {15, 23}, 30, 31, {34, 36}, {38, 40}}},
    {&gSeparateCssFile, {2, 3, 27}},
    {&gProfilePopover, {30, 31, {33, 36}}},
    {&gResponsiveLayoutMode, {2, 3, {25, 28}}},
    {&gNoOverlapLayout, {2, 3, {25, 28}}},
    {&gSidebarPaletteMode, {{2, 5}, 7, {17, 29}, 31, 34, 36, {38, 40}}},
    {&gStackPastedSections, {2, 3, {25, 28}}},
    {&gSectionGroups, {2}},
    {&gEmailCodeMode, {25, 26}},
    {&gFixedCanvasSize, {{15, 19}, {23, 26}, 28, {38, 40}}},
    {&gTransparentPageColor, {{4, 7}, {15, 24}, 28}},
    {&gRedrawOnGraphicChange, {4, 5, 7, {17, 21}, 23, {38, 40}}},
    {&gHideLockedTextOutline, {23}},
    {&gLogoAsPageIcon, {{9, 12}, {30, 36}}},
    {&gTransparentPngExport, {4, 5}},
    {&gNoExportMargin, {4, 5}},
    {&gDateStampNewText, {{30, 36}}},
    {&gTableCellSelection, {{2, 7}, {17, 19}, 23, {25, 28}, {38, 40}}},
    {&gTableCellImages, {{2, 6}, 18, 23, {25, 28}}},
    {&gTableVariableCellSizes, {{2, 7}, {15, 28}, 35, 36, {38, 40}}},
    {&gDashedBorderlessCells, {2, 3, {25, 27}}},
    {&gRealignFormOptions, {1, 2, 14, 28, 29}},
    {&gShowPageFileExtensions, {{1, 3}, 14, 27, {38, 40}}},
    {&gHidePageTitleLabel, {23, {38, 40}}},
    {&gCustomPageLabels, {17, 19, 23, {38, 40}}},
    {&gHeaderFooterPageLabel, {23}},
    {&gNumberedPageLabels, {23}},
    {&gHidePageFileTime, {15, 17, 19, 23, {38, 40}}},
    {&gHidePageSearchField, {19, {38, 40}}},
    {&gShowInsertPageCommand, {23}},
    {&gHideDeletePageCommand, {19}},
    {&gHideDuplicatePageCommand, {19}},
    {&gHidePageLinkCommand, {{4, 7}, {15, 24}, {28, 36}, {38, 40}}},
    {&gHideMainLaunchPageCheckbox, {{4, 26}, {28, 38}}},
    {&gShowSiteDescriptionField, {1, {38, 40}}},
    {&gLockPageFileNames, {{2, 7}, {15, 18}, {20, 23}, 27, 30, 31}},
    {&gLockPageTitles, {{2, 7}, 27, 30, 31}},
    {&gInspectorInitiallyExpanded, {{2, 5}, {17, 25}, 28, 29, 31, {38, 41}}},
    {&gHoverColorOptions, {{1, 3}, {9, 12}, 14, {25, 27}, {38, 40}}},
    {&gBorderColorOption, {6, 7, {15, 24}, 28, 29, {38, 40}}},
    {&gOmitWebFontsInFontMenu, {{4, 7}, {15, 24}, 28, 31, 34, {38, 40}}},
    {&gPreviewAllFontsInFontMenu, {{4, 7}, {15, 26}, 28, 31, 34, {38, 40}}},
    {&gHideLinkCommand, {6, 7, {15, 24}, {28, 36}, {38, 40}}},
    {&gHidePositionAndScrollCommands, {{2, 7}, {15, 36}, {38, 40}}},
    {&gHideClickToEnlargeCommand, {4, {15, 26}, {28, 37}}},
    {&gHideTooltipCommand, {4, {15, 24}, {28, 37}}},
    {&gShowAddBranchCommand, {6, 7}},
    {&gShowSnippetFormattingCommands, {2, 3, 23, {25, 28}}},
    {&gHideGalleryCaptionCommand, {{2, 5}, {18, 23}, 27}},
    {&gNoPageLinkOptions, {4, 5, 25}},
    {&gHideArrangeCommands, {2, 3, {25, 27}}},
    {&gHideGroupCommands, {2, 3, {25, 27}}},
    {&gHideAlignLeftCommand, {2, 3, {25, 27}}},
    {&gHideAlignRightCommand, {2, 3, {25, 27}}},
    {&gHideSameWidthCommand, {2, 3, {25, 27}}},
    {&gHideSameSizeCommand, {2, 3, {25, 27}}},
    {&gHideCenterGroupCommand, {2, 3, {25, 27}}},
    {&gHideDuplicateCommand, {2, 3, {25, 27}}},
    {&gHideHorizontalSpacingCommand, {2, 3, {25, 27}}},
    {&gHideHorizontalCentersCommand, {2, 3, {25, 27}}},
    {&gHideVerticalCentersCommand, {2, 3, {25, 27}}},
    {&gHideLockCommands, {2, 3, {25, 27}}},
    {&gHideCropEnlargeCommands, {2, 3, {25, 27}}},
    {&gHideLinkSlideCommand, {2, 3, {25, 27}}},
    {&gHideAutoSlideshowCommand, {2, 3, {25, 27}}},
    {&gPagesCarryLabelTemplate, {{17, 19}, 23, {38, 40}}},
    {&gCardSheetBySegments, {16}},
    {&gPhotoGalleryMode, {9, 10}},
    {&gFileGalleryMode, {12}},
    {&gVideoGalleryMode, {11}},
};

// Numbers and texts that only some rows set.
struct NumberColumn {
    // Stays at zero in rows outside the set, unless another step of the setup writes it.
    int *field;
    int value;
    EditionRows rows;
};

// Section width and height go to the same rows as gResponsiveLayoutMode. Grid spacing covers
// fewer: row 25 gets sections of 1200 by 300 but keeps a grid spacing of 0.
constexpr NumberColumn kNumbers[] = {
    {&gSectionWidth, 1200, {2, 3, {25, 28}}},
    {&gSectionHeight, 300, {2, 3, {25, 28}}},
    {&gEditionGridSpacing, 50, {2, 3, 27}},
};

// Serves two tables that treat the value differently: kTexts uses it as it stands, while
// kSlugTexts uses it as a pattern whose %1 becomes the slug.
struct TextColumn {
    QString *field;
    // Read as UTF-8 in kTexts but as Latin-1 in kSlugTexts, so characters beyond ASCII belong in
    // the first.
    const char *value;
    EditionRows rows;
};

// A field may appear more than once if its row sets do not overlap, as gWelcomeDescription does
// for rows 32 and 37. With an overlap the later entry would win, since setup assigns in list
// order. The support address is the one text here that also reaches the default row 41.
constexpr TextColumn kTexts[] = {
    {&gDefaultRulerUnits, "Inches", {40}},
    {&gSupportEmailAddress, "support@quib.example", {{1, 41}}},
    {&gWelcomeDescription,
     "This viewer opens profile documents read-only. The content of the base template is not shown, "
     "and changes cannot be saved.",
     {32}},
    {&gWelcomeDescription,
     "This viewer opens page documents: you can export them as PDF and try every element, "
     "but changes cannot be saved.",
     {37}},
};

// Texts made from a row's slug ("%1").
constexpr TextColumn kSlugTexts[] = {
    {&gProductWebsiteUrl, "https://www.quib.example/%1/", {{1, 40}}},
    {&gVideoTutorialsUrl, "https://www.quib.example/%1/tutorials/",
     {1, 2, {4, 7}, {10, 12}, 14, 15, {17, 21}, 23, 25, 34, 38, 39}},
    {&gRateAppUrl, "https://apps.quib.example/%1/review",
     {1, 2, 4, 6, 7, {14, 21}, 23, 25, 29, 30, {33, 36}, {38, 40}}},
    {&gUserGuideFileName, "%1_user_guide.pdf", {1, 2, {4, 7}, {14, 21}, 23, 25, 29}},
};
// Row 9 gives "lindquay_logo.png", which setup looks up among the bundle's resources.
constexpr const char *kLogoImageName = "%1_logo.png";
// Stops at 40 because row 41 has no slug and would ask for "_logo.png". The sets of kSlugTexts
// leave row 41 out in the same way.
constexpr EditionRows kRowsWithLogo{{1, 40}};

// The cloud-storage key and secret are the user's configuration, kept in
// the settings under the row's slug, never in the program.
constexpr const char *kDropboxKeySetting = "%1/DropboxAppKey";
// For row 4 this becomes "zanticmailspro2/DropboxAppSecret". The slug is part of the setting's
// name, so changing a slug would lose the values a user has already stored.
constexpr const char *kDropboxSecretSetting = "%1/DropboxAppSecret";
// Two single rows, the same two editions that isMailEdition recognises by name.
constexpr EditionRows kRowsWithDropbox{4, 5};

// Each of these rows also has a text palette below. That matters because the user's texts are laid
// over the palette's sample texts, and the palette fills in where the saved list is too short.
constexpr EditionRows kRowsWithCustomisedCategories{{30, 36}};

// Holds real QStringLists, so unlike the other columns this table cannot be constexpr and is built
// when the program starts.
struct ListColumn {
    QStringList *field;
    QStringList value;
    EditionRows rows;
};

// Must be defined above kLists, which copies it: objects in one source file are initialised from
// top to bottom, and a later definition would be read before it is constructed. The same holds for
// the two constants that follow.
const QStringList kMailTags{"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]", "[JOB_TITLE]", "[STREET]", "[CITY]",
                            "[STATE]",      "[ZIPCODE]",   "[COUNTRY]", "[EMAIL]", "[PHONE]"};
// Ten names shared by two entries of kLists. Rows 33 and 34 spell out their own sixteen, because
// their additional names sit between these and not at the end.
const QStringList kPatientFields{"Owner First Name", "Owner Last Name", "Owner Home Phone Number",
                                 "Owner Cell Phone Number", "Owner Email", "Owner Address", "Pet Sex",
                                 "Pet Chart Number", "Pet Birth Date", "Notes"};
// Kept apart from the shared names because row 32 is given the list without it.
const QString kBirthDateStatus = QStringLiteral("Birth Date Status");

// The sets for one field do not overlap, so a row receives at most one list per field: row 16 gets
// the mail tags plus the company name, row 18 the mail tags alone. An overlap would not merge two
// lists; the later one would replace the earlier.
const ListColumn kLists[] = {
    {&gPersonalizationTags, kMailTags, {4, 5, {18, 26}, 28, 29}},
    {&gPersonalizationTags, kMailTags + QStringList{"[COMPANY_NAME]"}, {15, 16, 17}},
    {&gProfileFieldNames, kPatientFields + QStringList{kBirthDateStatus}, {30, 31, 35, 36}},
    {&gProfileFieldNames, kPatientFields, {32}},
    {&gProfileFieldNames,
     {"Owner First Name", "Owner Last Name", "Owner Home Phone Number", "Owner Cell Phone Number", "Owner Email",
      "Owner Address", "Pet Name", "Pet Sex", "Pet Breed", "Pet Microchip Number", "Pet Chart Number",
      "Pet Birth Date", "Pet Color", "Pet Neuter Status", "Notes", kBirthDateStatus},
     {33, 34}},
};

// Stores an enumerator instead of the palette, which keeps the table constant; the palette is
// fetched once a row matches.
struct TextPaletteColumn {
    EditionPalettes::Text palette;
    EditionRows rows;
};

// No row is in two sets, and rows 37 and 41 are in none, so their profile has no text palette and
// setup skips that step.
constexpr TextPaletteColumn kTextPalettes[] = {
    {EditionPalettes::Text::P1, {{1, 5}, {8, 14}, 27, {38, 40}}},
    {EditionPalettes::Text::P2, {6, 7, 15, 16}},
    {EditionPalettes::Text::P3, {{17, 26}, 28, 29}},
    {EditionPalettes::Text::P4, {30, 31}},
    {EditionPalettes::Text::P5, {32}},
    {EditionPalettes::Text::P6, {33, 34}},
    {EditionPalettes::Text::P7, {35, 36}},
};

// Needs no field pointer, since each match is destined for gColorPalette.
struct ColorPaletteColumn {
    EditionPalettes::Colour palette;
    EditionRows rows;
};

// Together the three sets cover rows 1 to 41 once each, so each edition has exactly one colour
// palette. A new row has to be added to one of them, or its palette stays empty.
constexpr ColorPaletteColumn kColorPalettes[] = {
    {EditionPalettes::Colour::C140, {{8, 13}, {30, 37}, 41}},
    {EditionPalettes::Colour::C544, {1, {38, 40}}},
    {EditionPalettes::Colour::C551, {{2, 7}, {14, 29}}},
};

// Ties the default row's number to the length of the table: adding or removing a row without
// changing kDefaultRow stops the build. The order of the rows is not checked here.
static_assert(std::size(kRows) == EditionTable::kDefaultRow);

} // namespace

// The name has to match a title exactly, including case: "Tarnel" gives row 2, while "tarnel" or
// an empty name gives the default row 41. An unknown name is therefore not an error.
int EditionTable::rowForDisplayName(const QString &displayName)
{
    const auto found = std::find_if(std::begin(kRows), std::end(kRows), [&](const EditionRow &row) {
        // The default row has a null title and is skipped here; it is reached through the fallback
        // below and not by comparison.
        return row.title && displayName == QLatin1String(row.title);
    });
    return found == std::end(kRows) ? kDefaultRow : found->row;
}

// Returns a reference into the constant table, valid for the whole run. The caller must pass a
// number from kFirstRow to kDefaultRow.
const EditionRow &EditionTable::row(int row)
{
    // Q_ASSERT is compiled out of release builds, so there the range rests on the caller. Numbers
    // from rowForDisplayName meet it.
    Q_ASSERT(row >= kFirstRow && row <= kDefaultRow);
    return kRows[row - kFirstRow];
}

// Collects and does not apply, so a profile can be built for any valid row without touching the
// current settings. Each column table is walked from top to bottom and its matches are appended in
// that order, which is also the order in which setup assigns them.
EditionProfile EditionTable::profile(int rowNumber)
{
    EditionProfile profile;
    profile.row = &row(rowNumber);
    // Null for the default row, which makes the slug an empty string; no pattern below is filled
    // in for that row.
    const QString slug = QString::fromLatin1(profile.row->slug);

    for (const FlagColumn &column : kFlags)
        if (column.rows.contains(rowNumber))
            profile.flags.append(column.flag);
    // Field and value travel as a pair, so setup can assign them without knowing which setting is
    // meant.
    for (const NumberColumn &column : kNumbers)
        if (column.rows.contains(rowNumber))
            profile.numbers.append({column.field, column.value});
    for (const TextColumn &column : kTexts)
        if (column.rows.contains(rowNumber))
            profile.texts.append({column.field, QString::fromUtf8(column.value)});
    // Row 2 turns "%1_user_guide.pdf" into "tarnel_user_guide.pdf". The results join the plain
    // texts, and no field is in both tables, so their order relative to each other does not
    // matter.
    for (const TextColumn &column : kSlugTexts)
        if (column.rows.contains(rowNumber))
            profile.texts.append({column.field, QString::fromLatin1(column.value).arg(slug)});
    for (const ListColumn &column : kLists)
        if (column.rows.contains(rowNumber))
            profile.lists.append({column.field, column.value});
    // Filed among the lists so that setup needs no separate step for gColorPalette.
    for (const ColorPaletteColumn &column : kColorPalettes)
        if (column.rows.contains(rowNumber))
            profile.lists.append({&gColorPalette, EditionPalettes::colorPalette(column.palette)});
    // Assigns instead of appending: there is room for one palette, and a second match would
    // replace the first.
    for (const TextPaletteColumn &column : kTextPalettes)
        if (column.rows.contains(rowNumber))
            profile.textPalette = EditionPalettes::textPalette(column.palette);

    // For rows outside the set the name stays empty, which tells setup to leave the logo image
    // alone.
    if (kRowsWithLogo.contains(rowNumber))
        profile.logoImageName = QString::fromLatin1(kLogoImageName).arg(slug);
    // Both names are set together, because setup tests the key's name and then reads both. These
    // are names of settings; the values are read from the user defaults during setup.
    if (kRowsWithDropbox.contains(rowNumber)) {
        profile.dropboxKeySetting = QString::fromLatin1(kDropboxKeySetting).arg(slug);
        profile.dropboxSecretSetting = QString::fromLatin1(kDropboxSecretSetting).arg(slug);
    }
    // Permission only: the sample texts change when the user has also switched the override on in
    // the user defaults.
    profile.customisedCategories = kRowsWithCustomisedCategories.contains(rowNumber);
    return profile;
}

// Works from the display name alone and does not consult the row table.
bool EditionTable::isMailEdition(const QString &displayName)
{
    // Repeats the titles of rows 4 and 5 as literals, so renaming either edition in kRows means
    // changing it here too. The comparison is exact, as in rowForDisplayName.
    return displayName == QLatin1String("Zantic Mails Pro 2") || displayName == QLatin1String("Zantic Mails Express");
}
