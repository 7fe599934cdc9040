#include "ShrunkStepLists.h"

namespace {

// Lists that failed on the cells of tables and sections: their sizes and
// texts as drawing and writing leave them, against the undo record.
const ShrunkList kTableLists[] = {
    // A two-cell table pasted into a narrow section cell, then pasted again
    // into a narrower one: its first cell is held by the 20-point guard, so
    // one fit works off only a share of the shrink. Writing the page fitted
    // it once more each time, outside the undo record, so that the page
    // after Redo all was narrower than before Undo all.
    {"TableHeldByTheShrinkGuardWritesAlike",
     "Skellan",
     {
         {"add", 2635970279u},          // add: palette Collapsible Image Panel
         {"add", 1150434997u},          // add: palette Section - 4 Columns
         {"scriptDelete", 1540672563u}, // script: delete graphics 0
         {"move", 3217997831u},         // drag SKTTable #1 by (38, 37)
         {"add", 3562743842u},          // add: palette Section - 2 Columns
         {"add", 1677989274u},          // add: palette Table: 1:5
         {"add", 3678078015u},          // add: palette Buy Now Button
         {"select", 3594470701u},       // click on SKTTable #3
         {"add", 1723300762u},          // add: palette Table: 1:2
         {"select", 1716699253u},       // click on SKTTable #4
         {"scriptDelete", 398221753u},  // script: delete graphics 4
         {"select", 3180034927u},       // click on SKTTable #7
         {"add", 52339782u},            // add: palette Photo Gallery
         {"delete", 3266612388u},       // Delete key
         {"move", 3109418782u},         // drag SKTTable #6 by (6, -47)
         {"delete", 1444000089u},       // Delete key
         {"scriptDelete", 4257302902u}, // script: delete graphics 6
         {"add", 1970148306u},          // add: palette Background Pattern
         {"undo", 4030708127u},         // Edit > Undo x 6
         {"add", 2362918982u},          // add: palette Table: 3:2
         {"select", 284835686u},        // click on SKTTable #3
         {"copy", 2997039254u},         // Edit > Copy
         {"cut", 2756060092u},          // Edit > Cut
         {"add", 3614345356u},          // add: palette Text Box
         {"scriptMake", 1579288508u},   // script: make textAreas at (28, 67)
         {"undo", 1279931895u},         // Edit > Undo x 4
         {"add", 359770382u},           // add: palette Section - 6 Columns
         {"add", 3878450119u},          // add: palette Section - 4 Columns
         {"context", 2201546592u},      // context menu alignBottomEdges on SKTTable #3
         {"delete", 185524172u},        // Delete key
         {"context", 1571851159u},      // context menu paste on SKTTable #1
         {"scriptMake", 1513368869u},   // script: make textAreas at (389, 318)
         {"copy", 129219677u},          // Edit > Copy
         {"select", 473540466u},        // click on SKTTable #1
         {"paste", 2581901587u},        // Edit > Paste
     }},
    // A drop just above a section's content (outside any content, so the
    // page gives it a one-column section) widens the first cell of the
    // section the point lies in, which was there before: Undo took back the
    // new section but left the old one's cell wide.
    {"DropBesideASectionWidensItsCellWithUndo",
     "Brask Responsive Email Zezuvavi",
     {
         {"add", 396129001u},           // add: palette Table: 5:1
         {"add", 451825551u},           // add: palette Table: 5:1
         {"resize", 1488211525u},       // resize SKTTable #1 by (7, -2)
         {"add", 1873373120u},          // add: palette Section - 3 Columns
         {"scriptMake", 4274436200u},   // script: make lines at (220, 28)
         {"add", 583600639u},           // add: palette Table: 1:3
         {"copy", 16911046u},           // Edit > Copy
         {"move", 3745381564u},         // drag SKTTable #4 by (-16, -23)
         {"select", 2966816546u},       // shift-click on SKTTable #2
         {"add", 4184901736u},          // add: palette Button
         {"delete", 1536938469u},       // Delete key
         {"paste", 890092273u},         // Edit > Paste
         {"add", 3228795959u},          // add: toolbar Text Box
         {"add", 2009322680u},          // add: palette Table: 1x3
         {"add", 3299947438u},          // add: palette Section - 3 Columns
         {"select", 2819298249u},       // click on SKTTable #9
         {"delete", 2021707830u},       // Delete key
         {"add", 3459265820u},          // add: palette Table: 1:2
         {"add", 1902694052u},          // add: palette Table: 1:5
         {"move", 1197228444u},         // drag SKTTable #9 by (-37, 58)
         {"add", 3136788907u},          // add: palette Section - 2 Columns
         {"add", 2478748163u},          // add: palette Table: 5:1
         {"select", 3125916721u},       // shift-click on SKTTable #1
         {"scriptDelete", 3785794166u}, // script: delete graphics 11
         {"copy", 229888200u},          // Edit > Copy
         {"resize", 1331285134u},       // resize SKTTable #4 by (21, 33)
         {"undo", 472955669u},          // Edit > Undo x 6
         {"move", 3367240762u},         // drag SKTTable #10 by (40, 16)
         {"context", 2629504319u},      // context menu paste on SKTTable #11
         {"add", 1651231674u},          // add: palette Table: 1x3
         {"select", 3488605223u},       // click on SKTTable #8
         {"checkpoint", 0u},            // checkpoint
         {"add", 3293748925u},          // add: toolbar Text Box
         {"add", 3843053713u},          // add: palette Section - 2 Columns
         {"move", 3383384891u},         // drag SKTTable #5 by (-59, 20)
         {"add", 4103356168u},          // add: palette Button
         {"cut", 3323501259u},          // Edit > Cut
         {"context", 1990142639u},      // context menu showOrHideRulers on SKTTable #17
         {"move", 4013099543u},         // drag SKTLine #11 by (-45, -51)
         {"delete", 4186455759u},       // Delete key
         {"add", 3196760081u},          // add: palette Table: 5:1
         {"add", 1401612607u},          // add: palette Section - 2 Columns
         {"paste", 199536359u},         // Edit > Paste
         {"delete", 1594048370u},       // Delete key
         {"select", 3054880993u},       // click on SKTTable #13
         {"scriptDelete", 2313640139u}, // script: delete graphics 19
         {"context", 1471917113u},      // context menu addTable on SKTTable #14
         {"undo", 2438920385u},         // Edit > Undo x 6
         {"add", 3103303477u},          // add: palette Bulleted List
         {"copy", 2922032787u},         // Edit > Copy
         {"context", 2699631054u},      // context menu alignBottomEdges on SKTText #0
         {"context", 3306749395u},      // context menu showOrHideRulers on SKTTable #13
         {"select", 4137287572u},       // shift-click on SKTTable #10
         {"resize", 1121713055u},       // resize SKTTable #17 by (47, -6)
         {"delete", 2619782102u},       // Delete key
         {"add", 1324438634u},          // add: palette Table: 1:5
     }},
    // Text typed into an empty cell is measured when the page is written;
    // Undo empties the cell again, which drawing does not measure, so the
    // undo record gives back the height the empty cell had.
    {"TypingIntoAnEmptyCellUndone",
     "Tarnel",
     {
         {"add", 3465838643u},          // add: palette Table: 2:1
         {"undo", 2518563733u},         // Edit > Undo x 1
         {"add", 121732293u},           // add: toolbar Shape
         {"select", 2055199776u},       // shift-click on SKTText #0
         {"scriptDelete", 467325337u},  // script: delete graphics 1
         {"select", 2444831430u},       // shift-click on SKTText #0
         {"add", 207559108u},           // add: palette Table: 1:2
         {"move", 1047547142u},         // drag SKTText #2 by (-57, -48)
         {"add", 2304109885u},          // add: palette Dropdown Menu
         {"pageSettings", 3626450399u}, // Settings > Page Settings...: description "Described 99"
         {"add", 1964079765u},          // add: toolbar Shape
         {"add", 2245237842u},          // add: palette Video
         {"add", 2093283067u},          // add: palette Bulleted List
         {"move", 93743824u},           // drag SKTText #6 by (-20, 39)
         {"select", 4095626954u},       // click on SKTText #6
         {"add", 4041063507u},          // add: palette Table: 5:1
         {"scriptMake", 544624491u},    // script: make textAreas at (511, 239)
         {"add", 111945320u},           // add: palette Table: 3:2
         {"move", 188529490u},          // drag SKTTable #14 by (-23, 33)
         {"checkpoint", 0u},            // checkpoint
         {"scriptMake", 1860228301u},   // script: make images at (321, 278)
         {"add", 1869821866u},          // add: palette Numbered List
         {"scriptMake", 788936728u},    // script: make lines at (248, 412)
         {"select", 4070740834u},       // click on SKTTable #4
         {"add", 377084011u},           // add: palette Table: 3:1
         {"nudge", 24716755u},          // Down x 2
         {"add", 4075110630u},          // add: palette Table: 1:5
         {"type", 3794627199u},         // type " 1 < 2 & "q"" into SKTText #8
     }},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(TableFaults, ShrunkStepListsTest, ::testing::ValuesIn(kTableLists),
                         ShrunkStepListsTest::nameOf);
