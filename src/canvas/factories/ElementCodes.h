/*
 * Holds the element codes as compile-time constants and declares the builders for the families
 * whose codes vary by one part. A fixed code is named directly; a family's code comes from passing
 * an outline, a colour or a digit to its function, which returns a new QString. The class keeps no
 * state, so nothing has to be set up first and calls may come in any order. Many codes begin with
 * another whole code, as quib_table1x2 begins with quib_table, so a lookup has to compare the full
 * text or test the longer codes first.
 */
#pragma once

#include <QLatin1String>
#include <QString>

// The element codes: the names of what the objects palette offers, which a
// palette drag carries to the canvas and the drop router turns into
// elements. Each code is written here once; the palette's rows and the
// router's table both name them from here. A few families are built from a
// prefix and an outline, a colour or a digit.
class ElementCodes {
public:
    // Everything here is static, so an object would have no use and cannot be made.
    ElementCodes() = delete;

    // Form fields.
    static constexpr QLatin1String TextField{"quib_textfield"};
    // Does not start with the plain text field's code, because "email" stands before "textfield".
    static constexpr QLatin1String EmailTextField{"quib_emailtextfield"};
    static constexpr QLatin1String Paragraph{"quib_paragraph"};
    static constexpr QLatin1String MultipleChoice{"quib_multiplechoice"};
    static constexpr QLatin1String Checkboxes{"quib_checkboxes"};
    static constexpr QLatin1String SubmitButton{"quib_submitbutton"};
    static constexpr QLatin1String BotChecker{"quib_botchecker"};

    // Text boxes.
    static constexpr QLatin1String TextBox{"quib_textbox"};
    // From here to the section subtitle the codes start with TextBox's whole text. A prefix test
    // for quib_textbox would take them all, and the results of coloredTextBox() too.
    static constexpr QLatin1String TextBoxLabel{"quib_textbox_label"};
    static constexpr QLatin1String TextBoxTitle{"quib_textbox_title"};
    static constexpr QLatin1String TextBoxSubtitle{"quib_textbox_subtitle"};
    static constexpr QLatin1String TextBoxBody{"quib_textbox_body"};
    static constexpr QLatin1String TextBoxFootnote{"quib_textbox_footnote"};
    static constexpr QLatin1String TextBoxTitleKestrane{"quib_textbox_title_kestrane"};
    static constexpr QLatin1String TextBoxSubtitleKestrane{"quib_textbox_subtitle_kestrane"};
    static constexpr QLatin1String TextBoxBodyKestrane{"quib_textbox_body_kestrane"};
    // Extends the plain body code by "_rich", so the two differ only at the end.
    static constexpr QLatin1String TextBoxBodyKestraneRich{"quib_textbox_body_kestrane_rich"};
    static constexpr QLatin1String TextBoxFootnoteKestrane{"quib_textbox_footnote_kestrane"};
    static constexpr QLatin1String TextBoxSectionTitle{"quib_textbox_section_title"};
    static constexpr QLatin1String TextBoxSectionSubtitle{"quib_textbox_section_subtitle"};
    static constexpr QLatin1String BulletedList{"quib_bulletedlist"};
    static constexpr QLatin1String NumberedList{"quib_numberedlist"};
    // The two "_html" codes extend the two list codes above them; the shorter text matches the
    // start of both forms.
    static constexpr QLatin1String BulletedListHtml{"quib_bulletedlist_html"};
    static constexpr QLatin1String NumberedListHtml{"quib_numberedlist_html"};
    static constexpr QLatin1String ResponsiveButton{"quib_responsive_button"};
    static constexpr QLatin1String PersonalTagFirstName{"quib_personaltag_firstname"};
    static constexpr QLatin1String PersonalTagLastName{"quib_personaltag_lastname"};
    static constexpr QLatin1String PersonalTagFullAddress{"quib_personaltag_fulladdress"};
    static constexpr QLatin1String PageNumber{"quib_pagenumber"};

    // Pictures, documents and backgrounds.
    static constexpr QLatin1String Photo{"quib_photo"};
    static constexpr QLatin1String Gallery{"quib_gallery"};
    static constexpr QLatin1String EnlargeablePhoto{"quib_enlargeable_photo"};
    // Starts with Photo's whole code, whereas the enlargeable photo's code only ends in "photo".
    static constexpr QLatin1String PhotoHoverCaption{"quib_photo_hover_caption"};
    static constexpr QLatin1String Pdf{"quib_pdf"};
    static constexpr QLatin1String BackgroundPattern{"quib_backgroundpattern"};
    // Starts with BackgroundPattern's code; the suffix alone tells the two apart.
    static constexpr QLatin1String BackgroundPatternVideo{"quib_backgroundpattern_video"};
    static constexpr QLatin1String Slideshow{"quib_slideshow"};
    static constexpr QLatin1String TextCarousel{"quib_text_carousel"};
    static constexpr QLatin1String Link{"quib_link"};

    // Snippets and shop buttons.
    static constexpr QLatin1String HtmlSnippet{"quib_htmlsnippet"};
    static constexpr QLatin1String Video{"quib_video"};
    // The "_responsive" codes here and below add a suffix to the plain code, so both members of a
    // pair share their start.
    static constexpr QLatin1String VideoResponsive{"quib_video_responsive"};
    static constexpr QLatin1String BuyNowButton{"quib_buynowbutton"};
    static constexpr QLatin1String BuyNowButtonResponsive{"quib_buynowbutton_responsive"};

    // Menus, panels, sections and tables.
    static constexpr QLatin1String DropdownMenu{"quib_dropdownmenu"};
    static constexpr QLatin1String Navbar{"quib_navbar"};
    static constexpr QLatin1String NavbarCentered{"quib_navbar_centered"};
    static constexpr QLatin1String NavbarFixed{"quib_navbar_fixed"};
    // The order of the suffixes is part of the code: "fixed" comes before "centered", and the
    // reverse order would match no constant here.
    static constexpr QLatin1String NavbarFixedCentered{"quib_navbar_fixed_centered"};
    static constexpr QLatin1String CollapsibleImagePanel{"quib_collapsible_image_panel"};
    static constexpr QLatin1String CollapsibleTextPanel{"quib_collapsible_text_panel"};
    // Section codes are this prefix and more; the prefix alone is no code.
    static constexpr QLatin1String SectionPrefix{"quib_section"};
    // Also the start of Section12 and Section10_2, so a prefix test for this code would hit those
    // as well.
    static constexpr QLatin1String Section1{"quib_section1"};
    static constexpr QLatin1String Section2{"quib_section2"};
    static constexpr QLatin1String Section3{"quib_section3"};
    static constexpr QLatin1String Section4{"quib_section4"};
    static constexpr QLatin1String Section6{"quib_section6"};
    static constexpr QLatin1String Section12{"quib_section12"};
    // In these four codes the two numbers add up to 12: 4 + 8, 8 + 4, 2 + 10 and 10 + 2. Their
    // order tells the mirrored codes apart.
    static constexpr QLatin1String Section4_8{"quib_section4_8"};
    static constexpr QLatin1String Section8_4{"quib_section8_4"};
    static constexpr QLatin1String Section2_10{"quib_section2_10"};
    static constexpr QLatin1String Section10_2{"quib_section10_2"};
    // Has "webstore" before "section", so it does not start with SectionPrefix and a test for that
    // prefix passes it by.
    static constexpr QLatin1String WebstoreSection{"quib_webstore_section"};
    static constexpr QLatin1String Table{"quib_table"};
    // The capitals are part of the code. Qt's == regards case, so a spelling in small letters
    // would not match.
    static constexpr QLatin1String TableMultiColumnWidth{"quib_table_multiColumnWidth"};
    // Starts with Table's code as well, although a table of contents has a factory of its own.
    static constexpr QLatin1String TableOfContents{"quib_table_of_contents"};
    static constexpr QLatin1String TearOffTab1{"quib_tear_off_tab_1"};
    static constexpr QLatin1String TearOffTab2{"quib_tear_off_tab_2"};
    // These four codes have an x between the numbers, those from Table1_2 on an underscore:
    // quib_table1x2 and quib_table1_2 are two codes, one character apart.
    static constexpr QLatin1String Table1x2{"quib_table1x2"};
    static constexpr QLatin1String Table1x3{"quib_table1x3"};
    static constexpr QLatin1String Table1x4{"quib_table1x4"};
    static constexpr QLatin1String Table1x6{"quib_table1x6"};
    static constexpr QLatin1String Table1_2{"quib_table1_2"};
    static constexpr QLatin1String Table1_3{"quib_table1_3"};
    static constexpr QLatin1String Table1_5{"quib_table1_5"};
    static constexpr QLatin1String Table2_3{"quib_table2_3"};
    static constexpr QLatin1String Table2_1{"quib_table2_1"};
    static constexpr QLatin1String Table3_1{"quib_table3_1"};
    static constexpr QLatin1String Table5_1{"quib_table5_1"};
    static constexpr QLatin1String Table3_2{"quib_table3_2"};

    // Shapes drawn as text boxes.
    static constexpr QLatin1String Square{"quib_square"};
    // Square's code also starts the results of markupSquare(), such as
    // quib_square_markup_red_dashed, not only this one.
    static constexpr QLatin1String SquareRounded{"quib_square_rounded"};
    static constexpr QLatin1String Rectangle{"quib_rectangle"};
    static constexpr QLatin1String RectangleRounded{"quib_rectangle_rounded"};
    static constexpr QLatin1String Circle{"quib_circle"};

    // Mark-up.
    static constexpr QLatin1String ZoomBubble{"quib_zoom_bubble"};
    // Has the form that zoomBubble() would give for "circle". Since "circle" is not among
    // Outlines, a loop over them does not produce this code, and it has to be named on its own.
    static constexpr QLatin1String ZoomBubbleCircle{"quib_zoom_bubble_circle"};
    static constexpr QLatin1String MarkupWatermark{"quib_markup_watermark"};
    static constexpr QLatin1String MarkupTimestamp{"quib_markup_timestamp"};
    static constexpr QLatin1String MarkupDatestamp{"quib_markup_datestamp"};
    static constexpr QLatin1String MarkupApproved{"quib_markup_approved"};
    static constexpr QLatin1String MarkupError{"quib_markup_error"};
    static constexpr QLatin1String MarkupWarning{"quib_markup_warning"};
    static constexpr QLatin1String MarkupInfo{"quib_markup_info"};
    static constexpr QLatin1String MarkupBlackout{"quib_markup_blackout"};
    // Here, as with dim and whiten below, the "_circle" code extends the plain one.
    static constexpr QLatin1String MarkupBlackoutCircle{"quib_markup_blackout_circle"};
    static constexpr QLatin1String MarkupDim{"quib_markup_dim"};
    static constexpr QLatin1String MarkupDimCircle{"quib_markup_dim_circle"};
    static constexpr QLatin1String MarkupWhiten{"quib_markup_whiten"};
    static constexpr QLatin1String MarkupWhitenCircle{"quib_markup_whiten_circle"};

    // Lines.
    static constexpr QLatin1String LineSolidSection{"quib_line_solid_section"};
    // Also the start of the section line's code above and of the solid arrow lines below.
    static constexpr QLatin1String LineSolid{"quib_line_solid"};
    static constexpr QLatin1String LineDotted{"quib_line_dotted"};
    static constexpr QLatin1String LineDashed{"quib_line_dashed"};
    static constexpr QLatin1String LineSolidStartArrow{"quib_line_solid_start_arrow"};
    // The colour stands between the line style and the arrow, so this code does not start with
    // LineSolidStartArrow's.
    static constexpr QLatin1String LineSolidRedStartArrow{"quib_line_solid_red_start_arrow"};
    static constexpr QLatin1String LineDashedStartArrow{"quib_line_dashed_start_arrow"};
    static constexpr QLatin1String LineDashedRedStartArrow{"quib_line_dashed_red_start_arrow"};
    static constexpr QLatin1String LineSolidEndArrow{"quib_line_solid_end_arrow"};
    static constexpr QLatin1String LineSolidBothArrows{"quib_line_solid_both_arrows"};

    // Family trees: an individual, and the relations the router makes
    // nothing of.
    static constexpr QLatin1String Individual{"quib_individual"};
    static constexpr QLatin1String Mother{"quib_mother"};
    static constexpr QLatin1String Father{"quib_father"};
    static constexpr QLatin1String Brother{"quib_brother"};
    static constexpr QLatin1String Sister{"quib_sister"};
    static constexpr QLatin1String Sibling{"quib_sibling"};

    // The outlines that shapes and zoom bubbles are drawn in, in palette
    // order.
    static constexpr QLatin1String Outlines[] = {
        QLatin1String("star"),      QLatin1String("star2"),     QLatin1String("star4"),     QLatin1String("star4b"),
        QLatin1String("star10"),    QLatin1String("star25"),    QLatin1String("octagon"),   QLatin1String("triangle"),
        QLatin1String("triangle2"), QLatin1String("pyramid"),   QLatin1String("polygon5"),  QLatin1String("polygon6"),
        QLatin1String("polygon7"),  QLatin1String("polygon10"), QLatin1String("polygon12"),
    };

    // "quib_shape_" and an outline; "quib_zoom_bubble_" and an outline.
    static QString shape(QLatin1String outline);
    // For "star2" this gives quib_zoom_bubble_star2, while shape() gives quib_shape_star2: one
    // outline serves both families.
    static QString zoomBubble(QLatin1String outline);
    // The mark-up codes named after a colour ("red", "yellow", ...): a text
    // box in that text colour, dashed squares and circles and bubbles.
    static QString coloredTextBox(QLatin1String color);
    // For "red" this gives quib_square_markup_red_dashed.
    static QString markupSquare(QLatin1String color);
    static QString markupCircle(QLatin1String color);
    // Shares its start with the dashed circle: for "red" the two codes end in "red_dashed" and
    // "red_bubble".
    static QString markupBubble(QLatin1String color);
    // "quib_numbertag_" and the digit.
    static QString numberTag(int digit);
};
