/*
 * Maps palette element codes to rows that describe what to make, so that the routing code needs no
 * branch per code. buildTable fills a hash once, on the first lookup; table() keeps it for the
 * rest of the run and find() hands out pointers into it. Rows hold plain data of several types,
 * one for each way of being carried out, and lengths stay symbolic (points, per zoom, parts of the
 * canvas) until a drop supplies zoom and canvas size. Families of similar codes are made by
 * copying a base row or by small lambdas that fill the shared fields.
 */
#include "PaletteRoutes.h"

#include "ElementCodes.h"
#include "SnippetSamples.h"
#include "SnippetFactory.h"

namespace {

using C = ElementCodes;
using F = DropFactories::PointFactory;
using P = FactoryProperties;
using Placement = SectionPlacement;
using Columns = ColumnsRoute::Factory;

constexpr QLatin1String kRed{"EE0000"};
constexpr QLatin1String kYellow{"FFC125"};
constexpr QLatin1String kBlue{"00B2EE"};
constexpr QLatin1String kGreen{"00CD00"};
constexpr QLatin1String kSectionGrey{"555555"};
constexpr QLatin1String kWhite = P::WhiteHex;
constexpr QLatin1String kBlack = P::BlackHex;

constexpr QLatin1String kActor{"Actor"};
constexpr QLatin1String kArialBlack{"Arial Black"};
constexpr QLatin1String kLato{"Lato"};
constexpr QLatin1String kJosefinSans{"Josefin Sans"};

constexpr QLatin1String kSolid = P::SolidBorder;
constexpr QLatin1String kDashed{"dashed"};
constexpr QLatin1String kCenter{"center"};
constexpr QLatin1String kSnippet = TextTypes::HTMLSnippet;

// These views point at string literals, which last for the whole run, so rows may hold them
// without owning the text.
constexpr QStringView kNewTextBox = u"New text box";
constexpr QStringView kTitle = u"Placeholder text for title.  Double click me to edit.";
constexpr QStringView kSubtitle = u"Placeholder text for subtitle.  Double click me to edit.";
constexpr QStringView kBody = u"Placeholder paragraph body text\n\nLorem ipsum dolor sit amet, consectetur "
                              u"adipiscing elit. Phasellus at tincidunt dolor.\n\nDouble click me to edit.";
constexpr QStringView kFootnote = u"Placeholder text for footnote.\n\nDouble click me to edit.";
constexpr QStringView kOneSpace = u" ";

// This is 2 at zoom 1 and 4 at zoom 0.5. At zoom 4 the 0.5 is raised to 1, so a dashed outline
// does not vanish.
constexpr RouteLength kDashWidth{2, RouteLength::Unit::PerZoomAtLeastOne};
constexpr RouteLength kCanvasWidth{1, RouteLength::Unit::CanvasWidth};

// The colours mark-up codes are named after.
struct MarkupColor {
    QLatin1String name;
    QLatin1String hex;
};
// A new entry here adds four codes: a coloured text box and a dashed square, circle and bubble.
constexpr MarkupColor kMarkupColors[] = {{QLatin1String("red"), kRed},
                                         {QLatin1String("yellow"), kYellow},
                                         {QLatin1String("blue"), kBlue},
                                         {QLatin1String("green"), kGreen},
                                         {QLatin1String("black"), kBlack}};

constexpr int kRoundOutline = 1000;

// The widths in twelfths of n equal columns.
QStringList equalColumns(int n) { return QStringList(n, QString::number(12 / n)); }

// insert replaces a row whose key is already there, so two codes with the same text would silently
// leave just the later row. Apart from that, the order of the inserts does not matter.
QHash<QString, PaletteRoute> buildTable()
{
    QHash<QString, PaletteRoute> t;

    // Sections and structures.
    t.insert(C::Section1, ColumnsRoute{Columns::addSection, equalColumns(1)});
    // Two columns give 12 / 2 = 6, so the widths are 6 and 6. The division is whole, so n must
    // divide 12: 5 would give five columns of 2, which add up to 10.
    t.insert(C::Section2, ColumnsRoute{Columns::addSection, equalColumns(2)});
    t.insert(C::Section3, ColumnsRoute{Columns::addSection, equalColumns(3)});
    t.insert(C::Section4, ColumnsRoute{Columns::addSection, equalColumns(4)});
    t.insert(C::Section6, ColumnsRoute{Columns::addSection, equalColumns(6)});
    t.insert(C::Section12, ColumnsRoute{Columns::addSection, equalColumns(12)});
    // Uneven widths are written out in twelfths: 4 of 12 is a third of the row and 8 is the rest.
    t.insert(C::Section4_8, ColumnsRoute{Columns::addSection, {"4", "8"}});
    t.insert(C::Section8_4, ColumnsRoute{Columns::addSection, {"8", "4"}});
    t.insert(C::Section10_2, ColumnsRoute{Columns::addSection, {"10", "2"}});
    t.insert(C::Section2_10, ColumnsRoute{Columns::addSection, {"2", "10"}});
    t.insert(C::WebstoreSection, SectionTemplateRoute{4});
    // A point row names just the factory. Size, text and look are left to that factory, which is
    // called with the drop point.
    t.insert(C::DropdownMenu, PointRoute{F::addDropdownmenu});
    t.insert(C::NavbarCentered, PointRoute{F::addNavbar_centered});
    t.insert(C::Navbar, PointRoute{F::addNavbar});
    t.insert(C::NavbarFixed, PointRoute{F::addNavbar_Fixed});
    t.insert(C::NavbarFixedCentered, PointRoute{F::addNavbar_Fixed_Centered});
    t.insert(C::CollapsibleTextPanel, PointRoute{F::addCollapsibleTextPanel});
    t.insert(C::CollapsibleImagePanel, PointRoute{F::addCollapsibleImagePanel});
    t.insert(C::TextCarousel, PointRoute{F::addTextCarousel});
    t.insert(C::PhotoHoverCaption, PointRoute{F::addPhoto_Hover_Caption});
    t.insert(C::Link, PointRoute{F::addQuibLink_drag});
    t.insert(C::Photo, PointRoute{F::addNewImage_drag});
    t.insert(C::Pdf, PointRoute{F::addNewPDF_drag});
    t.insert(C::TextField, PointRoute{F::addTextField_drag});
    t.insert(C::Paragraph, PointRoute{F::addParagraph_drag});
    t.insert(C::MultipleChoice, PointRoute{F::addMultipleChoice_drag});
    t.insert(C::Checkboxes, PointRoute{F::addCheckboxes_drag});
    t.insert(C::SubmitButton, PointRoute{F::addSubmitButton_drag});
    t.insert(C::BotChecker, PointRoute{F::addBotCheckerTextField_drag});
    t.insert(C::EmailTextField, PointRoute{F::addEmailTextField_drag});
    t.insert(C::Table, PointRoute{F::addTable_drag});
    t.insert(C::TableOfContents, PointRoute{F::addTableOfContents});
    t.insert(C::TableMultiColumnWidth, PointRoute{F::addTable_multiColumnWidth_drag});
    t.insert(C::TearOffTab1, PointRoute{F::addTable_Strip});
    t.insert(C::TearOffTab2, PointRoute{F::addTable_Strip2});
    t.insert(C::Slideshow, PointRoute{F::addSlideshow_drag});
    t.insert(C::Gallery, PointRoute{F::addImageGallery_drag});
    t.insert(C::EnlargeablePhoto, PointRoute{F::addEnlargeablePhoto_drag});
    t.insert(C::Individual, PointRoute{F::addIndividual_drag});
    t.insert(C::PersonalTagFullAddress, PointRoute{F::addFullAddress_drag});

    // Responsive tables (the widths of 2_3 and 3_2 add up to 10).
    t.insert(C::Table1x2, ColumnsRoute{Columns::addTable_Responsive, equalColumns(2)});
    t.insert(C::Table1x3, ColumnsRoute{Columns::addTable_Responsive, equalColumns(3)});
    t.insert(C::Table1x4, ColumnsRoute{Columns::addTable_Responsive, equalColumns(4)});
    t.insert(C::Table1x6, ColumnsRoute{Columns::addTable_Responsive, equalColumns(6)});
    // From here the widths follow a ratio instead of being equal: 1 to 2 in twelfths is 4 and 8, 1
    // to 3 is 3 and 9, 1 to 5 is 2 and 10.
    t.insert(C::Table1_2, ColumnsRoute{Columns::addTable_Responsive, {"4", "8"}});
    t.insert(C::Table1_3, ColumnsRoute{Columns::addTable_Responsive, {"3", "9"}});
    t.insert(C::Table1_5, ColumnsRoute{Columns::addTable_Responsive, {"2", "10"}});
    t.insert(C::Table5_1, ColumnsRoute{Columns::addTable_Responsive, {"10", "2"}});
    t.insert(C::Table2_3, ColumnsRoute{Columns::addTable_Responsive, {"4", "6"}});
    t.insert(C::Table3_2, ColumnsRoute{Columns::addTable_Responsive, {"6", "4"}});
    t.insert(C::Table3_1, ColumnsRoute{Columns::addTable_Responsive, {"9", "3"}});
    t.insert(C::Table2_1, ColumnsRoute{Columns::addTable_Responsive, {"8", "4"}});

    // Backgrounds.
    t.insert(C::BackgroundPattern, BackgroundRoute{false});
    t.insert(C::BackgroundPatternVideo, BackgroundRoute{true});

    // Plain text boxes.
    const TextBoxRoute textbox{
        .text = kNewTextBox, .width = points(300), .height = points(150), .fontSize = points(20)};
    t.insert(C::TextBox, textbox);
    for (const MarkupColor &color : kMarkupColors) {
        // A fresh copy for each colour keeps the shared row unchanged, so text, size and font size
        // stay the same for all of them.
        TextBoxRoute colored = textbox;
        colored.textColor = color.hex;
        t.insert(C::coloredTextBox(color.name), colored);
    }
    // The bullets are ordinary characters of the text, unlike BulletedListHtml, which uses list
    // mark-up. Sizes are per zoom: at zoom 2 the box is 150 by 75 with font size 12, since 12.5 is
    // truncated.
    t.insert(C::BulletedList, TextBoxRoute{.text = u"• Item number 1\n• Item number 2\n• Item number 3",
                                               .width = perZoom(300), .height = perZoom(150), .fontSize = perZoom(25)});
    t.insert(C::NumberedList, TextBoxRoute{.text = u"1. First item\n2. Second item\n3. Third item",
                                               .width = perZoom(300), .height = perZoom(150), .fontSize = perZoom(25)});
    t.insert(C::TextBoxTitle,
             TextBoxRoute{.text = kTitle, .width = points(1000), .height = points(200), .fontSize = points(80)});
    t.insert(C::TextBoxSubtitle,
             TextBoxRoute{.text = kSubtitle, .width = points(800), .height = points(150), .fontSize = points(50)});
    // The left edge replaces only the x of the drop, which still sets y. On a canvas 960 wide the
    // box runs from 0 to 960.
    t.insert(C::TextBoxSectionTitle,
             TextBoxRoute{.text = kTitle, .width = kCanvasWidth, .height = points(80), .fontSize = points(60),
                          .textColor = kWhite, .background = kSectionGrey, .fromLeftEdge = true});
    t.insert(C::TextBoxSectionSubtitle,
             TextBoxRoute{.text = kSubtitle, .width = kCanvasWidth, .height = points(50), .fontSize = points(30),
                          .textColor = kWhite, .background = kSectionGrey, .fromLeftEdge = true});
    // The date is put on a line above the body text when the edition stamps new text; otherwise
    // the body stands alone. The text is therefore needed in both cases.
    t.insert(C::TextBoxBody, TextBoxRoute{.text = kBody, .source = RouteText::DatedBody, .width = points(500),
                                               .height = points(350), .fontSize = points(18)});
    t.insert(C::TextBoxFootnote,
             TextBoxRoute{.text = kFootnote, .width = points(400), .height = points(75), .fontSize = points(10)});
    // In the responsive layout the section engine turns this width and height into the final
    // frame. In other layouts they hold as written, at the drop point.
    t.insert(C::TextBoxTitleKestrane,
             TextBoxRoute{.text = u"Placeholder text for title. Double click me to edit.", .width = points(1000),
                          .height = points(200), .fontFamily = kActor, .fontSize = points(80),
                          .placement = Placement::SectionRect});
    t.insert(C::TextBoxSubtitleKestrane,
             TextBoxRoute{.text = u"Placeholder text for subtitle. Double click me to edit.", .width = points(800),
                          .height = points(150), .fontFamily = kActor, .fontSize = points(50),
                          .placement = Placement::SectionRect});
    t.insert(C::TextBoxBodyKestrane,
             TextBoxRoute{.text = u"Double click me to edit.", .width = points(350), .height = points(50),
                          .fontFamily = kActor, .fontSize = points(15), .placement = Placement::SectionRect});
    t.insert(C::TextBoxFootnoteKestrane,
             TextBoxRoute{.text = u"Placeholder text for footnote. Double click me to edit.", .width = points(400),
                          .height = points(75), .fontFamily = kActor, .fontSize = points(10),
                          .placement = Placement::SectionRect});
    // On a canvas of 1200 by 800 the box is 900 by 600. The font size is 30 for each full 500 of
    // width, so 2 times 30 gives 60.
    t.insert(C::TextBoxLabel,
             TextBoxRoute{.text = u"New text box.  Double click me to edit.",
                          .width = {0.75, RouteLength::Unit::CanvasWidth},
                          .height = {0.75, RouteLength::Unit::CanvasHeight},
                          .fontSize = {30, RouteLength::Unit::CanvasWidthSteps}});
    t.insert(C::MarkupWatermark, TextBoxRoute{.text = u"Watermark", .width = perZoom(325), .height = perZoom(70),
                                                   .fontSize = perZoom(40), .opacity = 0.4f});
    // The bracketed word goes into the box as written; the router does not fill in a page number
    // at the drop.
    t.insert(C::PageNumber, TextBoxRoute{.text = u"Page [PAGE_NUMBER]", .width = points(250),
                                             .height = points(30), .fontSize = points(25)});
    t.insert(C::PersonalTagFirstName, TextBoxRoute{.text = u"[FIRST_NAME]", .width = perZoom(300),
                                                        .height = perZoom(50), .fontSize = perZoom(40)});
    t.insert(C::PersonalTagLastName, TextBoxRoute{.text = u"[LAST_NAME]", .width = perZoom(300),
                                                       .height = perZoom(50), .fontSize = perZoom(40)});
    // No text is given because the source makes it from the time of the drop; a text written here
    // would be ignored.
    t.insert(C::MarkupDatestamp,
             TextBoxRoute{.source = RouteText::DateStamp, .width = points(270), .height = points(50),
                          .fontSize = points(30), .cornerRadius = points(15)});
    t.insert(C::MarkupTimestamp,
             TextBoxRoute{.source = RouteText::TimeStamp, .width = points(300), .height = points(50),
                          .fontSize = points(20), .cornerRadius = points(15)});
    // A view needs characters that outlive the table; one onto a QString made by QString::number
    // in the loop would dangle. The loop's limit must match this array: n = 9 reads digits[8], the
    // last.
    static constexpr QStringView digits[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    for (int n = 1; n <= 9; ++n)
        t.insert(C::numberTag(n),
                 TextBoxRoute{.text = digits[n - 1], .width = points(40), .height = points(50), .fontFamily = kArialBlack,
                              .fontSize = points(30), .textColor = kWhite, .background = QLatin1String("4F94CD"),
                              .cornerRadius = points(5)});

    // HTML text boxes.
    const TextBoxRoute html{.width = points(350), .height = points(150), .fontFamily = kLato, .fontSize = points(15),
                            .textType = kSnippet, .placement = Placement::SectionRectAndShift};
    // Copies the shared row and changes text, source and height, so width, font, type and
    // placement are the same for the HTML boxes. The row is captured by reference, which holds
    // because the lambda is used only inside this function.
    const auto htmlBox = [&html](QStringView text, RouteText source, double height) {
        TextBoxRoute box = html;
        box.text = text;
        box.source = source;
        box.height = points(height);
        return box;
    };
    t.insert(C::BulletedListHtml,
             htmlBox(u"<ul>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth item\n<li>More...\n</ul>",
                     RouteText::AsWritten, 150));
    t.insert(C::NumberedListHtml,
             htmlBox(u"<ol>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth item\n<li>More...\n</ol>",
                     RouteText::AsWritten, 150));
    t.insert(C::TextBoxBodyKestraneRich, htmlBox({}, RouteText::RichTextSample, 100));
    t.insert(C::VideoResponsive, htmlBox({}, RouteText::VideoEmbed16by9, 150));
    // The same form as BuyNowButton, but made as a text box that takes a section's rectangle in
    // the responsive layout, and without the alert.
    t.insert(C::BuyNowButtonResponsive, htmlBox({}, RouteText::BuyButtonForm, 150));

    // Buttons and labels.
    const auto button = [](QStringView text, QLatin1String background, QLatin1String font, double radius) {
        // Designated initialisers must follow the order in which the fields are declared, so a
        // field added to this list has to go in its declared place. Fields left out take the
        // defaults of TextBoxRoute.
        return TextBoxRoute{.text = text, .width = points(240), .height = points(50), .fontFamily = font,
                            .fontSize = points(25), .textColor = kWhite, .background = background,
                            .cornerRadius = points(radius), .alignment = kCenter, .textType = kSnippet,
                            .fullWidth = true, .placement = Placement::SectionRectAndShift};
    };
    t.insert(C::ResponsiveButton, button(u"Action Button", QLatin1String("33A1C9"), kJosefinSans, 4));
    t.insert(C::MarkupApproved, button(u"Like It", kGreen, P::HelveticaNeue, 10));
    t.insert(C::MarkupError, button(u"Special", QLatin1String("B0171F"), P::HelveticaNeue, 10));
    t.insert(C::MarkupInfo, button(u"Next", kBlue, P::HelveticaNeue, 10));
    t.insert(C::MarkupWarning, button(u"Important", kYellow, P::HelveticaNeue, 10));

    // Shapes drawn as text boxes.
    const auto shape = [](double width, double height, RouteLength radius) {
        // Size and font size are divided by the zoom, but the radius keeps the unit the caller
        // gives it, which is why it comes in as a RouteLength and not as a number.
        return TextBoxRoute{.text = kOneSpace, .width = perZoom(width), .height = perZoom(height),
                            .fontSize = perZoom(20), .cornerRadius = radius, .borderStyle = kSolid,
                            .borderColor = kSectionGrey};
    };
    t.insert(C::Square, shape(100, 100, points(0)));
    t.insert(C::SquareRounded, shape(100, 100, points(10)));
    t.insert(C::Rectangle, shape(100, 80, points(0)));
    t.insert(C::RectangleRounded, shape(100, 80, points(10)));
    // The radius uses the same unit as the sides so that it shrinks with them: at zoom 2 the sides
    // and the radius are all 50, still more than the half side that a full circle needs.
    t.insert(C::Circle, shape(100, 100, perZoom(100)));
    for (const MarkupColor &color : kMarkupColors) {
        TextBoxRoute dashed = shape(100, 100, points(0));
        dashed.borderStyle = kDashed;
        dashed.borderWidth = kDashWidth;
        dashed.borderColor = color.hex;
        TextBoxRoute square = dashed;
        // The red square alone is twice as wide.
        if (color.hex == kRed)
            square.width = perZoom(200);
        t.insert(C::markupSquare(color.name), square);
        TextBoxRoute circle = dashed;
        circle.cornerRadius = perZoom(100);
        t.insert(C::markupCircle(color.name), circle);
        // Set only after the plain circle has been inserted: the table holds a copy, so that row
        // stays without a pointer line. The router draws the line in the border colour and gives
        // box and line a common group number.
        circle.withPointerLine = true;
        t.insert(C::markupBubble(color.name), circle);
    }
    const auto cover = [](double width, double height, RouteLength radius, QLatin1String text,
                          QLatin1String background, float opacity) {
        return TextBoxRoute{.text = kOneSpace, .width = perZoom(width), .height = perZoom(height),
                            .fontSize = perZoom(40), .textColor = text, .background = background,
                            .cornerRadius = radius, .opacity = opacity};
    };
    t.insert(C::MarkupBlackout, cover(200, 70, points(0), kWhite, kBlack, 1));
    t.insert(C::MarkupBlackoutCircle, cover(100, 100, perZoom(100), kWhite, kBlack, 1));
    t.insert(C::MarkupDim, cover(200, 100, points(0), kWhite, kBlack, 0.5f));
    // Sides of 200 need a radius of 100. At zoom 3 they truncate to 66 and 33, still exactly half.
    t.insert(C::MarkupDimCircle, cover(200, 200, perZoom(100), kWhite, kBlack, 0.5f));
    t.insert(C::MarkupWhiten, cover(200, 100, points(0), kBlack, kWhite, 0.5f));
    t.insert(C::MarkupWhitenCircle, cover(200, 200, perZoom(100), kBlack, kWhite, 0.5f));

    // Zoom bubbles and shapes of the same outlines.
    t.insert(C::ZoomBubble, ZoomBubbleRoute{0, QLatin1String("rectangle"), 1});
    t.insert(C::ZoomBubbleCircle, ZoomBubbleRoute{kRoundOutline, QLatin1String("circle"), 1});
    for (const QLatin1String name : C::Outlines) {
        t.insert(C::zoomBubble(name), ZoomBubbleRoute{kRoundOutline, name, 1});
        t.insert(C::shape(name), ZoomBubbleRoute{kRoundOutline, name, 0});
    }

    // Lines.
    static constexpr QLatin1String lines[] = {
        C::LineSolidSection,        C::LineSolid,           C::LineDotted,
        C::LineDashed,              C::LineSolidStartArrow, C::LineSolidRedStartArrow,
        C::LineDashedStartArrow,    C::LineDashedRedStartArrow,
        C::LineSolidEndArrow,       C::LineSolidBothArrows,
    };
    // The row carries its own code and nothing else, so the look of the line is left to
    // addPaletteLine. A line code missing from the array is not found at all.
    for (const QLatin1String code : lines)
        t.insert(code, PaletteLineRoute{code});

    // HTML snippets.
    t.insert(C::HtmlSnippet, SnippetRoute{SnippetSamples::BlankSnippet, RouteText::AsWritten,
                                              SnippetFactory::BlankSnippetSize});
    t.insert(C::Video, SnippetRoute{{}, RouteText::VideoEmbed4by3, SnippetFactory::VideoSnippetSize});
    t.insert(C::BuyNowButton,
             SnippetRoute{{}, RouteText::BuyButtonForm, SnippetFactory::BuyButtonSnippetSize, true});
    return t;
}

} // namespace

const QHash<QString, PaletteRoute> &PaletteRoutes::table()
{
    // A static local is built once, on the first call, and the language guards that against two
    // threads calling at the same time.
    static const QHash<QString, PaletteRoute> routes = buildTable();
    return routes;
}

const PaletteRoute *PaletteRoutes::find(const QString &code)
{
    const auto &routes = table();
    const auto it = routes.constFind(code);
    // constFind adds no row for an unknown code, which gives null here. The pointer stays valid
    // for the rest of the run, because the table is const and no row is added or removed after it
    // is built.
    return it == routes.cend() ? nullptr : &*it;
}
