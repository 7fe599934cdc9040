/*
 * Sends palette codes through PaletteRouter to factories that record their calls, and checks which
 * calls come out, in which order and with which values. route() empties the recorder, sends one
 * code and turns what was recorded into lines of text through describe(); tests that need more
 * look into the recorded calls themselves. What a test wants the factories to answer, such as the
 * section cell, is set on the fixture before route() runs. Date texts are asked of the router
 * directly with a given time, because route() uses the current one.
 */
#include "RecordingDropFactories.h"

#include "canvas/factories/PaletteRouter.h"
#include "canvas/factories/PaletteRoutes.h"
#include "canvas/factories/SnippetSamples.h"
#include "editions/EditionSettings.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The fractions show what becomes of the point: text boxes keep (120.6, 40.4), while snippets are
// expected at (120, 40). Rounding x would give 121, so the snippet rows tell cutting off from
// rounding.
const QPointF kDropPoint(120.6, 40.4);
// The section title row expects a box as wide as this canvas, 1200, and the label row three
// quarters of each side, 900 by 675. A change here changes their expected lines.
const QSizeF kCanvas(1200, 900);

// Ten significant digits hide the noise of binary fractions, so 40.4 - 100 reads -59.6, and the g
// format drops trailing zeros, so a width of 100 reads 100.
QString number(double value) { return QString::number(value, 'g', 10); }
QString point(const QPointF &p) { return QStringLiteral("(%1, %2)").arg(number(p.x()), number(p.y())); }

// A recorded call in a line of text, so that expectations read like the
// table they check.
QString describe(const RecordedCall &call)
{
    // The box's text is left out of the line; it has a test of its own, and the text of a stamp
    // would change with the clock.
    if (call.factory == QLatin1String("addTextBox")) {
        const TextBoxArguments &b = call.textBox;
        // Each arg call fills the lowest numbers still open: the first takes %1 to %9, the second
        // goes on at %10. A value added in the middle therefore means renumbering the markers and
        // moving the arguments in step. %14%15 stand together because the full width part brings
        // its own leading space or is empty.
        return QStringLiteral("box %1 %2x%3 %4 %5 %6 on %7 radius %8 alpha %9 border %10 %11 %12 %13 %14%15 group %16")
            .arg(point(b.frame.topLeft()), number(b.frame.width()), number(b.frame.height()), b.fontFamily,
                 number(b.fontSize), b.textColor, b.backgroundColor, QString::number(b.cornerRadius),
                 QString::number(b.opacity))
            .arg(b.borderStyle, QString::number(b.borderWidth), b.borderColor, b.alignment, b.textType,
                 b.fullWidth ? QStringLiteral(" full") : QString(), QString::number(b.groupNumber));
    }
    if (call.factory == QLatin1String("addTrueLine")) {
        const LineArguments &l = call.line;
        // The two arrow flags are printed side by side, begin first, so 01 is a line with an arrow
        // at its end only.
        return QStringLiteral("line %1-%2 %3 %4 %5 arrows %6%7 group %8")
            .arg(point(l.begin), point(l.end), l.color, l.style, QString::number(l.width))
            .arg(int(l.beginArrow))
            .arg(int(l.endArrow))
            .arg(l.groupNumber);
    }
    // Zoom bubbles and plain shapes reach the same factory; the flag tells them apart, 1 for
    // quib_zoom_bubble_star and 0 for quib_shape_star.
    if (call.factory == QLatin1String("addZoomBubbleTextbox_drag"))
        return QStringLiteral("bubble %1 radius %2 %3 flag %4")
            .arg(point(call.point))
            .arg(call.number)
            .arg(call.text)
            .arg(call.flag);
    // The recorded text is the palette code itself, so the line's colour and style do not show
    // here.
    if (call.factory == QLatin1String("addPaletteLine"))
        return QStringLiteral("addPaletteLine %1 at %2").arg(call.text, point(call.point));
    if (call.factory == QLatin1String("addSnippet_drag"))
        return QStringLiteral("snippet %1 %2x%3").arg(point(call.frame.topLeft()), number(call.frame.width()),
                                                      number(call.frame.height()));
    // The list holds the parts and the number tells how many there are, so quib_section10_2 reads
    // 10,2 of 2.
    if (call.factory == QLatin1String("addSection") || call.factory == QLatin1String("addTable_Responsive"))
        return QStringLiteral("%1 %2 of %3 at %4")
            .arg(call.factory, call.list.join(','), QString::number(call.number), point(call.point));
    if (call.factory == QLatin1String("addSectionTemplate"))
        return QStringLiteral("addSectionTemplate %1 at %2").arg(call.number).arg(point(call.point));
    // Calls recorded without a point show by name alone, as alertMoreBuyButtonStyles does. A point
    // of exactly (0, 0) is null as well, so a drop there would read the same.
    return call.factory + (call.point.isNull() ? QString() : QStringLiteral(" at ") + point(call.point));
}

// googletest builds a new fixture for each test, so recorded calls and the answers set on the
// factories do not pass from one test to the next. Within a test, whatever route() does not reset
// stays as it was.
class PaletteRouterTest : public ::testing::Test {
protected:
    // Returns the calls of this code alone, one line per call in the order they were made. A code
    // that the router refuses fails the test here, so refusals have to be checked without this
    // helper.
    QStringList route(const QString &code, double zoom = 1, QPointF at = kDropPoint)
    {
        factories.calls.clear();
        // Set anew each time, so rows with a grouped box and line can expect group 7 wherever they
        // stand in their table.
        factories.nextGroupNumber = 7;
        const PaletteDrop drop{at, zoom, kCanvas, QDateTime::currentDateTime()};
        // A failure here does not stop the test: the message names the code, and the calls
        // recorded so far are still returned.
        EXPECT_TRUE(PaletteRouter(factories).route(code, drop)) << code.toStdString();
        QStringList lines;
        for (const RecordedCall &call : factories.calls)
            lines << describe(call);
        return lines;
    }

    RecordingDropFactories factories;
};

// The palette's codes grouped by the factory they reach, written out here
// apart from the table, so that a code misspelt there is missed here.
QList<std::pair<QString, QStringList>> codesByFactories()
{
    // The first of each pair is the expected factoryNames() joined by commas, so it fixes the
    // order of the calls too: a bubble code must make its box before its line.
    QList<std::pair<QString, QStringList>> groups;
    const QStringList colors = {"red", "yellow", "blue", "green", "black"};
    const QStringList shapes = {"star",     "star2",    "star4",    "star4b",    "star10",
                                "star25",   "octagon",  "triangle", "triangle2", "pyramid",
                                "polygon5", "polygon6", "polygon7", "polygon10", "polygon12"};
    QStringList boxes = {"quib_textbox", "quib_bulletedlist", "quib_numberedlist", "quib_textbox_title",
                         "quib_textbox_subtitle", "quib_textbox_section_title", "quib_textbox_section_subtitle",
                         "quib_textbox_body", "quib_textbox_footnote", "quib_textbox_title_kestrane",
                         "quib_textbox_subtitle_kestrane", "quib_textbox_body_kestrane",
                         "quib_textbox_footnote_kestrane", "quib_textbox_label", "quib_markup_watermark",
                         "quib_pagenumber", "quib_personaltag_firstname", "quib_personaltag_lastname",
                         "quib_markup_datestamp", "quib_markup_timestamp", "quib_bulletedlist_html",
                         "quib_numberedlist_html", "quib_textbox_body_kestrane_rich", "quib_video_responsive",
                         "quib_buynowbutton_responsive", "quib_responsive_button", "quib_markup_approved",
                         "quib_markup_error", "quib_markup_info", "quib_markup_warning", "quib_square",
                         "quib_square_rounded", "quib_rectangle", "quib_rectangle_rounded", "quib_circle",
                         "quib_markup_blackout", "quib_markup_blackout_circle", "quib_markup_dim",
                         "quib_markup_dim_circle", "quib_markup_whiten", "quib_markup_whiten_circle"};
    QStringList bubbles;
    // Each colour gives three box codes and one bubble code. With the 41 codes written out above
    // and the nine number tags below, that makes 65 boxes and five bubbles.
    for (const QString &color : colors) {
        boxes << "quib_textbox_" + color << "quib_square_markup_" + color + "_dashed"
              << "quib_circle_markup_" + color + "_dashed";
        bubbles << "quib_circle_markup_" + color + "_bubble";
    }
    for (int digit = 1; digit <= 9; ++digit)
        boxes << QStringLiteral("quib_numbertag_%1").arg(digit);
    QStringList zoomBubbles = {"quib_zoom_bubble", "quib_zoom_bubble_circle"};
    // Each shape gives a bubble code and a plain one, 30 from the 15 shapes, and 32 with the two
    // codes above.
    for (const QString &shape : shapes)
        zoomBubbles << "quib_zoom_bubble_" + shape << "quib_shape_" + shape;

    groups << std::pair{QStringLiteral("addTextBox"), boxes};
    groups << std::pair{QStringLiteral("addTextBox,addTrueLine"), bubbles};
    groups << std::pair{QStringLiteral("addZoomBubbleTextbox_drag"), zoomBubbles};
    groups << std::pair{QStringLiteral("addPaletteLine"),
                        QStringList{"quib_line_solid_section", "quib_line_solid", "quib_line_dotted",
                                    "quib_line_dashed", "quib_line_solid_start_arrow",
                                    "quib_line_solid_red_start_arrow", "quib_line_dashed_start_arrow",
                                    "quib_line_dashed_red_start_arrow", "quib_line_solid_end_arrow",
                                    "quib_line_solid_both_arrows"}};
    groups << std::pair{QStringLiteral("addSnippet_drag"), QStringList{"quib_htmlsnippet", "quib_video"}};
    groups << std::pair{QStringLiteral("addSnippet_drag,alertMoreBuyButtonStyles"), QStringList{"quib_buynowbutton"}};
    groups << std::pair{QStringLiteral("addSection"),
                        QStringList{"quib_section1", "quib_section2", "quib_section3", "quib_section4",
                                    "quib_section6", "quib_section12", "quib_section4_8", "quib_section8_4",
                                    "quib_section10_2", "quib_section2_10"}};
    groups << std::pair{QStringLiteral("addSectionTemplate"), QStringList{"quib_webstore_section"}};
    groups << std::pair{QStringLiteral("addTable_Responsive"),
                        QStringList{"quib_table1x2", "quib_table1x3", "quib_table1x4", "quib_table1x6",
                                    "quib_table1_2", "quib_table1_3", "quib_table1_5", "quib_table5_1",
                                    "quib_table2_3", "quib_table3_2", "quib_table3_1", "quib_table2_1"}};
    // No section cell is set when these are routed, so the pattern goes to the page and the video
    // stops after looking for a cell. The outcomes with a cell are checked in the background test
    // below.
    groups << std::pair{QStringLiteral("grabOverLappingSectionCell,newBackground"),
                        QStringList{"quib_backgroundpattern"}};
    groups << std::pair{QStringLiteral("grabOverLappingSectionCell"), QStringList{"quib_backgroundpattern_video"}};
    // Each of these codes has a factory to itself, so a plain pair is enough and the loop below
    // turns it into a group of one.
    const std::pair<const char *, const char *> points[] = {
        {"quib_dropdownmenu", "addDropdownmenu"},
        {"quib_navbar_centered", "addNavbar_centered"},
        {"quib_navbar", "addNavbar"},
        {"quib_navbar_fixed", "addNavbar_Fixed"},
        {"quib_navbar_fixed_centered", "addNavbar_Fixed_Centered"},
        {"quib_collapsible_text_panel", "addCollapsibleTextPanel"},
        {"quib_collapsible_image_panel", "addCollapsibleImagePanel"},
        {"quib_text_carousel", "addTextCarousel"},
        {"quib_photo_hover_caption", "addPhoto_Hover_Caption"},
        {"quib_link", "addQuibLink_drag"},
        {"quib_photo", "addNewImage_drag"},
        {"quib_pdf", "addNewPDF_drag"},
        {"quib_textfield", "addTextField_drag"},
        {"quib_paragraph", "addParagraph_drag"},
        {"quib_multiplechoice", "addMultipleChoice_drag"},
        {"quib_checkboxes", "addCheckboxes_drag"},
        {"quib_submitbutton", "addSubmitButton_drag"},
        {"quib_botchecker", "addBotCheckerTextField_drag"},
        {"quib_emailtextfield", "addEmailTextField_drag"},
        {"quib_table", "addTable_drag"},
        {"quib_table_of_contents", "addTableOfContents"},
        {"quib_table_multiColumnWidth", "addTable_multiColumnWidth_drag"},
        {"quib_tear_off_tab_1", "addTable_Strip"},
        {"quib_tear_off_tab_2", "addTable_Strip2"},
        {"quib_slideshow", "addSlideshow_drag"},
        {"quib_gallery", "addImageGallery_drag"},
        {"quib_enlargeable_photo", "addEnlargeablePhoto_drag"},
        {"quib_individual", "addIndividual_drag"},
        {"quib_personaltag_fulladdress", "addFullAddress_drag"},
    };
    for (const auto &[code, factory] : points)
        groups << std::pair{QString(factory), QStringList{code}};
    return groups;
}

TEST_F(PaletteRouterTest, EveryCodeReachesItsFactoriesAndNothingElseIsACode)
{
    int codes = 0;
    for (const auto &[expected, group] : codesByFactories()) {
        for (const QString &code : group) {
            route(code);
            EXPECT_EQ(factories.factoryNames().join(','), expected) << code.toStdString();
            ++codes;
        }
    }
    // Every listed code has just been routed, so as long as the list names none twice, equal
    // counts leave no room for a table row that the list lacks. A new palette code needs its row,
    // its entry in the list and both numbers raised.
    EXPECT_EQ(codes, 169);
    EXPECT_EQ(PaletteRoutes::table().size(), 169);

    // Near misses as well as strangers: quib_section is only the start of real codes, and
    // quib_textbox followed by a space shows that a code must match exactly, without trimming.
    const QStringList noCodes = {"quib_brother", "quib_father", "quib_mother", "quib_sibling", "quib_sister",
                                 "quib_section",  "quib_textbox ", "DragAndDrop/index", "/home/me/photo.png", ""};
    for (const QString &item : noCodes) {
        // The recorder still holds the calls of the last code routed above. route(), which would
        // clear them, cannot be used because it expects success.
        factories.calls.clear();
        EXPECT_FALSE(PaletteRouter(factories).route(item, {kDropPoint, 1, kCanvas, {}})) << item.toStdString();
        EXPECT_TRUE(factories.calls.isEmpty()) << item.toStdString();
    }
}

// The values rows pass, at the zoom factors where they differ.
TEST_F(PaletteRouterTest, RowsPassTheirValuesScaledByTheZoomWhereTheyAreGivenPerZoom)
{
    // The tail shared by the plain square and circle rows, whose solid border has width 0.
    // Ungrouped boxes carry -99, while a bubble's box and line share the number set in route().
    const QString grey = "border solid 0 555555 left Text group -99";
    struct Case {
        const char *code;
        // Sizes are divided by the zoom: the 100 by 100 square is 50 by 50 at zoom 2 and 200 by
        // 200 at zoom 0.5, its font going from 20 to 10 and 40. Zoom 0 counts as 1. The drop point
        // itself is not scaled.
        double zoom;
        // A bubble expects two entries. Its line starts in the middle of the box's top edge, 120.6
        // + 50 = 170.6 at zoom 1 and 120.6 + 25 = 145.6 at zoom 2. It ends 250 further right at
        // zoom 1 and 125 at zoom 2, but 100 higher in both, at 40.4 - 100 = -59.6.
        QStringList calls;
    };
    // Circles have a radius equal to their side, as 50 on a 50 by 50 box. The green dashed border
    // at zoom 4 would be 2 / 4 = 0.5 and is raised to 1; the red square's at 0.5 is 2 / 0.5 = 4.
    // The section title ignores the drop's x and starts at 0. Section parts add up to 12, as in
    // 10,2, while quib_table2_3 splits 10 into 4 and 6, in the ratio of 2 to 3.
    const Case cases[] = {
        {"quib_square", 1, {"box (120.6, 40.4) 100x100 Helvetica Neue 20 555555 on CLEAR0 radius 0 alpha 1 " + grey}},
        {"quib_square", 2, {"box (120.6, 40.4) 50x50 Helvetica Neue 10 555555 on CLEAR0 radius 0 alpha 1 " + grey}},
        {"quib_square", 0.5, {"box (120.6, 40.4) 200x200 Helvetica Neue 40 555555 on CLEAR0 radius 0 alpha 1 " + grey}},
        // A zoom of 0 would divide by zero.
        {"quib_square", 0, {"box (120.6, 40.4) 100x100 Helvetica Neue 20 555555 on CLEAR0 radius 0 alpha 1 " + grey}},
        {"quib_square_rounded", 2,
         {"box (120.6, 40.4) 50x50 Helvetica Neue 10 555555 on CLEAR0 radius 10 alpha 1 " + grey}},
        {"quib_circle", 2, {"box (120.6, 40.4) 50x50 Helvetica Neue 10 555555 on CLEAR0 radius 50 alpha 1 " + grey}},
        {"quib_markup_dim", 1, {"box (120.6, 40.4) 200x100 Helvetica Neue 40 FFFFFF on 000000 radius 0 alpha 0.5 "
                                "border none 0 000000 left Text group -99"}},
        {"quib_markup_whiten", 1, {"box (120.6, 40.4) 200x100 Helvetica Neue 40 000000 on FFFFFF radius 0 alpha 0.5 "
                                   "border none 0 000000 left Text group -99"}},
        {"quib_markup_blackout_circle", 0.5, {"box (120.6, 40.4) 200x200 Helvetica Neue 80 FFFFFF on 000000 radius "
                                              "200 alpha 1 border none 0 000000 left Text group -99"}},
        // Dashed borders are 2/z wide, at least 1; the red square alone is
        // twice as wide.
        {"quib_square_markup_red_dashed", 0.5, {"box (120.6, 40.4) 400x200 Helvetica Neue 40 555555 on CLEAR0 radius "
                                                "0 alpha 1 border dashed 4 EE0000 left Text group -99"}},
        {"quib_square_markup_green_dashed", 4, {"box (120.6, 40.4) 25x25 Helvetica Neue 5 555555 on CLEAR0 radius 0 "
                                                "alpha 1 border dashed 1 00CD00 left Text group -99"}},
        {"quib_circle_markup_blue_bubble", 1,
         {"box (120.6, 40.4) 100x100 Helvetica Neue 20 555555 on CLEAR0 radius 100 alpha 1 border dashed 2 00B2EE "
          "left Text group 7",
          "line (170.6, 40.4)-(420.6, -59.6) 00B2EE dashed 2 arrows 01 group 7"}},
        {"quib_circle_markup_black_bubble", 2,
         {"box (120.6, 40.4) 50x50 Helvetica Neue 10 555555 on CLEAR0 radius 50 alpha 1 border dashed 1 000000 left "
          "Text group 7",
          "line (145.6, 40.4)-(270.6, -59.6) 000000 dashed 1 arrows 01 group 7"}},
        {"quib_bulletedlist", 2, {"box (120.6, 40.4) 150x75 Helvetica Neue 12 555555 on CLEAR0 radius 0 alpha 1 "
                                  "border none 0 000000 left Text group -99"}},
        {"quib_markup_watermark", 1, {"box (120.6, 40.4) 325x70 Helvetica Neue 40 555555 on CLEAR0 radius 0 alpha 0.4 "
                                      "border none 0 000000 left Text group -99"}},
        {"quib_textbox_yellow", 2, {"box (120.6, 40.4) 300x150 Helvetica Neue 20 FFC125 on CLEAR0 radius 0 alpha 1 "
                                    "border none 0 000000 left Text group -99"}},
        {"quib_textbox_section_title", 2, {"box (0, 40.4) 1200x80 Helvetica Neue 60 FFFFFF on 555555 radius 0 alpha 1 "
                                           "border none 0 000000 left Text group -99"}},
        {"quib_textbox_label", 1, {"box (120.6, 40.4) 900x675 Helvetica Neue 60 555555 on CLEAR0 radius 0 alpha 1 "
                                   "border none 0 000000 left Text group -99"}},
        {"quib_numbertag_7", 1, {"box (120.6, 40.4) 40x50 Arial Black 30 FFFFFF on 4F94CD radius 5 alpha 1 border "
                                 "none 0 000000 left Text group -99"}},
        {"quib_markup_datestamp", 1, {"box (120.6, 40.4) 270x50 Helvetica Neue 30 555555 on CLEAR0 radius 15 alpha 1 "
                                      "border none 0 000000 left Text group -99"}},
        {"quib_textbox_footnote_kestrane", 1, {"box (120.6, 40.4) 400x75 Actor 10 555555 on CLEAR0 radius 0 alpha 1 "
                                               "border none 0 000000 left Text group -99"}},
        {"quib_responsive_button", 1, {"box (120.6, 40.4) 240x50 Josefin Sans 25 FFFFFF on 33A1C9 radius 4 alpha 1 "
                                       "border none 0 000000 center HTMLSnippet full group -99"}},
        {"quib_markup_warning", 1, {"box (120.6, 40.4) 240x50 Helvetica Neue 25 FFFFFF on FFC125 radius 10 alpha 1 "
                                    "border none 0 000000 center HTMLSnippet full group -99"}},
        {"quib_textbox_body_kestrane_rich", 1, {"box (120.6, 40.4) 350x100 Lato 15 555555 on CLEAR0 radius 0 alpha 1 "
                                                "border none 0 000000 left HTMLSnippet group -99"}},
        // The palette's lines keep their values with the line factory.
        {"quib_line_dashed_red_start_arrow", 2, {"addPaletteLine quib_line_dashed_red_start_arrow at (120.6, 40.4)"}},
        {"quib_zoom_bubble", 2, {"bubble (120.6, 40.4) radius 0 rectangle flag 1"}},
        {"quib_zoom_bubble_star", 1, {"bubble (120.6, 40.4) radius 1000 star flag 1"}},
        {"quib_shape_star", 1, {"bubble (120.6, 40.4) radius 1000 star flag 0"}},
        {"quib_htmlsnippet", 2, {"snippet (120, 40) 250x100"}},
        {"quib_video", 1, {"snippet (120, 40) 640x480"}},
        {"quib_buynowbutton", 1, {"snippet (120, 40) 700x200", "alertMoreBuyButtonStyles"}},
        {"quib_section6", 1, {"addSection 2,2,2,2,2,2 of 6 at (120.6, 40.4)"}},
        {"quib_section10_2", 1, {"addSection 10,2 of 2 at (120.6, 40.4)"}},
        {"quib_table2_3", 1, {"addTable_Responsive 4,6 of 2 at (120.6, 40.4)"}},
        {"quib_table1x4", 1, {"addTable_Responsive 3,3,3,3 of 4 at (120.6, 40.4)"}},
        {"quib_webstore_section", 1, {"addSectionTemplate 4 at (120.6, 40.4)"}},
        {"quib_gallery", 2, {"addImageGallery_drag at (120.6, 40.4)"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(route(c.code, c.zoom).join('\n').toStdString(), c.calls.join('\n').toStdString())
            << c.code << " at zoom " << c.zoom;
}

TEST_F(PaletteRouterTest, TextsOfRowsAreTheirPlaceholdersAndReadyMadeFragments)
{
    // The match is exact to the space: quib_textbox_title has two spaces before Double, its
    // kestrane counterpart only one. The two video codes take embeds of different proportions, 16
    // by 9 in the responsive box and 4 by 3 in the snippet.
    const std::pair<const char *, QString> cases[] = {
        {"quib_textbox", "New text box"},
        {"quib_textbox_title", "Placeholder text for title.  Double click me to edit."},
        {"quib_textbox_title_kestrane", "Placeholder text for title. Double click me to edit."},
        {"quib_bulletedlist", QString::fromUtf8("• Item number 1\n• Item number 2\n• Item number 3")},
        {"quib_pagenumber", "Page [PAGE_NUMBER]"},
        {"quib_personaltag_lastname", "[LAST_NAME]"},
        {"quib_square", " "},
        {"quib_numberedlist_html", "<ol>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth "
                                   "item\n<li>More...\n</ol>"},
        {"quib_video_responsive", SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::SixteenByNine)},
        {"quib_buynowbutton_responsive", SnippetSamples::buyButtonForm()},
        {"quib_textbox_body_kestrane_rich", SnippetSamples::richTextSample()},
        {"quib_video", SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::FourByThree)},
        {"quib_htmlsnippet", "<b>Enter HTML code here</b>"},
    };
    for (const auto &[code, text] : cases) {
        route(code);
        // first() needs a list that is not empty, so an empty one ends the test here.
        ASSERT_FALSE(factories.calls.isEmpty()) << code;
        // A reference into the recorder, good only until the next route() clears it.
        const RecordedCall &call = factories.calls.first();
        // Snippets and boxes keep their text in different places of the recorded call.
        EXPECT_EQ(call.factory == "addSnippet_drag" ? call.text : call.textBox.text, text) << code;
    }
}

// Stamps are in the calendar year: on the 30th of December 2024 the
// week-based year is already 2025.
TEST_F(PaletteRouterTest, DateStampsUseTheCalendarYear)
{
    // A default-built QLocale is the current default. It is kept because setDefault acts on the
    // whole process and would reach later tests.
    const QLocale previous;
    // The month and day names expected below are English, whatever the machine's own locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // An afternoon time tells the two clock forms apart: the time stamp expects 13:05, the dated
    // body 1:05.
    const QDateTime now(QDate(2024, 12, 30), QTime(13, 5));
    // Taken before the flag is raised, so the body comes back as it was given; the same call
    // afterwards puts the date on a line of its own above it.
    const QString body = PaletteRouter::text(RouteText::DatedBody, u"Body", now);
    const QString date = PaletteRouter::text(RouteText::DateStamp, {}, now);
    const QString time = PaletteRouter::text(RouteText::TimeStamp, {}, now);
    gDateStampNewText = true;
    const QString datedBody = PaletteRouter::text(RouteText::DatedBody, u"Body", now);
    QLocale::setDefault(previous);

    EXPECT_EQ(date, "Dec 30 2024");
    EXPECT_EQ(time, "Dec 30 2024 13:05 PM");
    EXPECT_EQ(body, "Body");
    EXPECT_EQ(datedBody, "Dec 30 2024,  Monday 1:05 PM\nBody");
}

TEST_F(PaletteRouterTest, ResponsiveRowsTakeTheirPlaceInTheSectionCellUnderTheDropPoint)
{
    // The drop point lies in this cell, and the placement equals neither the cell nor a frame that
    // starts at the drop point. A box found there must have taken the place that the sections
    // answered instead of its own.
    factories.sectionsFake.cell = QRectF(100, 0, 400, 300);
    factories.sectionsFake.placement = QRectF(102, 42, 396, 146);
    // Where the HTML list goes when it does not enter a cell: its own size, 350 by 150, at the
    // drop point.
    const QRectF atDrop(kDropPoint, QSizeF(350, 150));
    struct Case {
        const char *code;
        bool responsive;
        QRectF frame;
        // How many entries shiftedRects must hold after the route. Taking the cell's place and
        // shifting are separate: the kestrane subtitle does the first without the second.
        int shifts;
    };
    // quib_textbox stays at the drop point even in responsive mode with a cell under it, while the
    // HTML list and the kestrane subtitle move into the cell only when the mode is on.
    const Case cases[] = {
        {"quib_bulletedlist_html", true, QRectF(102, 42, 396, 146), 1},
        {"quib_markup_info", true, QRectF(102, 42, 396, 146), 1},
        {"quib_textbox_subtitle_kestrane", true, QRectF(102, 42, 396, 146), 0},
        {"quib_textbox_subtitle_kestrane", false, QRectF(kDropPoint, QSizeF(800, 150)), 0},
        {"quib_bulletedlist_html", false, atDrop, 0},
        {"quib_textbox", true, QRectF(kDropPoint, QSizeF(300, 150)), 0},
    };
    for (const Case &c : cases) {
        // Set for each row, because the same code is tried in both modes.
        gResponsiveLayoutMode = c.responsive;
        // route() empties only the recorded calls, so without this the shifts of earlier rows
        // would be counted again.
        factories.sectionsFake.shiftedRects.clear();
        route(c.code);
        ASSERT_EQ(factories.calls.size(), 1) << c.code;
        EXPECT_EQ(factories.calls.first().textBox.frame, c.frame) << c.code << " responsive " << c.responsive;
        EXPECT_EQ(factories.sectionsFake.shiftedRects.size(), c.shifts) << c.code << " responsive " << c.responsive;
    }
}

TEST_F(PaletteRouterTest, BackgroundCodesWorkOnTheSectionCellUnderTheDropPointOrThePage)
{
    struct Case {
        const char *code;
        // No value means that no section cell lies under the drop point.
        std::optional<QRectF> cell;
        QString calls;
    };
    // Without a cell the pattern falls back to a new page background, but the video does nothing
    // after the lookup. route() still expects success for it, so a code counts as handled even
    // when it changes nothing.
    const Case cases[] = {
        {"quib_backgroundpattern", std::nullopt, "grabOverLappingSectionCell,newBackground"},
        {"quib_backgroundpattern", QRectF(0, 0, 300, 200), "grabOverLappingSectionCell,addSectionBackgroundImage"},
        {"quib_backgroundpattern_video", std::nullopt, "grabOverLappingSectionCell"},
        {"quib_backgroundpattern_video", QRectF(0, 0, 300, 200),
         "grabOverLappingSectionCell,launchVideoBackgroundWindowController"},
    };
    for (const Case &c : cases) {
        // Must be set before routing, since the cell is asked for during the call; route() leaves
        // it as it is.
        factories.sectionCell = c.cell;
        route(c.code);
        EXPECT_EQ(factories.factoryNames().join(','), c.calls) << c.code;
    }
}

} // namespace
