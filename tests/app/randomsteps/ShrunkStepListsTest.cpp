#include "ShrunkStepLists.h"

namespace {

// A picture a script made, saved, then replaced from a file.
const StepList kMadePictureReplaced = {
    {"scriptMake", 4194990306u}, // script: make images at (326, 360)
    {"checkpoint", 0u},          // checkpoint
    {"select", 65536u},          // click on SKTImage #0
    {"context", 7168u},          // context menu launchReplaceImage on SKTImage #0
};

// Two pictures a script made on an added label page, the second given
// another picture with Replace Image.
const StepList kPictureReplaced = {
    {"addPage", 69675785u},      // toolbar Add Page "Added 785"
    {"add", 1683821215u},        // add: palette Shape
    {"scriptMake", 4128291473u}, // script: make images at (493, 89)
    {"add", 1597924515u},        // add: palette Table
    {"select", 2689623678u},     // shift-click on SKTTable #0
    {"undo", 3181559755u},       // Edit > Undo x 2
    {"resize", 2943140547u},     // resize SKTText #0 by (39, 4)
    {"scriptMake", 3288941800u}, // script: make images at (320, 234)
    {"checkpoint", 0u},          // checkpoint
    {"paste", 1734133906u},      // Edit > Paste
    {"type", 1048257743u},       // type " more" into SKTText #0
    {"select", 2031675019u},     // click on SKTImage #1
    {"context", 3167444781u},    // context menu launchReplaceImage on SKTImage #1
};

const ShrunkList kLists[] = {
    // A new table's cells have no hover colours; the page read back has
    // them empty, and both write the same hover rules.
    {"TableWithoutHoverColours", "Tarnel", {{"add", 2995648486u}}},
    // A text box from the palette keeps its link type when read back.
    {"PaletteTextBoxKeepsItsLinkType", "Tarnel", {{"add", 4130631532u}}},
    // A section whose handle bar went reads back with the group number it
    // was saved with.
    {"SectionGroupNumber", "Tarnel",
     {{"add", 565167103u}, {"context", 1659535420u}, {"move", 4101845193u}, {"delete", 2948952047u}}},
    // A section made on a page of ungrouped elements has the group number
    // -98, which reading gives back.
    {"SectionOfAScriptedText", "Tarnel", {{"scriptMake", 1941808607u}}},
    // Elements dropped between pixels keep their places when read back.
    {"TwoVideos", "Tarnel", {{"add", 3627258258u}, {"add", 2944293024u}}},
    {"TableBelowAPanel", "Tarnel", {{"add", 2669274516u}, {"add", 2889935990u}}},
    // A section a script deletes takes its handle bar with it.
    {"ScriptDeletesASection", "Tarnel", {{"add", 1201127630u}, {"scriptDelete", 3140888195u}}},
    // A locked line reads back locked.
    {"LockedLine", "Kestrane Label Maker",
     {{"add", 1806491081u}, {"selectAll", 100593209u}, {"context", 876498074u}}},
    // A line dropped between pixels reads back as long as it was.
    {"LineOnAnAddedPage", "Kestrane Label Maker", {{"addPage", 2652142907u}, {"add", 2630763404u}}},
    // A new label site's first page, with its address placeholder.
    {"NewLabelSite", "Kestrane Label Maker", {}},
    // A page made with Add Page reads back with the width it was saved with.
    {"AddedPageKeepsItsWidth", "Kestrane Label Maker", {{"addPage", 3827503432u}}},
    // A page settings edit is one undo step.
    {"PageSettingsEditIsUndone", "Skellan", {{"pageSettings", 1418624966u}}},
    // A background picture dropped from the palette goes with Undo all.
    {"BackgroundPatternIsUndone", "Brask Responsive Email Zezuvavi", {{"add", 2999261850u}}},
    // A script's text in a new section pushes the sections below it down;
    // after Undo the page writes their cells where the sections stand
    // again, drawn since or not.
    {"MadeTextUndonePutsTheCellsBack",
     "Skellan",
     {
         {"add", 4195899093u},        // add: palette Section - 2 Columns
         {"move", 2857202414u},       // drag SKTTable #0 by (-33, -23)
         {"context", 4139457315u},    // context menu copy on SKTTable #0
         {"paste", 3334953719u},      // Edit > Paste
         {"checkpoint", 0u},          // checkpoint
         {"scriptMake", 1969264095u}, // script: make textAreas at (115, 238)
     }},
    // Checking a section cell shows its inner font (Actor) in the
    // inspector; the page links the table's font as it stores it, its first
    // cell's, which reading gives back.
    {"CheckedSectionCellFont", "Brask Responsive Email Zezuvavi",
     {{"add", 4195899093u}, {"select", 3413903867u}, {"select", 947767037u}}},
    // Resizing a photo in a section cell sets its paddings as well as its
    // size; Undo gives both back.
    {"PhotoResizeUndone", "Skellan", {{"add", 2111020517u}, {"checkpoint", 0u}, {"resize", 1070515120u}}},
    // A hover caption pushed out of view by the elements above it is not
    // drawn again after reading; its cell's text keeps its alignment all
    // the same.
    {"UndrawnCaptionKeepsItsAlignment",
     "Tarnel",
     {
         {"add", 3427059266u},        // add: palette Image With Hover Caption
         {"add", 4110190228u},        // add: palette Carousel
         {"scriptMake", 3085131327u}, // script: make lines at (347, 167)
         {"add", 2534240860u},        // add: palette Carousel
         {"add", 70157012u},          // add: palette Button
     }},
    // A drop-down menu's published page links only the fonts it writes
    // (not its empty cells' inner font), and its hover colours never set
    // are written empty: reading gives both back.
    {"DropdownMenuFontsAndHoverColours", "Skellan", {{"add", 1948699501u}}},
    // A table's cell whose border style draws none writes no border width,
    // and a table pushed into a section writes its cells in that section,
    // undrawn since or not: as reading gives them.
    {"TextWithoutBorderWritesNoWidth",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 1835393757u}, // add: palette Table: 1x4
         {"add", 3661943500u}, // add: palette Table: 3:2
         {"move", 72929407u},  // drag SKTTable #3 by (-14, -37)
         {"add", 4216114303u}, // add: palette Table: 1:3
     }},
    // A responsive picture resized keeps the proportions by its paddings;
    // Undo gives back the paddings with its size.
    {"ResizedPictureUndoesItsPaddings",
     "Brask Responsive Email Zezuvavi",
     {{"add", 4926425u}, {"checkpoint", 0u}, {"resize", 2737402366u}}},
    // A table given a margin in the Format list fits its cells by that
    // margin when Redo gives its size back.
    {"TableMarginRedone",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 2117713842u},    // add: palette Table: 1:2
         {"resize", 2232627758u}, // resize SKTTable #0 by (-17, 17)
         {"format", 2828268525u}, // Format list: leftMarginLevelPopupButton
         {"add", 584578677u},     // add: palette Section - 2 Columns
     }},
    // A submit button taken off by Undo takes the form's submit text it
    // gave with it.
    {"UndoneSubmitButtonTakesItsText", "Calvent Pro", {{"add", 2129460456u}}},
    // A reflected picture keeps the picture placed as its original.
    {"ReflectedScriptPicture",
     "Kestrane Label Maker",
     {{"scriptMake", 4194990306u}, {"select", 3157274415u}, {"format", 978561417u}}},
    // A text pasted onto another page is that page's own: it is written
    // with the page's name, which reading gives it.
    {"TextPastedOntoAnAddedPage",
     "Kestrane Label Maker",
     {
         {"checkpoint", 0u},
         {"select", 3148593329u},  // click on SKTText #0
         {"context", 2813052852u}, // context menu duplicate on SKTText #0
         {"addPage", 1711872711u}, // toolbar Add Page "Added 711"
         {"paste", 4039719578u},   // Edit > Paste
     }},
    // A paragraph field on a page that is no form page reads back with its
    // placeholder, which its padding follows.
    {"ParagraphFieldKeepsItsPlaceholder",
     "HTML Quib Pro",
     {{"add", 1122538906u}}},
    // A menu bar (numbered as its own section by the palette) that stands
    // in a section writes its cells in that section, undrawn since or not:
    // reading gives the bar the section number it was saved with.
    {"MenuBarInASection",
     "Tarnel",
     {
         {"add", 603535439u},           // add: palette Section - 2:10 Columns
         {"context", 151159586u},       // context menu addTable on SKTText #0
         {"checkpoint", 0u},            // checkpoint
         {"scriptDelete", 2144893290u}, // script: delete graphics 0
         {"select", 2987377969u},       // click on SKTTable #1
         {"copy", 86185153u},           // Edit > Copy
         {"add", 1169370477u},          // add: palette Menu
         {"paste", 3033278235u},        // Edit > Paste
         {"paste", 2578737008u},        // Edit > Paste
         {"add", 2911257758u},          // add: toolbar Image
         {"add", 592417324u},           // add: palette Section - 2 Columns
     }},
    // A text copied on one page and pasted on another is the new page's
    // own: its template name is the one reading the page gives.
    {"PastedOnAnotherPage",
     "Tarnel",
     {
         {"scriptMake", 3741065822u}, // script: make textAreas at (342, 289)
         {"add", 100095586u},         // add: palette Numbered List
         {"checkpoint", 0u},          // checkpoint
         {"add", 1190874843u},        // add: toolbar Shape
         {"undo", 1374043679u},       // Edit > Undo x 1
         {"context", 1817986709u},    // context menu copy on SKTText #1
         {"addPage", 3532621201u},    // toolbar Add Page "Added 201"
         {"add", 3762712959u},        // add: palette Table: 5:1
         {"add", 3958654717u},        // add: palette Table: 3:1
         {"add", 1407213423u},        // add: palette Section - Single Column
         {"add", 2967516943u},        // add: palette Section - 10:2 Columns
         {"context", 1915116462u},    // context menu paste on SKTTable #6
     }},
    // A picture added after another was deleted takes a name of its own:
    // Undo brings the deleted one back with its own original.
    {"PictureAddedAfterADeletedOne",
     "Kestrane Label Maker",
     {
         {"scriptMake", 4194990306u}, // script: make images at (326, 360)
         {"resize", 473135881u},      // resize SKTImage #1 by (-20, -20)
         {"format", 3303120205u},     // Format list: shadowBlurSlider
         {"scriptMake", 2190405240u}, // script: make textAreas at (260, 155)
         {"delete", 746463766u},      // Delete key
         {"add", 2036185173u},        // add: toolbar Image
         {"undo", 485065228u},        // Edit > Undo x 5
     }},
    // A line given a shadow with the other elements chosen reads back with
    // it.
    {"LineShadowedWithOthers",
     "Kestrane Label Maker",
     {
         {"add", 742810155u},           // add: palette Table
         {"add", 4021667543u},          // add: palette Shape
         {"scriptMake", 1404526209u},   // script: make images at (229, 235)
         {"type", 101922664u},          // type " Ünïcødé ✓" into SKTText #0
         {"add", 4239929818u},          // add: palette Shape
         {"add", 2294083670u},          // add: palette Shape
         {"add", 3986583633u},          // add: palette Shape
         {"scriptDelete", 3350341753u}, // script: delete graphics 3
         {"format", 1822955083u},       // Format list: cornerRadiusTextField 0.5
         {"move", 3934757079u},         // drag SKTTable #3 by (59, -37)
         {"undo", 1819454870u},         // Edit > Undo x 3
         {"add", 1451594450u},          // add: palette Line - Solid - Start and End Arrows
         {"scriptDelete", 3605845719u}, // script: delete graphics 7
         {"select", 3456819569u},       // shift-click on SKTLine #0
         {"format", 3386922675u},       // Format list: shadowSegmentedControl
     }},
    // A line resized after a Delete: the resize records every key it
    // changes, but not a line's bounds, which its points make; Redo all
    // gives back the line's new begin point.
    {"LineResizedAfterADelete",
     "Kestrane Label Maker",
     {
         {"add", 3947649999u},    // add: toolbar Text Box
         {"add", 1744422989u},    // add: palette Shape
         {"checkpoint", 0u},      // checkpoint
         {"add", 2978626725u},    // add: palette Line - Red Solid - Start Arrow
         {"select", 1846828834u}, // click on SKTText #2
         {"delete", 2070962042u}, // Delete key
         {"resize", 1829731095u}, // resize SKTLine #0 by (-2, 25)
     }},
    // A form field fixed to the window reads back fixed.
    {"FixedParagraphField",
     "Calvent Pro",
     {
         {"add", 394270615u},     // add: toolbar Form Objects > Paragraph
         {"select", 3760667862u}, // click on SKTText #0
         {"context", 1530406623u} // context menu scrollLockObjects on SKTText #1
     }},
    // A submit button's caption on a page that is no form page reads back
    // as typed, markup characters and all.
    {"SubmitCaptionWithMarkupCharacters",
     "Calvent Pro",
     {
         {"newFromTemplate", 3973812540u}, // File > Add New... > New From Template, template 1
         {"add", 734973309u},              // add: Add New > Form Field > Submit Button
         {"type", 3324224234u},            // type " 1 < 2 & "q"" into SKTText #0
     }},
    // A snippet fixed to the window reads back fixed.
    {"FixedSnippet",
     "HTML Quib Pro",
     {
         {"newFromTemplate", 1815038755u}, // File > Add Into Website > New From Template, template 16
         {"add", 39574794u},               // add: Add New > HTML Snippet > Blank Snippet
         {"move", 1867035648u},            // drag SKTText #0 by (15, -7)
         {"select", 1466540257u},          // shift-click on SKTText #1
         {"context", 176243850u},          // context menu scrollLockObjects on SKTText #2
     }},
    // On a Bootstrap page the tenth picture's link (a badge's) stays its own:
    // the first picture, whose name begins the tenth's, reads back without
    // it.
    {"TenthPictureKeepsItsLink",
     "HTML Quib Pro",
     {
         {"add", 2732235465u},        // add: Add New > Gallery
         {"add", 1577329859u},        // add: Add New > Badge > Made with HTML Quib Pro
         {"add", 4014802554u},        // add: toolbar Image
         {"add", 55613456u},          // add: Add New > Badge > Powered by Quib
         {"add", 844207702u},         // add: Add New > Badge > Made on my computer with Quib
         {"add", 3503496102u},        // add: Add New > Badge > Powered by Quib
         {"scriptMake", 1658896099u}, // script: make images at (119, 51)
         {"add", 3336503979u},        // add: Add New > Badge > Proudly web designed with Quib
         {"add", 2005043302u},        // add: Add New > Badge > Powered by Quib
     }},
    // A snippet whose code ends with a line break (an empty passage pulled
    // from the saved texts) reads back with it.
    {"SnippetEndingInALineBreak",
     "HTML Quib Pro",
     {
         {"add", 3495763817u},     // add: Add New > HTML Snippet > PayPal Buy Button
         {"move", 2627379140u},    // drag SKTText #0 by (40, -21)
         {"context", 1880956216u}, // context menu launchSavedTextWindow on SKTText #0
         {"context", 1625010112u}, // context menu pullFromSavedText on SKTText #0
     }},
    // A field read with its border colour in small letters keeps them
    // through a resize and its Undo.
    {"BorderColourKeepsItsLetters",
     "Calvent Pro",
     {
         {"newFromTemplate", 3319805757u}, // File > Add New... > New From Template, template 1
         {"add", 3865688892u},             // add: Add New > Form Field > Bot Checker
         {"checkpoint", 0u},               // checkpoint
         {"resize", 2002088903u},          // resize SKTText #2 by (-2, -18)
         {"cut", 939891770u},              // Edit > Cut
     }},
    // Radio buttons made as wide as a text by Make Same Width leave the
    // page's width as the page keeps them, at their own size.
    {"WidenedRadioButtons",
     "HTML Quib Pro",
     {
         {"newFromTemplate", 812463181u}, // File > Add Into Website > New From Template, template 12
         {"resize", 1554376873u},         // resize SKTText #1 by (-6, 35)
         {"undo", 2265056265u},           // Edit > Undo x 1
         {"scriptMake", 2593814273u},     // script: make images at (293, 63)
         {"move", 4249437847u},           // drag SKTImage #3 by (42, 46)
         {"undo", 789674879u},            // Edit > Undo x 2
         {"duplicate", 3329684332u},      // Edit > Duplicate
         {"paste", 3740168960u},          // Edit > Paste
         {"paste", 1699563284u},          // Edit > Paste
         {"move", 2286172190u},           // drag SKTText #2 by (16, -24)
         {"add", 3138386447u},            // add: Add New > Badge > Made with HTML Quib Pro
         {"scriptMake", 2797990134u},     // script: make images at (154, 344)
         {"paste", 1852401010u},          // Edit > Paste
         {"add", 4028777856u},            // add: Add New > HTML Snippet > Blank Snippet
         {"add", 1699687443u},            // add: toolbar Text Box
         {"duplicate", 625910298u},       // Edit > Duplicate
         {"add", 1976871969u},            // add: Add New > Form Field > Multiple Choice
         {"group", 740007683u},           // group SKTText #19 and SKTText #1
         {"scriptMake", 3387301509u},     // script: make lines at (29, 343)
         {"context", 135771385u},         // context menu makeSameWidth on SKTText #16
     }},
    // A script's delete of a section's handle bar takes the section with it:
    // no section is left without its bar to read back with a new one that
    // widens the page.
    {"ScriptDeletesAHandleBar", "Tarnel", {{"add", 175144611u}, {"scriptDelete", 1131855874u}}},
    // A section dragged on the zoomed canvas lands on whole points: the
    // published gap below its table is the same after reading.
    {"SectionDraggedOnAZoomedCanvas",
     "Brask Responsive Email Zezuvavi",
     {
         {"scriptMake", 2758549301u},      // script: make lines at (321, 311)
         {"select", 2449397474u},          // shift-click on SKTLine #0
         {"copy", 4078052235u},            // Edit > Copy
         {"newFromTemplate", 1075435640u}, // File > New From Template, template 0
         {"add", 192128337u},              // add: palette Table: 1:3
         {"context", 965269371u},          // context menu paste on SKTTable #1
         {"move", 2941165232u},            // drag SKTTable #2 by (37, 48)
     }},
    // Rows added to a table and a section out of view: their new cells are
    // written as drawing would leave them, so reading gives the cells back
    // in their order and kind.
    {"RowsAddedOutOfView",
     "Brask Responsive Email Zezuvavi",
     {
         {"scriptMake", 1862838931u}, // script: make textAreas at (451, 377)
         {"add", 435871112u},         // add: palette Table: 1x3
         {"add", 1960720710u},        // add: palette Background Pattern
         {"add", 3126299896u},        // add: palette Table: 2:3
         {"add", 2797637372u},        // add: palette Table: 1:2
         {"undo", 2193783242u},       // Edit > Undo x 3
         {"add", 1364604974u},        // add: palette Table: 2:3
         {"format", 302682452u},      // Format list: numOfTableRowTextField 2
         {"select", 530324118u},      // click on SKTTable #0
         {"delete", 3043451766u},     // Delete key
         {"resize", 1422783373u},     // resize SKTTable #3 by (-17, -29)
         {"context", 2247871538u},    // context menu copy on SKTTable #3
         {"paste", 3441102913u},      // Edit > Paste
     }},
    // A border width given to a table and a section whose borders draw
    // nothing takes no room: their cells stay where they were, as reading
    // gives them back (the width read as 0).
    {"BorderlessTableGivenABorderWidth",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 551895071u},     // add: palette Table: 1x2
         {"move", 1849480964u},   // drag SKTTable #0 by (49, -33)
         {"select", 3211232191u}, // shift-click on SKTTable #1
         {"format", 2039347866u}, // Format list: borderWidthTextField 7
     }},
    // A section cell read as text is a formatted snippet once drawn; the
    // page writes it so whether or not the canvas drew it since: Undo all
    // gives the page as it was opened.
    {"SectionCellReadAsTextIsWrittenAsDrawn",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 3738692748u},       // add: toolbar Shape
         {"add", 928174812u},        // add: palette Section - 2 Columns
         {"add", 3687646494u},       // add: palette Table: 1:5
         {"add", 2130314156u},       // add: palette Text Box
         {"checkpoint", 0u},         // checkpoint
         {"resize", 2510707040u},    // resize SKTText #2 by (20, 48)
         {"delete", 2335957801u},    // Delete key
         {"undo", 3361050538u},      // Edit > Undo x 2
         {"type", 3482241753u},      // type " 1 < 2 & "q"" into SKTText #2
     }},
    // A text typed into and undone is written with the height of its text
    // laid out now, not as last drawn.
    {"UndoneTextKeepsItsHeight",
     "Skellan",
     {
         {"add", 3107764113u},        // add: palette Table: 1x4
         {"resize", 3291699893u},     // resize SKTTable #1 by (-11, -23)
         {"move", 3463382321u},       // drag SKTTable #1 by (9, 31)
         {"add", 1934941578u},        // add: palette Table: 1:5
         {"add", 2354522698u},        // add: palette Numbered List
         {"add", 3295602996u},        // add: palette Background Pattern
         {"scriptMake", 2790229364u}, // script: make lines at (384, 186)
         {"move", 474245695u},        // drag SKTTable #1 by (-48, 37)
         {"add", 567414413u},         // add: toolbar Text Box
         {"select", 2740980994u},     // click on SKTTable #2
         {"scriptMake", 832658820u},  // script: make lines at (340, 306)
         {"add", 2021632299u},        // add: palette Section - 2 Columns
         {"pageSettings", 2035817362u}, // Settings > Page Settings: description "Described 62"
         {"checkpoint", 0u},          // checkpoint
         {"resize", 2907049421u},     // resize SKTText #1 by (-2, 21)
         {"type", 1382604361u},       // type " 1 < 2 & "q"" into SKTText #0
     }},
    // A table's opacity set in the Format list reaches all its cells; Undo
    // gives every cell its own back, though a drag checked one cell since.
    {"TableOpacityUndoneInEveryCell",
     "Skellan",
     {
         {"add", 1951419940u},          // add: palette Table: 1:2
         {"add", 3000407449u},          // add: palette Table: 1x2
         {"add", 3579925716u},          // add: palette Table: 1:5
         {"scriptDelete", 3788772070u}, // script: delete graphics 2
         {"add", 2739897553u},          // add: palette Bulleted List
         {"checkpoint", 0u},            // checkpoint
         {"add", 3121987272u},          // add: palette Photo Gallery
         {"move", 2557078570u},         // drag SKTTable #4 by (-22, -5)
         {"add", 1594873173u},          // add: palette Table: 5:1
         {"format", 1130624946u},       // Format list: opacitySlider
         {"move", 3616802301u},         // drag SKTTable #5 by (-8, -48)
     }},
    // A page opened by itself again within a second of its last reading
    // takes a numbered name for its work folder; a shape added to it then
    // is written with the name reading gives the page's elements, its
    // package's.
    {"ShapeOnAPageReadUnderANumberedName",
     "Zantic Mails Pro 2",
     {
         {"newPage", 1500431002u}, // File > New Single Page > Blank Page..., template Blank.zanticmails
         {"checkpoint", 0u},       // checkpoint
         {"add", 1554217732u},     // add: palette Shape
     }},
    // A print template chosen in the toolbar is one undo step: Undo all
    // gives the page its first template back.
    {"PrintTemplateIsUndone", "Kestrane Flyer Maker Pro", {{"printTemplate", 1986398701u}}},
    // The form's settings saved from their sheet are one undo step.
    {"FormSettingsAreUndone", "Calvent Pro 2", {{"formSettings", 750248169u}}},
    // A picture cut from the page, whose files the page settings' generation
    // cleared away, leaves its name to nothing pasted after: the pasted
    // copy's original is written under a name of its own.
    {"PictureCutBeforeThePageSettings",
     "HTML Quib Pro",
     {
         {"scriptMake", 1193798941u},   // script: make images at (461, 158)
         {"checkpoint", 0u},            // checkpoint
         {"selectAll", 3728366208u},    // Edit > Select All
         {"cut", 3544869499u},          // Edit > Cut
         {"pageSettings", 2930017631u}, // Settings > Page Settings...: description "Described 31"
         {"paste", 3743698708u},        // Edit > Paste
     }},
    // An e-mail field on a page that is no form page reads back with the
    // reply-to mark it was given.
    {"ReplyToFieldOffAFormPage",
     "Calvent Pro",
     {
         {"addPage", 2509195212u},    // toolbar Add Page "Added 212"
         {"scriptMake", 1107616623u}, // script: make textAreas at (143, 333)
         {"move", 659936899u},        // drag SKTText #0 by (34, -34)
         {"add", 2060777396u},        // add: Add New > Form Field > Email Field
         {"arrange", 1809156837u},    // Edit > Bring to Front
         {"select", 2412847153u},     // click on SKTText #1
         {"context", 1522824341u},    // context menu markAsReplyTo on SKTText #2
     }},
    // A profile update is one undo step: the page's title, made from the
    // profile, goes back with it.
    {"ProfileUpdateIsUndone", "Wenlock", {{"profile", 791381571u}}},
    // A picture a move leaves wholly above the section cell it belongs to
    // comes to the cell's top with its own height, never a negative one
    // that reading turns into a point.
    {"PictureLeftAboveItsCell",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 3295923710u}, // add: palette Table: 1x3
         {"move", 1956406526u}, // drag SKTTable #0 by (34, 26)
         {"add", 2684927678u}, // add: palette Photo
         {"scriptDelete", 3382969269u}, // script: delete graphics 1
         {"move", 2895720365u}, // drag SKTTable #2 by (25, -40)
         {"resize", 921151008u}, // resize SKTImage #0 by (34, 12)
         {"select", 2246791488u}, // click on SKTImage #0
         {"move", 2618578331u}, // drag SKTTable #2 by (26, -34)
         {"resize", 1725153582u}, // resize SKTImage #0 by (-25, 49)
         {"cut", 3525972299u}, // Edit > Cut
         {"select", 3072609060u}, // shift-click on SKTTable #0
         {"select", 4098347075u}, // shift-click on SKTTable #1
         {"add", 2774069684u}, // add: palette Text Box
         {"add", 2430422435u}, // add: toolbar Text Box
         {"type", 2938234537u}, // type " 1 < 2 & "q"" into SKTText #0
         {"checkpoint", 0u}, // checkpoint
         {"move", 3968180687u}, // drag SKTTable #3 by (-60, -11)
         {"context", 1920615526u}, // context menu applyLayerIndex on SKTTable #2
         {"add", 3340886375u}, // add: palette Table: 5:1
         {"add", 3321373447u}, // add: palette Table: 1x4
         {"type", 110120184u}, // type " more" into SKTText #2
         {"add", 3229917559u}, // add: palette Table: 1:3
         {"move", 1441453021u}, // drag SKTTable #1 by (1, 33)
         {"undo", 1550903351u}, // Edit > Undo x 5
         {"add", 3118055073u}, // add: palette Numbered List
         {"paste", 2599907879u}, // Edit > Paste
         {"type", 656250210u}, // type " Grüße" into SKTText #2
         {"move", 1860254464u}, // drag SKTTable #4 by (25, 11)
         {"resize", 419801524u}, // resize SKTTable #4 by (-26, -24)
         {"add", 3572306852u}, // add: palette Table: 1:2
         {"scriptMake", 3090768465u}, // script: make images at (485, 177)
         {"scriptDelete", 3173140870u}, // script: delete graphics 0
         {"copy", 4235681654u}, // Edit > Copy
         {"paste", 1538636275u}, // Edit > Paste
         {"type", 4077823019u}, // type " more" into SKTText #4
         {"select", 3116408059u}, // click on SKTTable #9
         {"resize", 3219358519u}, // resize SKTTable #9 by (15, 7)
         {"scriptDelete", 2991164054u}, // script: delete graphics 4
         {"context", 4153957442u}, // context menu copy on SKTTable #8
         {"copy", 3004286367u}, // Edit > Copy
         {"add", 3723668718u}, // add: palette Table: 1x6
         {"undo", 2419308353u}, // Edit > Undo x 6
         {"scriptMake", 3228844708u}, // script: make images at (228, 357)
         {"resize", 2862517574u}, // resize SKTText #4 by (34, -11)
         {"add", 3673498157u}, // add: palette Table: 2:1
         {"select", 3315467725u}, // click on SKTTable #1
         {"add", 183017187u}, // add: palette Table: 1x4
         {"undo", 1824183653u}, // Edit > Undo x 6
         {"nudge", 4047991119u}, // Down x 1
         {"redo", 1016088380u}, // Edit > Redo x 3
         {"nudge", 2900449956u}, // Left x 3
     }},
    // A form's labels and its bot check's question have no fill: the
    // responsive page writes them clear, as reading the page names them.
    {"FormLabelsWithoutFill",
     "Kestrane Responsive Form Zezuvavi",
     {
         {"newPage", 3628317096u}, // File > Add Label > New Blank Label "Added 113"
         {"add", 2843700975u},     // add: palette Email Address Field
         {"add", 1u},              // add: palette Bot Checker
     }},
    // A sitemap of a page without a site has no cells: the page links no
    // web font for it, before reading or after.
    {"SitemapWithoutPages",
     "Morvish Recipe Manager",
     {
         {"newPage", 3966564518u},    // File > New Single Page > Blank Page..., template Blank.vorezevu
         {"scriptMake", 3539210772u}, // script: make textAreas at (292, 41)
         {"checkpoint", 0u},          // checkpoint
         {"add", 2812602346u},        // add: Add New > Table > Horizontal Sitemap
     }},
    // Elements an Undo reselected, nudged sideways (which the responsive
    // layout does not move), stay in their own section cells: the last
    // click, over another section, takes none of them there.
    {"NudgeAfterUndoKeepsTheSections",
     "Skellan",
     {
         {"addPage", 3091122468u},    // toolbar Add Page "Added 468"
         {"scriptMake", 786520254u},  // script: make textAreas at (274, 192)
         {"add", 3847043687u},        // add: palette Photo
         {"checkpoint", 0u},          // checkpoint
         {"type", 617770982u},        // type " Ünïcødé ✓" into SKTText #1
         {"add", 2988621163u},        // add: palette Table: 3:1
         {"undo", 520828598u},        // Edit > Undo x 2
         {"nudge", 1571105121u},      // Right x 3
     }},
    // A section far below the view, read back with cells the size it was
    // written with, is drawn again after a move and a script's new line:
    // drawing fits its cells to its paddings, which Undo of both does not
    // take back unless the page was written with the cells fitted alike.
    {"SectionOutOfViewKeepsItsCellSizes",
     "Skellan",
     {
         {"add", 1778451922u},        // add: palette Section - 2 Columns
         {"resize", 3203656447u},     // resize SKTTable #0 by (-5, 10)
         {"context", 4208509343u},    // context menu addTable on SKTTable #0
         {"context", 3121535269u},    // context menu cut on SKTTable #1
         {"context", 4229310028u},    // context menu showOrHideRulers on SKTTable #0
         {"select", 1537381455u},     // click on SKTTable #1
         {"add", 1621942974u},        // add: palette Video
         {"select", 1152987980u},     // click on SKTText #0
         {"delete", 3832339208u},     // Delete key
         {"paste", 3780827405u},      // Edit > Paste
         {"undo", 2547178105u},       // Edit > Undo x 2
         {"context", 999549733u},     // context menu cut on SKTTable #1
         {"select", 538393170u},      // click on SKTTable #0
         {"checkpoint", 0u},          // checkpoint
         {"select", 2087739442u},     // click on SKTTable #1
         {"move", 3356551357u},       // drag SKTTable #1 by (29, -27)
         {"context", 1315079607u},    // context menu showOrHideRulers on SKTTable #0
         {"add", 1835422909u},        // add: palette Section - 4 Columns
         {"add", 3364523787u},        // add: palette Menu
         {"add", 3057733457u},        // add: palette Table: 1:3
         {"resize", 2162314765u},     // resize SKTTable #2 by (-6, -3)
         {"resize", 759779953u},      // resize SKTTable #2 by (20, -20)
         {"scriptDelete", 3842225854u}, // script: delete graphics 5
         {"resize", 1996366474u},     // resize SKTTable #4 by (1, -24)
         {"paste", 631153777u},       // Edit > Paste
         {"add", 2293042949u},        // add: palette Table: 2:1
         {"select", 2335598616u},     // click on SKTTable #6
         {"paste", 1142876614u},      // Edit > Paste
         {"cut", 1352561866u},        // Edit > Cut
         {"add", 2135565895u},        // add: palette Bulleted List
         {"add", 3253776080u},        // add: palette Button
         {"select", 3522501927u},     // click on SKTTable #7
         {"select", 3202143272u},     // click on SKTTable #6
         {"select", 299143014u},      // click on SKTTable #2
         {"add", 3949546922u},        // add: palette Section - 6 Columns
         {"add", 2582783481u},        // add: palette Table: 5:1
         {"select", 1618523739u},     // shift-click on SKTTable #11
         {"select", 19664052u},       // shift-click on SKTText #4
         {"add", 410521669u},         // add: palette Section - 4 Columns
         {"undo", 1422366673u},       // Edit > Undo x 2
         {"addPage", 3448113296u},    // toolbar Add Page "Added 296"
         {"paste", 1563752617u},      // Edit > Paste
         {"checkpoint", 0u},          // checkpoint
         {"move", 2275574638u},       // drag SKTText #0 by (1, 56)
         {"scriptMake", 773356080u},  // script: make lines at (100, 481)
     }},
    // A slideshow made a point wide lays its slide out a point high, not
    // 0: the page writes the slide's size as read back.
    {"SlideshowAPointWide",
     "Pelloran Pro",
     {
         {"add", 2936071746u},       // add: Add New > Slideshow
         {"select", 600759281u},     // click on SKTSlideshow #0
         {"inspector", 885915692u},  // inspector page 2: widthTextField 0.5
     }},
    // A gallery's picture, fitted to its cell, is fitted alike from the
    // size the page writes for it.
    {"ResizedGalleryPicture",
     "Morvish Recipe Manager",
     {
         {"add", 2076133851u},    // add: Add New > Gallery
         {"add", 3689907439u},    // add: toolbar Table
         {"add", 3377045082u},    // add: Add New > Table > Horizontal Sitemap
         {"resize", 1049941934u}, // resize SKTGalleryGrid #2 by (32, 33)
     }},
    // A picture resized to a height between points and given a border
    // writes the height it writes read back.
    {"BorderOnAPictureResizedBetweenPoints",
     "Pelloran Pro",
     {
         {"add", 1560024861u},       // add: toolbar Image
         {"resize", 88761064u},      // resize SKTImage #0 by (12, 28)
         {"inspector", 508328550u},  // inspector page 0: borderSegmentedControl
     }},
    // A photo given a width of half a point is a point wide, as reading
    // the page gives it.
    {"PhotoHalfAPointWide",
     "Dunmere Pro",
     {
         {"add", 3312082478u},       // add: Add New > Personalization Tag > State
         {"add", 3506440316u},       // add: Add New > Photo...
         {"resize", 436852324u},     // resize SKTImage #0 by (-3, -7)
         {"inspector", 3363058417u}, // inspector page 1: widthTextField 0.5
         {"checkpoint", 0u},         // checkpoint
         {"selectAll", 12546631u},   // Edit > Select All
         {"context", 1532658283u},   // context menu alignWithGrid on SKTText #1
     }},
    // A reflected picture resized to a height between its part's steps
    // reads back with the height it was written with.
    {"ReflectedPictureResized",
     "Pelloran Pro",
     {
         {"add", 1318497635u},        // add: toolbar Text Box
         {"add", 3006924769u},        // add: Add New > Line > Dashed Line
         {"move", 2662460388u},       // drag SKTLine #0 by (-17, 30)
         {"add", 990189500u},         // add: Add New > Text Box...
         {"scriptMake", 2033325910u}, // script: make images at (430, 359)
         {"select", 3678988455u},     // shift-click on SKTImage #3
         {"cut", 3092730382u},        // Edit > Cut
         {"newPage", 3404726698u},    // File > New Single Page > Blank Page..., template Blank.zephyl
         {"paste", 2294837511u},      // Edit > Paste
         {"inspector", 4082488772u},  // inspector page 2: reflectionSizeSlider
         {"context", 2183432031u},    // context menu copy on SKTLine #1
         {"checkpoint", 0u},          // checkpoint
         {"scriptDelete", 3653542552u}, // script: delete graphics 0
         {"scriptMake", 716521754u},  // script: make lines at (274, 476)
         {"paste", 1049456255u},      // Edit > Paste
         {"group", 1435949202u},      // group SKTLine #2 and SKTLine #1
         {"delete", 3236255477u},     // Delete key
         {"resize", 2747173202u},     // resize SKTImage #0 by (-8, 11)
     }},
    // Moving a gallery's picture is undone with the rest of the session.
    {"GalleryPictureMovedLeft",
     "Skellan",
     {
         {"add", 2437890707u},     // add: palette Text Carousel
         {"add", 1602104058u},     // add: palette Table: 2:3
         {"add", 1882244144u},     // add: palette Table: 3:2
         {"add", 2248045308u},     // add: palette Photo Gallery
         {"checkpoint", 0u},       // checkpoint
         {"resize", 2157521306u},  // resize SKTTable #3 by (-20, 5)
         {"scriptMake", 139309673u}, // script: make textAreas at (193, 109)
         {"select", 3135585533u},  // click on SKTTable #5
         {"context", 1034335024u}, // context menu applyLayerIndex on SKTText #7
         {"undo", 2115184169u},    // Edit > Undo x 2
         {"select", 169442321u},   // click on SKTTable #6
         {"context", 2035994457u}, // context menu moveImageLeft on SKTGalleryGrid #0
     }},
    // A sitemap of a page without a site has no cells; pasted, it takes the
    // next section number, which its own rule carries back.
    {"SitemapWithoutCellsCutAndPasted",
     "Morvish Recipe Manager",
     {
         {"newPage", 2415605386u},   // File > New Single Page > Blank Page..., template Blank.vorezevu
         {"add", 1046723880u},       // add: Add New > Table > Horizontal Sitemap
         {"checkpoint", 0u},         // checkpoint
         {"selectAll", 3197168334u}, // Edit > Select All
         {"cut", 2571292316u},       // Edit > Cut
         {"paste", 4174445888u},     // Edit > Paste
     }},
    // A sitemap of a new recipe's page has no cells; given a shadow, the
    // table keeps it when read back, though no cell carries it.
    {"ShadowOfASitemapWithoutCells",
     "Morvish Recipe Manager",
     {
         {"newPage", 2103030292u},      // File > Add Into Collection > New Blank Recipe "Added 962"
         {"add", 3513452304u},          // add: toolbar Text Box
         {"undo", 3077314929u},         // Edit > Undo x 1
         {"add", 694806021u},           // add: toolbar Image
         {"scriptDelete", 3697308197u}, // script: delete graphics 0
         {"profile", 935827523u},       // Settings > Update Profile..., profile "Pat576"
         {"add", 1085662395u},          // add: Add New > Table > Horizontal Sitemap
         {"newPage", 176554586u},       // File > New Single Page > Blank Page..., template Blank.vorezevu
         {"add", 706989058u},           // add: Add New > Table > Vertical Sitemap
         {"select", 1368006017u},       // shift-click on SKTTable #0
         {"undo", 466286435u},          // Edit > Undo x 1
         {"add", 3913626672u},          // add: toolbar Text Box
         {"export", 4100195288u},       // Export > PDF
         {"type", 2883300319u},         // type " Ünïcødé ✓" into SKTText #0
         {"context", 2252980597u},      // context menu paste on SKTText #0
         {"paste", 3987395379u},        // Edit > Paste
         {"paste", 2272763268u},        // Edit > Paste
         {"scriptMake", 1724018499u},   // script: make textAreas at (519, 243)
         {"group", 1592388798u},        // group SKTText #0 and SKTText #1
         {"select", 1030890155u},       // click on SKTText #1
         {"undo", 4262396169u},         // Edit > Undo x 4
         {"add", 4023867876u},          // add: Add New > Table > Vertical Sitemap
         {"resize", 316907504u},        // resize SKTTable #0 by (47, 26)
         {"add", 3053838596u},          // add: Add New > Table > Vertical Sitemap
         {"resize", 3246509307u},       // resize SKTTable #1 by (43, 16)
         {"add", 2850312942u},          // add: Add New > Table > Horizontal Sitemap
         {"inspector", 3466722400u},    // inspector page 1: originYTextField 0.5
         {"checkpoint", 0u},            // checkpoint
         {"select", 1237149387u},       // click on SKTTable #0
         {"export", 1221293324u},       // Export > PDF
         {"select", 1612333250u},       // click on SKTTable #2
         {"scriptMake", 4100923489u},   // script: make images at (509, 136)
         {"inspector", 3791530718u},    // inspector page 2: shadowSegmentedControl 
         {"context", 1221384957u},      // context menu bringForward on SKTTable #1
         {"group", 1238283622u},        // group SKTTable #2 and SKTImage #3
         {"inspector", 818653374u},     // inspector page 0: cornerRadiusSlider 
         {"move", 2517111928u},         // drag SKTTable #0 by (-52, -9)
         {"paste", 3143827300u},        // Edit > Paste
         {"paste", 1776246177u},        // Edit > Paste
         {"resize", 3258640041u},       // resize SKTTable #1 by (44, 39)
         {"inspector", 47601181u},      // inspector page 1: colour button 1
         {"select", 1404936928u},       // click on SKTTable #0
     }},
    // A gallery made too narrow for cells still gives its pictures its
    // settings: an enlarging picture is written from the page's folder.
    {"GalleryTooNarrowForCells",
     "Morvish Recipe Manager",
     {
         {"export", 2403220283u},    // Export > PDF
         {"add", 2291614300u},       // add: toolbar Image
         {"add", 3327751174u},       // add: Add New > Gallery
         {"paste", 649642301u},      // Edit > Paste
         {"add", 1447957009u},       // add: Add New > Table > Horizontal Sitemap
         {"move", 1937986734u},      // drag SKTTable #0 by (-44, -13)
         {"duplicate", 757243190u},  // Edit > Duplicate
         {"selectAll", 731487826u},  // Edit > Select All
         {"move", 4027532856u},      // drag SKTTable #0 by (-51, 48)
         {"inspector", 905030824u},  // inspector page 1: widthTextField 0.5
         {"scriptDelete", 3397211268u}, // script: delete graphics 0
         {"profile", 3461844063u},   // Settings > Update Profile..., profile "Pat828"
         {"add", 1279845746u},       // add: Add New > Slideshow
         {"add", 2523827204u},       // add: toolbar Image
     }},
    // A line a script made on a new card, the card's sheet then changed
    // (which saves the card): the line is written with the name reading
    // gives the card's elements.
    {"ScriptedLineOnACardWhoseSheetChanged",
     "Corvale Business Card Zezuvavi",
     {
         {"scriptMake", 4233306462u},    // script: make lines at (482, 196)
         {"printTemplate", 1884007147u}, // toolbar template "Business Card - 8 Portrait Per Letter Sheet"
     }},
    // A folding tab given a template of its own, the other tabs left as
    // they were: opening the project gives it the first tab's template,
    // and the tab as read saves alike.
    {"FoldingTabWithATemplateOfItsOwn",
     "Kestrane Greeting Card Zezuvavi",
     {
         {"newPage", 2687238818u},      // toolbar Add Page "Added 26"
         {"printTemplate", 502257152u}, // toolbar template "Card - A5 Sheet Horizontal Half Fold (8.3" x 2.9")"
     }},
    // Typing into a new label site's address placeholder is undone.
    {"TypingIntoTheAddressPlaceholder",
     "Kestrane Label Maker",
     {{"type", 4231921633u}}}, // type " Ünïcødé ✓" into SKTText #0
    // A snippet matched to the screen is written as wide as the window and
    // read so: it widens the page neither before reading nor after.
    {"SnippetMatchedToTheScreen",
     "HTML Quib Pro",
     {
         {"add", 2432469664u},     // add: Add New > HTML Snippet > YouTube Video
         {"select", 1924757859u},  // click on SKTText #0
         {"context", 4152441333u}, // context menu scrollLockObjects on SKTText #0
         {"context", 97570643u},   // context menu matchScreenWidth on SKTText #0
     }},
    // A line resized between pixels widens the page to its end point as
    // the page writes it, before reading as after.
    {"LineResizedBetweenPixels",
     "Kestrane Label Maker",
     {
         {"addPage", 2098634657u},      // toolbar Add Page "Added 657"
         {"add", 4284384248u},          // add: palette Line - Solid - End Arrow
         {"add", 232507436u},           // add: palette Text Box
         {"add", 2871035217u},          // add: palette Shape
         {"scriptDelete", 3965366278u}, // script: delete graphics 1
         {"add", 4010558982u},          // add: palette Shape
         {"selectAll", 3371349707u},    // Edit > Select All
         {"add", 1812633505u},          // add: palette Shape
         {"move", 2926270125u},         // drag SKTText #1 by (54, -58)
         {"resize", 2558797263u},       // resize SKTLine #3 by (33, -28)
     }},
    // Replacing a slide is undone with the rest of the session.
    {"SlideReplaced",
     "Pelloran Pro",
     {
         {"add", 1841300850u},       // add: Add New > Slideshow
         {"context", 1143192489u},   // context menu showOrHideRulers on SKTSlideshow #0
         {"move", 1432691467u},      // drag SKTSlideshow #0 by (20, 21)
         {"checkpoint", 0u},         // checkpoint
         {"resize", 618772682u},     // resize SKTSlideshow #0 by (10, 15)
         {"inspector", 593526654u},  // inspector page 0: borderWidthSlider
         {"context", 362171796u},    // context menu replaceSlide on SKTSlideshow #0
         {"add", 1882386862u},       // add: toolbar Shape
         {"type", 4078535954u},      // type " Grüße" into SKTText #0
     }},
    // Deleting a slide, and setting a slideshow's automatic play, are undone
    // with the rest of the session.
    {"SlideDeleted",
     "Morvish Recipe Manager",
     {
         {"add", 3864854029u},     // add: Add New > Slideshow
         {"checkpoint", 0u},       // checkpoint
         {"move", 811627750u},     // drag SKTSlideshow #0 by (39, -18)
         {"context", 3086285667u}, // context menu deleteSlide on SKTSlideshow #0
     }},
    {"CarouselSlideDeleted",
     "Skellan",
     {
         {"add", 2221987660u},     // add: palette Carousel
         {"checkpoint", 0u},       // checkpoint
         {"move", 1765633378u},    // drag SKTSlideshow #0 by (-55, 19)
         {"context", 2384450293u}, // context menu deleteSlide on SKTTable #1
     }},
    {"SlideshowPlaysByItself",
     "Pelloran Pro",
     {
         {"add", 556960014u},      // add: Add New > Slideshow
         {"checkpoint", 0u},       // checkpoint
         {"resize", 3458798758u},  // resize SKTSlideshow #0 by (21, 16)
         {"context", 2546592800u}, // context menu automateSlideShow on SKTSlideshow #0
     }},
    // Replace Image rewrites the picture's stored original under its name,
    // as the command is meant to: the next save may store another original
    // there.
    {"ReplacedPictureRewritesItsOriginal", "Kestrane Label Maker", kPictureReplaced},
    // A picture replaced from a file and the replace undone: the next save
    // writes the picture's own original again over the one the replace
    // wrote under its name, byte for byte as first stored.
    {"ReplacedPictureUndone", "Calvent Pro 2",
     kMadePictureReplaced + StepList{{"undo", 0u}, {"checkpoint", 0u}}}, // Edit > Undo x 1, checkpoint
    // Undo of Replace Image gives back the original it wrote over: the
    // package stores the original of the picture shown.
    {"ReplacedLabelPictureUndone", "Kestrane Label Maker", kPictureReplaced + StepList{{"undo", 0u}}}, // Edit > Undo x 1
    // A picture replaced from a file stores the replacement's original
    // under its name, which the checkpoint's Undo all and Redo all keep.
    {"ReplacedPictureKept", "Calvent Pro 2", kMadePictureReplaced + StepList{{"checkpoint", 0u}}},
    // A handle bar selected by itself stands for its section, which Delete
    // takes with it: no section is left without its bar, to read back with
    // a new one that widens the page.
    {"HandleBarSelectedByItself",
     "Tarnel",
     {
         {"add", 2651890632u},          // add: palette Collapsible Text Panel
         {"context", 678433605u},       // context menu addTable on SKTTable #0
         {"resize", 2641377079u},       // resize SKTText #1 by (-12, 17)
         {"add", 2160545853u},          // add: toolbar Shape
         {"delete", 922153089u},        // Delete key
         {"move", 3974243222u},         // drag SKTTable #2 by (27, -39)
         {"add", 694206993u},           // add: toolbar Shape
         {"add", 2889233313u},          // add: palette Section - 2 Columns
         {"scriptDelete", 2032544778u}, // script: delete graphics 6
         {"add", 504369480u},           // add: palette Collapsible Text Panel
         {"add", 1770655836u},          // add: palette Photo Gallery
         {"resize", 366922385u},        // resize SKTTable #8 by (46, -21)
         {"cut", 4265722569u},          // Edit > Cut
         {"add", 603915006u},           // add: palette Table: 2:3
     }},
    // A handle bar chosen by itself (the resize of SKTText #1 chooses it as
    // the layer list does) and aligned with the grid stays beside its
    // section, where reading the page puts each section's bar: the page is as
    // wide read back as it was written.
    {"HandleBarAlignedWithTheGrid",
     "Tarnel",
     {
         {"add", 1605958329u},          // add: palette Buy Now Button
         {"scriptDelete", 964265338u},  // script: delete graphics 1
         {"scriptMake", 983459494u},    // script: make images at (514, 339)
         {"add", 4134268495u},          // add: palette Dropdown Menu
         {"resize", 2364399034u},       // resize SKTImage #4 by (40, 2)
         {"add", 55758135u},            // add: palette Table: 1x4
         {"scriptMake", 1533505043u},   // script: make images at (63, 147)
         {"undo", 1358192669u},         // Edit > Undo x 6
         {"redo", 13174524u},           // Edit > Redo x 1
         {"add", 1193263804u},          // add: toolbar Table
         {"add", 1039497185u},          // add: toolbar Text Box
         {"select", 1313867228u},       // click on SKTText #3
         {"scriptDelete", 2254230029u}, // script: delete graphics 4
         {"cut", 1992238085u},          // Edit > Cut
         {"add", 3583318603u},          // add: palette Table: 1x2
         {"scriptMake", 1480591671u},   // script: make lines at (191, 300)
         {"resize", 365824783u},        // resize SKTText #1 by (-29, 44)
         {"context", 3133889219u},      // context menu alignWithGrid on SKTLine #5
     }},
    // Photos added from a page of no site, never saved: the page is saved
    // where the user says and the days' pages and the index go beside it,
    // not into the folder the process stands in.
    {"PhotosOfAPageOfNoSite",
     "Lindquay",
     {
         {"newPage", 2009548868u}, // File > New Single Page > Blank Page..., template Blank.vorezevu
         {"photos", 3705482268u},  // Photos > Select Photos Folder...: three photos of two days
     }},
    // Typing into the index page a photo run leaves open is one undo step.
    {"TypingIntoThePhotoIndexOfAPageOfNoSite",
     "Lindquay",
     {
         {"newPage", 1148790064u}, // File > New Single Page > Blank Page..., template Blank.vorezevu
         {"photos", 809845362u},   // Photos > Select Photos Folder...: three photos of two days
         {"type", 1942943016u},    // type " Grüße" into SKTText #1
     }},
    // A picture fitted into a table cell by its height is written as wide
    // as the cell fits it; read back, it is fitted from that size at that
    // width again, not a point narrower.
    {"PictureFittedIntoACellByItsHeight",
     "Skellan",
     {
         {"add", 2655364125u},          // add: palette Section - 2 Columns
         {"scriptMake", 217788533u},    // script: make textAreas at (53, 388)
         {"add", 269199372u},           // add: palette Video
         {"scriptDelete", 2600487812u}, // script: delete graphics 0
         {"context", 4161244026u},      // context menu addTable on SKTTable #0
         {"add", 3243291167u},          // add: palette Photo
         {"add", 3518057368u},          // add: palette Table: 1x6
         {"move", 401169425u},          // drag SKTImage #1 by (58, 11)
         {"scriptMake", 1537104676u},   // script: make images at (196, 177)
         {"undo", 618346418u},          // Edit > Undo x 3
         {"scriptMake", 3907085035u},   // script: make textAreas at (55, 45)
         {"cut", 2899959077u},          // Edit > Cut
         {"move", 4020798012u},         // drag SKTText #0 by (19, -55)
         {"nudge", 3912868140u},        // Left x 3
         {"add", 3094009640u},          // add: palette Image With Hover Caption
         {"delete", 2019602992u},       // Delete key
         {"resize", 3510714048u},       // resize SKTTable #0 by (-9, -2)
         {"select", 2337857203u},       // click on SKTTable #1
         {"select", 2624350071u},       // shift-click on SKTTable #0
         {"undo", 1873307652u},         // Edit > Undo x 1
         {"add", 1761453170u},          // add: palette Image With Hover Caption
         {"scriptMake", 3509359763u},   // script: make images at (283, 238)
         {"scriptDelete", 754989284u},  // script: delete graphics 2
         {"delete", 3096447626u},       // Delete key
         {"context", 156445637u},       // context menu paste on SKTTable #1
         {"scriptMake", 3928370341u},   // script: make lines at (361, 118)
         {"paste", 1041931507u},        // Edit > Paste
         {"nudge", 3825766057u},        // Right x 3
         {"scriptMake", 3184532920u},   // script: make images at (440, 310)
         {"move", 2839139144u},         // drag SKTText #0 by (-49, -57)
         {"select", 3121854532u},       // click on SKTTable #5
         {"delete", 3089302551u},       // Delete key
         {"resize", 674205419u},        // resize SKTTable #11 by (31, -30)
         {"add", 4099203451u},          // add: palette Dropdown Menu
         {"resize", 405501559u},        // resize SKTText #6 by (5, 1)
         {"move", 2541207901u},         // drag SKTTable #5 by (56, -5)
         {"context", 3415638782u},      // context menu cut on SKTTable #4
         {"add", 3862797373u},          // add: palette Bulleted List
         {"checkpoint", 0u},            // checkpoint
         {"scriptDelete", 1705883153u}, // script: delete graphics 16
         {"scriptDelete", 2474063632u}, // script: delete graphics 10
         {"select", 456386506u},        // shift-click on SKTTable #1
         {"resize", 2582601537u},       // resize SKTTable #8 by (31, 11)
         {"move", 2298854233u},         // drag SKTTable #10 by (-55, 48)
         {"copy", 2409094308u},         // Edit > Copy
         {"resize", 3008200545u},       // resize SKTTable #4 by (2, 25)
         {"paste", 4131124399u},        // Edit > Paste
         {"context", 1999601561u},      // context menu applyLayerIndex on SKTTable #11
         {"add", 596957994u},           // add: palette Table: 1:5
         {"paste", 1956807610u},        // Edit > Paste
     }},
    // A slideshow set to scroll by itself goes back with Undo all.
    {"SlideshowSetToScrollIsUndone",
     "HTML Quib Pro",
     {
         {"add", 3383254827u},     // add: Add New > Slideshow
         {"checkpoint", 0u},       // checkpoint
         {"move", 1702868172u},    // drag SKTSlideshow #0 by (35, 29)
         {"context", 2926406577u}, // context menu automateSlideShow on SKTSlideshow #0
     }},
    // Text typed on one page, then on a page made from a template: the
    // second typing is a step of the new page's, not gathered into the
    // first page's steps that went as the new page opened.
    {"TypingIntoATemplatedText",
     "HTML Quib Pro",
     {
         {"add", 3920501796u},             // add: Add New > Shape...
         {"type", 2483876171u},            // type " Grüße" into SKTText #0
         {"newFromTemplate", 3067140734u}, // File > Add Into Website > New From Template, template 3
         {"type", 3559242321u},            // type " 1 < 2 & "q"" into SKTText #1
     }},
    // A table's background picture taken off the page, its original taken
    // away by a save, then brought back by Undo and saved before the table
    // was drawn again: the save writes its original again.
    {"TableBackgroundPictureBroughtBackByUndo",
     "Skellan",
     {
         {"scriptMake", 577614706u}, // script: make images at (226, 173)
         {"add", 299539207u}, // add: palette Video Background
         {"add", 3167548218u}, // add: palette Table: 2:3
         {"select", 713481471u}, // click on SKTTable #0
         {"select", 2750655002u}, // click on SKTTable #2
         {"move", 99957477u}, // drag SKTTable #0 by (52, 13)
         {"copy", 2209776826u}, // Edit > Copy
         {"add", 1295251734u}, // add: palette Background Pattern
         {"cut", 3822201801u}, // Edit > Cut
         {"undo", 3666343452u}, // Edit > Undo x 1
         {"move", 3339744108u}, // drag SKTTable #0 by (-42, -41)
         {"add", 1903192512u}, // add: palette Section - 3 Columns
         {"resize", 687566434u}, // resize SKTTable #2 by (-22, 12)
         {"select", 405219244u}, // shift-click on SKTTable #0
         {"select", 2363655398u}, // shift-click on SKTTable #2
         {"checkpoint", 0u}, // checkpoint
         {"add", 183061488u}, // add: palette Video
         {"add", 2014109444u}, // add: palette Table: 3:2
         {"paste", 232380423u}, // Edit > Paste
         {"resize", 429989279u}, // resize SKTTable #9 by (-1, -30)
         {"add", 365660106u}, // add: palette Background Pattern
         {"resize", 234463257u}, // resize SKTTable #7 by (-25, -17)
         {"context", 4060977641u}, // context menu delete on SKTTable #1
         {"move", 889493680u}, // drag SKTTable #0 by (9, -40)
         {"nudge", 3399361365u}, // Right x 2
         {"add", 1326187781u}, // add: palette Table: 1:3
         {"undo", 3820832045u}, // Edit > Undo x 6
         {"copy", 2471934689u}, // Edit > Copy
         {"context", 244452970u}, // context menu alignVerticalSpacing on SKTTable #2
         {"paste", 1343443633u}, // Edit > Paste
         {"add", 2666087315u}, // add: palette Section - 2:10 Columns
         {"scriptDelete", 1732974305u}, // script: delete graphics 0
         {"select", 4134033515u}, // click on SKTTable #11
         {"resize", 1572042290u}, // resize SKTTable #2 by (-12, -19)
         {"add", 902054072u}, // add: toolbar Image
         {"context", 1397751837u}, // context menu deleteTableRow on SKTTable #5
         {"add", 230575075u}, // add: palette Table: 3:1
         {"pageSettings", 3828626708u}, // Settings > Page Settings...: description "Described 8"
         {"add", 3968629699u}, // add: palette Section - 10:2 Columns
         {"move", 1489386770u}, // drag SKTTable #7 by (56, 39)
         {"undo", 3754991786u}, // Edit > Undo x 3
         {"undo", 219442615u}, // Edit > Undo x 2
         {"move", 2444809035u}, // drag SKTTable #11 by (50, -24)
         {"add", 1665354440u}, // add: palette Image With Hover Caption
         {"add", 4074253556u}, // add: palette Button
         {"delete", 975367392u}, // Delete key
         {"add", 2433401139u}, // add: palette Section - 2 Columns
         {"add", 3056438324u}, // add: palette Button
         {"resize", 1937039261u}, // resize SKTText #1 by (-5, 42)
         {"cut", 3359536189u}, // Edit > Cut
         {"undo", 2306802822u}, // Edit > Undo x 1
         {"pageSettings", 3525783651u}, // Settings > Page Settings...: description "Described 51"
         {"context", 2985703202u}, // context menu copy on SKTTable #2
         {"delete", 2428049570u}, // Delete key
         {"add", 960684331u}, // add: palette Section - 4 Columns
         {"add", 3125158372u}, // add: palette Table: 1x6
         {"undo", 2788732283u}, // Edit > Undo x 6
         {"move", 3401188034u}, // drag SKTTable #2 by (30, 50)
         {"add", 3033154976u}, // add: palette Table: 1x3
         {"move", 3015369015u}, // drag SKTTable #0 by (-20, -30)
         {"add", 2865500528u}, // add: palette Button
         {"undo", 1110374566u}, // Edit > Undo x 5
         {"add", 2000792353u}, // add: palette Dropdown Menu
         {"select", 2264960215u}, // shift-click on SKTTable #7
         {"add", 1740550513u}, // add: palette Video Background
         {"cut", 1490007654u}, // Edit > Cut
         {"add", 2428018161u}, // add: palette Menu
         {"undo", 1623937739u}, // Edit > Undo x 6
         {"add", 3675430026u}, // add: palette Table: 2:3
     }},
    // A gallery moved, then made too narrow for cells, from the inspector:
    // redone, its pictures are written as before Undo, not where the layout
    // of an older place left them.
    {"GalleryMovedThenNarrowedPastItsCells",
     "Morvish Recipe Manager",
     {
         {"add", 1792788481u},       // add: Add New > Gallery
         {"checkpoint", 0u},         // checkpoint
         {"select", 4124191233u},    // click on SKTGalleryGrid #0
         {"inspector", 1259656729u}, // inspector page 1: originYTextField 0.5
         {"inspector", 3412043079u}, // inspector page 0: widthTextField 0.5
     }},
    // A table added from a shape's menu, cut, pasted over a shape dragged
    // up near the page's top and duplicated stands at a fractional place
    // above the top: its cells are written where reading places them.
    {"PastedShapesDuplicatedNearTheTop",
     "Corvale Business Card Zezuvavi",
     {
         {"add", 2174946535u},     // add: palette Shape
         {"checkpoint", 0u},       // checkpoint
         {"context", 1846369028u}, // context menu addTable on SKTText #0
         {"selectAll", 2515452024u}, // Edit > Select All
         {"cut", 2773161867u},     // Edit > Cut
         {"add", 3941491158u},     // add: palette Shape
         {"move", 175951529u},     // drag SKTText #0 by (-30, -38)
         {"paste", 3952733936u},   // Edit > Paste
         {"duplicate", 504048951u}, // Edit > Duplicate
     }},
};

} // namespace

void PrintTo(const ShrunkList &list, std::ostream *out) { *out << list.name << " in " << list.edition; }

TEST_P(ShrunkStepListsTest, PassesItsCheckpoint)
{
    const ShrunkList &list = GetParam();
    const RunResult result = runOn(QLatin1String(list.edition), list.steps);
    ASSERT_FALSE(result.failure) << "at step " << result.failure->step << " by the check \""
                                 << result.failure->check.toStdString() << "\":\n"
                                 << result.failure->detail.toStdString() << "\n"
                                 << StepRunner::listing(list.steps, result.done).toStdString();
    EXPECT_EQ(result.skippedCount(), 0) << "every step was offered: " << result.skippedByKind().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, ShrunkStepListsTest, ::testing::ValuesIn(kLists), ShrunkStepListsTest::nameOf);
