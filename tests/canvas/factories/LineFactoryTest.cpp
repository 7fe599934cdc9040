/*
 * Makes lines in the three ways LineFactory offers, from full arguments, from the menu and from a
 * palette code, and checks their points, width, colour, style and arrow heads. A fake canvas
 * supplies the visible origin, the zoom and the section cell, which the tests set before calling
 * the factory because it works from them. The last test switches arrow heads on existing lines and
 * follows the change through undo and redo.
 */
#include "FactoryCanvasFake.h"
#include "ReadBack.h"

#include "canvas/factories/LineFactory.h"

#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class LineFactoryTest : public ::testing::Test {
protected:
    // gResponsiveLayoutMode is a global that one of the tests turns on, so it is put back here for
    // the tests that follow.
    void TearDown() override { resetEditionSettings(); }
    SKTLine *topLine() const { return qobject_cast<SKTLine *>(canvas.topmost()); }

    FactoryCanvasFake canvas;
};

TEST_F(LineFactoryTest, ALineIsStoredKeyByKey)
{
    LineArguments arguments;
    arguments.begin = {10.5, 20};
    arguments.end = {110, 20};
    arguments.color = "9E0018";
    arguments.style = "dashed";
    arguments.width = 4;
    arguments.endArrow = true;
    arguments.groupNumber = 3;
    // The stored form mixes types: the width stays a number, while flags, group number and opacity
    // are strings, the opacity with six decimals. Points keep their fraction, as 10.5 shows, and
    // the colour is held twice, archived and as hex text. Maps are compared as a whole, so an
    // extra key fails as surely as a missing one.
    const QVariantMap golden{
        {"beginPoint", "{10.5, 20}"},
        {"endPoint", "{110, 20}"},
        {"opacity", "1.000000"},
        {"borderWidth", 4},
        {"slideShowNumber", "-99"},
        {"groupNumber", "3"},
        {"borderColor", ColorArchive::archive(QColor(0x9E, 0x00, 0x18))},
        {"borderHexColorString", "9E0018"},
        {"borderStyle", "dashed"},
        {"drawBeginArrow", "0"},
        {"drawEndArrow", "1"},
    };
    EXPECT_EQ(LineFactory::lineProperties(arguments), golden);

    gResponsiveLayoutMode = true;
    // The cell covers the whole line, so a factory that did place lines in sections would find one
    // here, and the empty list of applied points means something.
    canvas.sectionsFake.cell = QRectF(0, 0, 1000, 1000);
    SKTLine *line = LineFactory(canvas).addTrueLine(arguments);
    ASSERT_EQ(line, canvas.topmost());
    expectReadsBack(*line, golden);
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty()) << "lines are placed in no section";
}

TEST_F(LineFactoryTest, MenuLinesRunFromWhereMenuCommandsInsert)
{
    // Fractions that would show up in the result: the start is expected at 100 and not at 100.7 or
    // 101, so coordinates are cut down to whole pixels rather than rounded.
    canvas.visibleOrigin = QPointF(0.7, 0.2);
    for (QLatin1String style : {LineFactory::Solid, LineFactory::Dashed, LineFactory::Dotted}) {
        SCOPED_TRACE(QString(style).toStdString());
        SKTLine *line = LineFactory(canvas).addMenuLine(style);
        EXPECT_EQ(line->beginPoint(), QPointF(100, 30));
        EXPECT_EQ(line->endPoint(), QPointF(300, 230));
        EXPECT_TRUE(line->drawBeginArrow());
        EXPECT_FALSE(line->drawEndArrow());
        EXPECT_EQ(line->borderStyle(), QString(style));
        EXPECT_EQ(line->borderWidth(), 10);
        EXPECT_EQ(line->borderHexColorString(), QString("555555"));
        EXPECT_EQ(line->groupNumber(), SKTGraphic::NoMembership);
    }
}

TEST_F(LineFactoryTest, PaletteLinesLookTheSameAtAnyZoom)
{
    struct Case {
        const char *code;
        double zoom;
        QPointF begin;
        QPointF end;
        int width;
        const char *color;
        const char *style;
        bool beginArrow;
        bool endArrow;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Length and width are 200 and 10 divided by the zoom, cut to whole numbers: at zoom 3 that is
    // 66 and 3, so the line ends at 40 + 66 = 106. A zoom of zero, below zero or not a number
    // counts as 1. The section line ignores the drop's x and runs from 0 to 3000.
    const Case cases[] = {
        {"quib_line_solid", 1, {40, 60}, {240, 60}, 10, "555555", "solid", false, false},
        {"quib_line_solid", 2, {40, 60}, {140, 60}, 5, "555555", "solid", false, false},
        {"quib_line_dotted", 3, {40, 60}, {106, 60}, 3, "555555", "dotted", false, false},
        {"quib_line_dashed", 0.5, {40, 60}, {440, 60}, 20, "555555", "dashed", false, false},
        {"quib_line_solid_start_arrow", 0, {40, 60}, {240, 60}, 10, "555555", "solid", true, false},
        {"quib_line_solid_red_start_arrow", -2, {40, 60}, {240, 60}, 10, "9E0018", "solid", true, false},
        {"quib_line_dashed_start_arrow", nan, {40, 60}, {240, 60}, 10, "555555", "dashed", true, false},
        {"quib_line_dashed_red_start_arrow", 1, {40, 60}, {240, 60}, 10, "9E0018", "dashed", true, false},
        {"quib_line_solid_end_arrow", 1, {40, 60}, {240, 60}, 10, "555555", "solid", false, true},
        {"quib_line_solid_both_arrows", 1, {40, 60}, {240, 60}, 10, "555555", "solid", true, true},
        {"quib_line_solid_section", 3, {0, 60}, {3000, 60}, 2, "555555", "solid", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at zoom " << c.zoom);
        canvas.zoom = c.zoom;
        // Dropped between pixels, the line starts at the whole pixel.
        SKTLine *line = LineFactory(canvas).addPaletteLine(c.code, {40.5, 60});
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->beginPoint(), c.begin);
        EXPECT_EQ(line->endPoint(), c.end);
        EXPECT_EQ(line->borderWidth(), c.width);
        EXPECT_EQ(line->borderHexColorString(), QString(c.color));
        EXPECT_EQ(line->borderStyle(), QString(c.style));
        EXPECT_EQ(line->drawBeginArrow(), c.beginArrow);
        EXPECT_EQ(line->drawEndArrow(), c.endArrow);
    }
    // A code that names no known line, be it the bare prefix or another kind of element, answers
    // null and must leave the page as it was.
    const int count = canvas.page.graphicsCount();
    EXPECT_EQ(LineFactory(canvas).addPaletteLine("quib_line", {0, 0}), nullptr);
    EXPECT_EQ(LineFactory(canvas).addPaletteLine("quib_textfield", {0, 0}), nullptr);
    EXPECT_EQ(canvas.page.graphicsCount(), count);
}

TEST_F(LineFactoryTest, ArrowHeadsChangeOnTheSelectedLinesOnlyAndAreUndoable)
{
    LineFactory lines(canvas);
    SKTLine *plain = lines.addPaletteLine("quib_line_solid", {0, 0});
    SKTLine *arrowed = lines.addPaletteLine("quib_line_solid_both_arrows", {0, 50});
    // A text goes into the list along with the lines, to show that setArrow passes over elements
    // that are not lines.
    auto text = std::make_shared<SKTText>();
    canvas.page.insertGraphic(text, 0);
    UndoManager &undo = canvas.page.undoManager();
    // Drops the steps left by the setup, so that the count below measures the arrow changes alone.
    undo.removeAllActions();

    {
        // The group closes at the end of this block, which is why the undo count is checked only
        // after it.
        const UndoGroup group(undo);
        lines.setArrow({plain, arrowed, text.get()}, LineFactory::ArrowEnd::Start, true);
        lines.setArrow({plain, arrowed, text.get()}, LineFactory::ArrowEnd::End, false);
    }
    EXPECT_TRUE(plain->drawBeginArrow());
    EXPECT_FALSE(arrowed->drawEndArrow());
    EXPECT_EQ(undo.count(), 1);

    undo.undo();
    EXPECT_FALSE(plain->drawBeginArrow());
    EXPECT_TRUE(arrowed->drawEndArrow());
    // This line had its start arrow before setArrow turned it on again, so undo must bring back
    // the former value and not simply the opposite of the one that was set.
    EXPECT_TRUE(arrowed->drawBeginArrow());
    undo.redo();
    EXPECT_TRUE(plain->drawBeginArrow());
    EXPECT_FALSE(arrowed->drawEndArrow());
}

} // namespace
