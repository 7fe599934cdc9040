/*
 * Checks the two ways of naming where a fault shows. A table of text pairs goes through
 * `ofDifference`, one row for each way a place can be found: in a style rule, in a tag, in a line
 * one text lacks, and in plain words. A second test holds first lines of messages against each
 * other, as a shrinker compares faults.
 */
#include "FaultPlace.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char *what;
    const char *expected;
    const char *actual;
    // The result wanted, each run of digits as one `#`: for `top:603px` against `top:1883px` the
    // texts part after `top:`, the open rule gives `#snippet0`, and the place reads `#snippet#{
    // top`.
    const char *place;
};

// The place names the element and the declaration or attribute, whatever
// the numbers around it; what differs first decides.
const PlaceCase kPlaces[] = {
    {"a declaration of a style rule", "<style>\n#snippet0{left:60px;top:603px;height:240px}\n</style>",
     "<style>\n#snippet0{left:60px;top:1883px;height:240px}\n</style>", "#snippet#{ top"},
    {"the rule of another element number", "#text12{top:5px}", "#text12{top:7px}", "#text#{ top"},
    {"an attribute of a named tag", "<meta name=\"description\" content=\"\">",
     "<meta name=\"description\" content=\"Described 66\">", "meta description content"},
    {"an attribute before the tag's id", "<div style=\"margin-top:0px\" id=\"image3\">",
     "<div style=\"margin-top:42px\" id=\"image3\">", "div image# margin-top"},
    {"a line the other text lacks", "a\nb\n<p id=\"t1\">x</p>", "a\nb\n", "p t#"},
    {"a script line where the other text has a blank one", "f();\n\n}", "f();\nclearInterval(autoStart0);\n}",
     "clearInterval(autoStart#);"},
    {"text after every tag was closed", "plain words 12", "plain words 13", "plain words #"},
};

TEST(FaultPlaceTest, NamesTheElementAndDeclarationOfTheFirstDifference)
{
    for (const PlaceCase &place : kPlaces)
        EXPECT_EQ(FaultPlace::ofDifference(QString::fromUtf8(place.expected), QString::fromUtf8(place.actual)),
                  QString::fromUtf8(place.place))
            << place.what;
}

TEST(FaultPlaceTest, MessagesOfOneFaultAgreeWhateverTheirNumbers)
{
    // Both sides come to `QList(#, #) of a page of #`; `more` stands behind the line break and is
    // cut.
    EXPECT_EQ(FaultPlace::ofMessage("Refused to remove elements at the indexes QList(0, 1) of a page of 6\nmore"),
              FaultPlace::ofMessage("Refused to remove elements at the indexes QList(3, 4) of a page of 9"));
    EXPECT_NE(FaultPlace::ofMessage("the other pages close"), FaultPlace::ofMessage("the picture is saved"));
}

} // namespace
