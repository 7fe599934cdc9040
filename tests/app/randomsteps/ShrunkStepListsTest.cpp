#include "RandomCommandFixture.h"

#include <ostream>
#include <string>

namespace {

// A step list the random sessions once failed on, shrunk to its shortest,
// kept so that the fault it found stays mended: the run's checkpoint
// (Undo all, Redo all, saving with every picture, reading and saving again
// byte for byte) passes.
struct ShrunkList {
    const char *name;
    const char *edition;
    StepList steps;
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
};

void PrintTo(const ShrunkList &list, std::ostream *out) { *out << list.name << " in " << list.edition; }

class ShrunkStepListsTest : public RandomCommandFixture, public ::testing::WithParamInterface<ShrunkList> {};

TEST_P(ShrunkStepListsTest, PassesItsCheckpoint)
{
    const ShrunkList &list = GetParam();
    const RunResult result = runOn(QLatin1String(list.edition), list.steps);
    ASSERT_FALSE(result.failure) << "at step " << result.failure->step << " by the check \""
                                 << result.failure->check.toStdString() << "\":\n"
                                 << result.failure->detail.toStdString() << "\n"
                                 << StepRunner::listing(list.steps, result.done).toStdString();
    EXPECT_EQ(result.skipped, 0) << "every step was offered";
}

INSTANTIATE_TEST_SUITE_P(Faults, ShrunkStepListsTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ShrunkList> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
