#include "PaletteRoutes.h"

#include "SnippetCode.h"
#include "SnippetFactory.h"

namespace {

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

constexpr QStringView kNewTextBox = u"New text box";
constexpr QStringView kTitle = u"Placeholder text for title.  Double click me to edit.";
constexpr QStringView kSubtitle = u"Placeholder text for subtitle.  Double click me to edit.";
constexpr QStringView kBody = u"Placeholder paragraph body text\n\nLorem ipsum dolor sit amet, consectetur "
                              u"adipiscing elit. Phasellus at tincidunt dolor.\n\nDouble click me to edit.";
constexpr QStringView kFootnote = u"Placeholder text for footnote.\n\nDouble click me to edit.";
constexpr QStringView kOneSpace = u" ";

constexpr RouteLength kDashWidth{2, RouteLength::Unit::PerZoomAtLeastOne};
constexpr RouteLength kCanvasWidth{1, RouteLength::Unit::CanvasWidth};

// The colours mark-up codes are named after.
struct MarkupColor {
    QLatin1String name;
    QLatin1String hex;
};
constexpr MarkupColor kMarkupColors[] = {{QLatin1String("red"), kRed},
                                         {QLatin1String("yellow"), kYellow},
                                         {QLatin1String("blue"), kBlue},
                                         {QLatin1String("green"), kGreen},
                                         {QLatin1String("black"), kBlack}};

// The outlines zoom bubbles and shapes share.
constexpr QLatin1String kShapeNames[] = {
    QLatin1String("star"),      QLatin1String("star2"),     QLatin1String("star4"),     QLatin1String("star4b"),
    QLatin1String("star10"),    QLatin1String("star25"),    QLatin1String("octagon"),   QLatin1String("triangle"),
    QLatin1String("triangle2"), QLatin1String("pyramid"),   QLatin1String("polygon5"),  QLatin1String("polygon6"),
    QLatin1String("polygon7"),  QLatin1String("polygon10"), QLatin1String("polygon12"),
};
constexpr int kRoundOutline = 1000;

// The widths in twelfths of n equal columns.
QStringList equalColumns(int n) { return QStringList(n, QString::number(12 / n)); }

QHash<QString, PaletteRoute> buildTable()
{
    QHash<QString, PaletteRoute> t;

    // Sections and structures.
    t.insert("quib_section1", ColumnsRoute{Columns::addSection, equalColumns(1)});
    t.insert("quib_section2", ColumnsRoute{Columns::addSection, equalColumns(2)});
    t.insert("quib_section3", ColumnsRoute{Columns::addSection, equalColumns(3)});
    t.insert("quib_section4", ColumnsRoute{Columns::addSection, equalColumns(4)});
    t.insert("quib_section6", ColumnsRoute{Columns::addSection, equalColumns(6)});
    t.insert("quib_section12", ColumnsRoute{Columns::addSection, equalColumns(12)});
    t.insert("quib_section4_8", ColumnsRoute{Columns::addSection, {"4", "8"}});
    t.insert("quib_section8_4", ColumnsRoute{Columns::addSection, {"8", "4"}});
    t.insert("quib_section10_2", ColumnsRoute{Columns::addSection, {"10", "2"}});
    t.insert("quib_section2_10", ColumnsRoute{Columns::addSection, {"2", "10"}});
    t.insert("quib_webstore_section", SectionTemplateRoute{4});
    t.insert("quib_dropdownmenu", PointRoute{F::addDropdownmenu});
    t.insert("quib_navbar_centered", PointRoute{F::addNavbar_centered});
    t.insert("quib_navbar", PointRoute{F::addNavbar});
    t.insert("quib_navbar_fixed", PointRoute{F::addNavbar_Fixed});
    t.insert("quib_navbar_fixed_centered", PointRoute{F::addNavbar_Fixed_Centered});
    t.insert("quib_collapsible_text_panel", PointRoute{F::addCollapsibleTextPanel});
    t.insert("quib_collapsible_image_panel", PointRoute{F::addCollapsibleImagePanel});
    t.insert("quib_text_carousel", PointRoute{F::addTextCarousel});
    t.insert("quib_photo_hover_caption", PointRoute{F::addPhoto_Hover_Caption});
    t.insert("quib_link", PointRoute{F::addQuibLink_drag});
    t.insert("quib_photo", PointRoute{F::addNewImage_drag});
    t.insert("quib_pdf", PointRoute{F::addNewPDF_drag});
    t.insert("quib_textfield", PointRoute{F::addTextField_drag});
    t.insert("quib_paragraph", PointRoute{F::addParagraph_drag});
    t.insert("quib_multiplechoice", PointRoute{F::addMultipleChoice_drag});
    t.insert("quib_checkboxes", PointRoute{F::addCheckboxes_drag});
    t.insert("quib_submitbutton", PointRoute{F::addSubmitButton_drag});
    t.insert("quib_botchecker", PointRoute{F::addBotCheckerTextField_drag});
    t.insert("quib_emailtextfield", PointRoute{F::addEmailTextField_drag});
    t.insert("quib_table", PointRoute{F::addTable_drag});
    t.insert("quib_table_of_contents", PointRoute{F::addTableOfContents});
    t.insert("quib_table_multiColumnWidth", PointRoute{F::addTable_multiColumnWidth_drag});
    t.insert("quib_tear_off_tab_1", PointRoute{F::addTable_Strip});
    t.insert("quib_tear_off_tab_2", PointRoute{F::addTable_Strip2});
    t.insert("quib_slideshow", PointRoute{F::addSlideshow_drag});
    t.insert("quib_gallery", PointRoute{F::addImageGallery_drag});
    t.insert("quib_enlargeable_photo", PointRoute{F::addEnlargeablePhoto_drag});
    t.insert("quib_individual", PointRoute{F::addIndividual_drag});
    t.insert("quib_personaltag_fulladdress", PointRoute{F::addFullAddress_drag});

    // Responsive tables (the widths of 2_3 and 3_2 add up to 10).
    t.insert("quib_table1x2", ColumnsRoute{Columns::addTable_Responsive, equalColumns(2)});
    t.insert("quib_table1x3", ColumnsRoute{Columns::addTable_Responsive, equalColumns(3)});
    t.insert("quib_table1x4", ColumnsRoute{Columns::addTable_Responsive, equalColumns(4)});
    t.insert("quib_table1x6", ColumnsRoute{Columns::addTable_Responsive, equalColumns(6)});
    t.insert("quib_table1_2", ColumnsRoute{Columns::addTable_Responsive, {"4", "8"}});
    t.insert("quib_table1_3", ColumnsRoute{Columns::addTable_Responsive, {"3", "9"}});
    t.insert("quib_table1_5", ColumnsRoute{Columns::addTable_Responsive, {"2", "10"}});
    t.insert("quib_table5_1", ColumnsRoute{Columns::addTable_Responsive, {"10", "2"}});
    t.insert("quib_table2_3", ColumnsRoute{Columns::addTable_Responsive, {"4", "6"}});
    t.insert("quib_table3_2", ColumnsRoute{Columns::addTable_Responsive, {"6", "4"}});
    t.insert("quib_table3_1", ColumnsRoute{Columns::addTable_Responsive, {"9", "3"}});
    t.insert("quib_table2_1", ColumnsRoute{Columns::addTable_Responsive, {"8", "4"}});

    // Backgrounds.
    t.insert("quib_backgroundpattern", BackgroundRoute{false});
    t.insert("quib_backgroundpattern_video", BackgroundRoute{true});

    // Plain text boxes.
    const TextBoxRoute textbox{
        .text = kNewTextBox, .width = points(300), .height = points(150), .fontSize = points(20)};
    t.insert("quib_textbox", textbox);
    for (const MarkupColor &color : kMarkupColors) {
        TextBoxRoute colored = textbox;
        colored.textColor = color.hex;
        t.insert(QStringLiteral("quib_textbox_%1").arg(color.name), colored);
    }
    t.insert("quib_bulletedlist", TextBoxRoute{.text = u"• Item number 1\n• Item number 2\n• Item number 3",
                                               .width = perZoom(300), .height = perZoom(150), .fontSize = perZoom(25)});
    t.insert("quib_numberedlist", TextBoxRoute{.text = u"1. First item\n2. Second item\n3. Third item",
                                               .width = perZoom(300), .height = perZoom(150), .fontSize = perZoom(25)});
    t.insert("quib_textbox_title",
             TextBoxRoute{.text = kTitle, .width = points(1000), .height = points(200), .fontSize = points(80)});
    t.insert("quib_textbox_subtitle",
             TextBoxRoute{.text = kSubtitle, .width = points(800), .height = points(150), .fontSize = points(50)});
    t.insert("quib_textbox_section_title",
             TextBoxRoute{.text = kTitle, .width = kCanvasWidth, .height = points(80), .fontSize = points(60),
                          .textColor = kWhite, .background = kSectionGrey, .fromLeftEdge = true});
    t.insert("quib_textbox_section_subtitle",
             TextBoxRoute{.text = kSubtitle, .width = kCanvasWidth, .height = points(50), .fontSize = points(30),
                          .textColor = kWhite, .background = kSectionGrey, .fromLeftEdge = true});
    t.insert("quib_textbox_body", TextBoxRoute{.text = kBody, .source = RouteText::DatedBody, .width = points(500),
                                               .height = points(350), .fontSize = points(18)});
    t.insert("quib_textbox_footnote",
             TextBoxRoute{.text = kFootnote, .width = points(400), .height = points(75), .fontSize = points(10)});
    t.insert("quib_textbox_title_kestrane",
             TextBoxRoute{.text = u"Placeholder text for title. Double click me to edit.", .width = points(1000),
                          .height = points(200), .fontFamily = kActor, .fontSize = points(80),
                          .placement = Placement::SectionRect});
    t.insert("quib_textbox_subtitle_kestrane",
             TextBoxRoute{.text = u"Placeholder text for subtitle. Double click me to edit.", .width = points(800),
                          .height = points(150), .fontFamily = kActor, .fontSize = points(50),
                          .placement = Placement::SectionRect});
    t.insert("quib_textbox_body_kestrane",
             TextBoxRoute{.text = u"Double click me to edit.", .width = points(350), .height = points(50),
                          .fontFamily = kActor, .fontSize = points(15), .placement = Placement::SectionRect});
    t.insert("quib_textbox_footnote_kestrane",
             TextBoxRoute{.text = u"Placeholder text for footnote. Double click me to edit.", .width = points(400),
                          .height = points(75), .fontFamily = kActor, .fontSize = points(10),
                          .placement = Placement::SectionRect});
    t.insert("quib_textbox_label",
             TextBoxRoute{.text = u"New text box.  Double click me to edit.",
                          .width = {0.75, RouteLength::Unit::CanvasWidth},
                          .height = {0.75, RouteLength::Unit::CanvasHeight},
                          .fontSize = {30, RouteLength::Unit::CanvasWidthSteps}});
    t.insert("quib_markup_watermark", TextBoxRoute{.text = u"Watermark", .width = perZoom(325), .height = perZoom(70),
                                                   .fontSize = perZoom(40), .opacity = 0.4f});
    t.insert("quib_pagenumber", TextBoxRoute{.text = u"Page [PAGE_NUMBER]", .width = points(250),
                                             .height = points(30), .fontSize = points(25)});
    t.insert("quib_personaltag_firstname", TextBoxRoute{.text = u"[FIRST_NAME]", .width = perZoom(300),
                                                        .height = perZoom(50), .fontSize = perZoom(40)});
    t.insert("quib_personaltag_lastname", TextBoxRoute{.text = u"[LAST_NAME]", .width = perZoom(300),
                                                       .height = perZoom(50), .fontSize = perZoom(40)});
    t.insert("quib_markup_datestamp",
             TextBoxRoute{.source = RouteText::DateStamp, .width = points(270), .height = points(50),
                          .fontSize = points(30), .cornerRadius = points(15)});
    t.insert("quib_markup_timestamp",
             TextBoxRoute{.source = RouteText::TimeStamp, .width = points(300), .height = points(50),
                          .fontSize = points(20), .cornerRadius = points(15)});
    static constexpr QStringView digits[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    for (const QStringView digit : digits)
        t.insert(QStringLiteral("quib_numbertag_%1").arg(digit),
                 TextBoxRoute{.text = digit, .width = points(40), .height = points(50), .fontFamily = kArialBlack,
                              .fontSize = points(30), .textColor = kWhite, .background = QLatin1String("4F94CD"),
                              .cornerRadius = points(5)});

    // HTML text boxes.
    const TextBoxRoute html{.width = points(350), .height = points(150), .fontFamily = kLato, .fontSize = points(15),
                            .textType = kSnippet, .placement = Placement::SectionRectAndShift};
    const auto htmlBox = [&html](QStringView text, RouteText source, double height) {
        TextBoxRoute box = html;
        box.text = text;
        box.source = source;
        box.height = points(height);
        return box;
    };
    t.insert("quib_bulletedlist_html",
             htmlBox(u"<ul>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth item\n<li>More...\n</ul>",
                     RouteText::AsWritten, 150));
    t.insert("quib_numberedlist_html",
             htmlBox(u"<ol>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth item\n<li>More...\n</ol>",
                     RouteText::AsWritten, 150));
    t.insert("quib_textbox_body_kestrane_rich", htmlBox({}, RouteText::RichTextSample, 100));
    t.insert("quib_video_responsive", htmlBox({}, RouteText::VideoEmbed16by9, 150));
    t.insert("quib_buynowbutton_responsive", htmlBox({}, RouteText::BuyButtonForm, 150));

    // Buttons and labels.
    const auto button = [](QStringView text, QLatin1String background, QLatin1String font, double radius) {
        return TextBoxRoute{.text = text, .width = points(240), .height = points(50), .fontFamily = font,
                            .fontSize = points(25), .textColor = kWhite, .background = background,
                            .cornerRadius = points(radius), .alignment = kCenter, .textType = kSnippet,
                            .fullWidth = true, .placement = Placement::SectionRectAndShift};
    };
    t.insert("quib_responsive_button", button(u"Action Button", QLatin1String("33A1C9"), kJosefinSans, 4));
    t.insert("quib_markup_approved", button(u"Like It", kGreen, P::HelveticaNeue, 10));
    t.insert("quib_markup_error", button(u"Special", QLatin1String("B0171F"), P::HelveticaNeue, 10));
    t.insert("quib_markup_info", button(u"Next", kBlue, P::HelveticaNeue, 10));
    t.insert("quib_markup_warning", button(u"Important", kYellow, P::HelveticaNeue, 10));

    // Shapes drawn as text boxes.
    const auto shape = [](double width, double height, RouteLength radius) {
        return TextBoxRoute{.text = kOneSpace, .width = perZoom(width), .height = perZoom(height),
                            .fontSize = perZoom(20), .cornerRadius = radius, .borderStyle = kSolid,
                            .borderColor = kSectionGrey};
    };
    t.insert("quib_square", shape(100, 100, points(0)));
    t.insert("quib_square_rounded", shape(100, 100, points(10)));
    t.insert("quib_rectangle", shape(100, 80, points(0)));
    t.insert("quib_rectangle_rounded", shape(100, 80, points(10)));
    t.insert("quib_circle", shape(100, 100, perZoom(100)));
    for (const MarkupColor &color : kMarkupColors) {
        TextBoxRoute dashed = shape(100, 100, points(0));
        dashed.borderStyle = kDashed;
        dashed.borderWidth = kDashWidth;
        dashed.borderColor = color.hex;
        TextBoxRoute square = dashed;
        // The red square alone is twice as wide.
        if (color.hex == kRed)
            square.width = perZoom(200);
        t.insert(QStringLiteral("quib_square_markup_%1_dashed").arg(color.name), square);
        TextBoxRoute circle = dashed;
        circle.cornerRadius = perZoom(100);
        t.insert(QStringLiteral("quib_circle_markup_%1_dashed").arg(color.name), circle);
        circle.withPointerLine = true;
        t.insert(QStringLiteral("quib_circle_markup_%1_bubble").arg(color.name), circle);
    }
    const auto cover = [](double width, double height, RouteLength radius, QLatin1String text,
                          QLatin1String background, float opacity) {
        return TextBoxRoute{.text = kOneSpace, .width = perZoom(width), .height = perZoom(height),
                            .fontSize = perZoom(40), .textColor = text, .background = background,
                            .cornerRadius = radius, .opacity = opacity};
    };
    t.insert("quib_markup_blackout", cover(200, 70, points(0), kWhite, kBlack, 1));
    t.insert("quib_markup_blackout_circle", cover(100, 100, perZoom(100), kWhite, kBlack, 1));
    t.insert("quib_markup_dim", cover(200, 100, points(0), kWhite, kBlack, 0.5f));
    t.insert("quib_markup_dim_circle", cover(200, 200, perZoom(100), kWhite, kBlack, 0.5f));
    t.insert("quib_markup_whiten", cover(200, 100, points(0), kBlack, kWhite, 0.5f));
    t.insert("quib_markup_whiten_circle", cover(200, 200, perZoom(100), kBlack, kWhite, 0.5f));

    // Zoom bubbles and shapes of the same outlines.
    t.insert("quib_zoom_bubble", ZoomBubbleRoute{0, QLatin1String("rectangle"), 1});
    t.insert("quib_zoom_bubble_circle", ZoomBubbleRoute{kRoundOutline, QLatin1String("circle"), 1});
    for (const QLatin1String name : kShapeNames) {
        t.insert(QStringLiteral("quib_zoom_bubble_%1").arg(name), ZoomBubbleRoute{kRoundOutline, name, 1});
        t.insert(QStringLiteral("quib_shape_%1").arg(name), ZoomBubbleRoute{kRoundOutline, name, 0});
    }

    // Lines.
    static constexpr QLatin1String lines[] = {
        QLatin1String("quib_line_solid_section"),      QLatin1String("quib_line_solid"),
        QLatin1String("quib_line_dotted"),             QLatin1String("quib_line_dashed"),
        QLatin1String("quib_line_solid_start_arrow"),  QLatin1String("quib_line_solid_red_start_arrow"),
        QLatin1String("quib_line_dashed_start_arrow"), QLatin1String("quib_line_dashed_red_start_arrow"),
        QLatin1String("quib_line_solid_end_arrow"),    QLatin1String("quib_line_solid_both_arrows"),
    };
    for (const QLatin1String code : lines)
        t.insert(code, PaletteLineRoute{code});

    // HTML snippets.
    t.insert("quib_htmlsnippet", SnippetRoute{SnippetCode::BlankSnippet, RouteText::AsWritten,
                                              SnippetFactory::BlankSnippetSize});
    t.insert("quib_video", SnippetRoute{{}, RouteText::VideoEmbed4by3, SnippetFactory::VideoSnippetSize});
    t.insert("quib_buynowbutton",
             SnippetRoute{{}, RouteText::BuyButtonForm, SnippetFactory::BuyButtonSnippetSize, true});
    return t;
}

} // namespace

const QHash<QString, PaletteRoute> &PaletteRoutes::table()
{
    static const QHash<QString, PaletteRoute> routes = buildTable();
    return routes;
}

const PaletteRoute *PaletteRoutes::find(const QString &code)
{
    const auto &routes = table();
    const auto it = routes.constFind(code);
    return it == routes.cend() ? nullptr : &*it;
}
