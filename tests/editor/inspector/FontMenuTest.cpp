/*
 * Checks how FontMenu::items() turns the web font catalogue and a list of installed families into
 * menu items, and how fill() carries them into a PopUpButton. The fixture prepares a shuffled
 * catalogue, the expected order of names and a small made-up set of installed families. One test
 * compares the order and choice of titles under the switches, the other the face and colour of
 * single items.
 */
#include "editions/RuntimeState.h"
#include "editor/controls/PopUpButton.h"
#include "editor/inspector/FontMenu.h"
#include "model/datacentre/DataCentre.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

QStringList titles(const QList<FontMenu::Item> &items)
{
    QStringList result;
    for (const FontMenu::Item &item : items)
        result << item.font.fontName;
    return result;
}

class FontMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataCentre::prepCustomFont();
        // The catalogue out of order: the menu sorts it itself.
        webFonts = gWebFontCatalogue;
        std::reverse(webFonts.begin(), webFonts.end());
        // The names are taken from the catalogue in its own order, not from the reversed copy, and
        // so serve as the expected order.
        for (const CustomFont &font : std::as_const(gWebFontCatalogue))
            webNames << font.fontName;
        // Arial and Helvetica are expected right after the web fonts, whether installed or not.
        named = webNames + QStringList{"Arial", "Helvetica"};
    }

    QList<CustomFont> webFonts;
    QStringList webNames;
    QStringList named;
    // Installed: one like a web font, one differing from a web font in case
    // only, Arial, and two of their own.
    const QStringList installed{"DejaVu Sans", "Lato", "lato", "Arial", "Zeta Sans"};
};

} // namespace

TEST_F(FontMenuTest, ListsWebFontsThenInstalledFamiliesAsTheSwitchesSay)
{
    // Guards the comparisons below, which would prove little with an empty catalogue.
    ASSERT_EQ(webNames.size(), 49);
    struct Case {
        bool omitWebFonts;
        int fontSelectorOption;
        QStringList expected;
    };
    // What is left of the installed families once those already named are taken out. "Lato" and
    // "Arial" go, while "lato" stays because names are compared with regard to case.
    const QStringList ownFamilies{"DejaVu Sans", "lato", "Zeta Sans"};
    // Omitting the web fonts drops Arial and Helvetica with them. Option 0 adds the installed
    // families; 1 and 7 both leave them out.
    const Case cases[] = {
        {false, 0, named + ownFamilies},
        {true, 0, ownFamilies},
        {true, 1, {}},
        {false, 1, named},
        {false, 7, named},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.omitWebFonts << " " << c.fontSelectorOption);
        EXPECT_EQ(titles(FontMenu::items(webFonts, installed, c.omitWebFonts, c.fontSelectorOption, false)),
                  c.expected);
    }
    // Sorted without regard to case: "Poiret One" before "PT Mono".
    EXPECT_LT(webNames.indexOf("Poiret One"), webNames.indexOf("PT Mono"));
}

TEST_F(FontMenuTest, WebFontsAreDrawnInTheirFaceInBlackWhereTheFaceExists)
{
    const QList<FontMenu::Item> plain = FontMenu::items(webFonts, installed, false, 0, false);
    const QList<FontMenu::Item> preview = FontMenu::items(webFonts, installed, false, 0, true);
    struct Case {
        const char *family;
        bool ownFace, black, ownFaceWhenPreviewing;
    };
    // Named fonts have their own face and black only when installed, so Lato does and Actor does
    // not. Other installed families get their face in the preview alone, and never black.
    const Case cases[] = {
        {"Lato", true, true, true},     {"Actor", false, false, false}, {"Arial", true, true, true},
        {"Helvetica", false, false, false}, {"Zeta Sans", false, false, true}, {"lato", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        // The index found in the plain list is used for the preview list too, so both must have
        // the same order.
        const int index = int(titles(plain).indexOf(c.family));
        ASSERT_GE(index, 0);
        EXPECT_EQ(plain.at(index).ownFace, c.ownFace);
        EXPECT_EQ(plain.at(index).black, c.black);
        EXPECT_EQ(preview.at(index).ownFace, c.ownFaceWhenPreviewing);
        EXPECT_EQ(preview.at(index).black, c.black);
        // This depends on the name alone: Helvetica counts as a custom font although it is not
        // installed here.
        EXPECT_EQ(plain.at(index).font.isCustomFont, named.contains(c.family));
    }
    const FontMenu::Item lato = plain.at(titles(plain).indexOf("Lato"));
    EXPECT_EQ(lato.font.sourceCodeName, "Lato:300");
    const FontMenu::Item arial = plain.at(titles(plain).indexOf("Arial"));
    EXPECT_EQ(arial.font.sourceCodeName, "Arial");

    PopUpButton popUp;
    FontMenu::fill(popUp, plain);
    // The pop-up replaces an item when an equal title is added, so equal counts show that no title
    // was lost and that "Lato" and "lato" remain two items.
    ASSERT_EQ(popUp.count(), plain.size());
    const int latoIndex = popUp.indexOfItemWithTitle("Lato");
    const QFont face = popUp.itemData(latoIndex, Qt::FontRole).value<QFont>();
    EXPECT_EQ(face.family(), "Lato");
    EXPECT_EQ(face.pixelSize(), FontMenu::ItemFontSize);
    EXPECT_EQ(popUp.itemData(latoIndex, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    const int zetaIndex = popUp.indexOfItemWithTitle("Zeta Sans");
    // An item without a face of its own sets no font or colour at all, rather than a default one.
    EXPECT_FALSE(popUp.itemData(zetaIndex, Qt::FontRole).isValid());
    EXPECT_FALSE(popUp.itemData(zetaIndex, Qt::ForegroundRole).isValid());
}
