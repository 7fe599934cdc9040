/*
 * Holds the table of elements that can be dragged onto the canvas and decides which rows an
 * edition offers. On the first call of rows, buildRows runs the group functions one after another;
 * each appends its records to one PaletteTable, so the order of calls is the order of the table.
 * isShown then tests a single row against the edition's type word and the page's file extension.
 * Codes and titles both repeat across rows, so neither identifies a row by itself; rows that share
 * them are mostly kept apart by their edition lists.
 */
#include "ObjectsPalette.h"

#include "canvas/factories/ElementCodes.h"
#include "editor/inspector/Localizable.h"

namespace {

using C = ElementCodes;
using Editions = std::optional<QStringList>;

// Edition lists that several rows share.
const QStringList kFormFields{"Kestrane", "Quib", "Forms", "ResponsiveForms"};
// Editions that get the text box in four sizes instead of the single general one.
const QStringList kPrintTextBoxes{"Flyer", "Forms", "Manual", "ZuzerEdez", "GreetingCard"};
const QStringList kSiteDesigners{"Quib", "Kestrane"};
// Editions that get the list and button elements written for responsive pages, and the ready-made
// column tables.
const QStringList kResponsiveMail{"Kestrane", "Mail"};
// The same as kWideSections with Mail added: sections of up to three columns use this list, while
// those with four or six columns and the 2:10 and 10:2 splits leave Mail out.
const QStringList kSections{"Kestrane", "Mail", "ResponsiveForms"};
const QStringList kWideSections{"Kestrane", "ResponsiveForms"};
const QStringList kPrintLists{"Flyer", "ZuzerEdez", "GreetingCard", "Ashvane2"};
const QStringList kShapes{"GreetingCard", "Manual", "Flyer", "ZuzerEdez", "Label", "YestinVornet"};
// The plain boxes and the circle reach further than the other outlines: this is kShapes with Quib,
// Chart and Forms added.
const QStringList kBoxShapes{"Quib", "Chart", "Label", "Flyer", "Manual", "ZuzerEdez", "GreetingCard", "YestinVornet",
                             "Forms"};
const QStringList kZoomBubbles{"Markup", "GreetingCard", "Flyer", "ZuzerEdez", "YestinVornet", "MarkupExpress"};
// Red, blue and black outlines use this list or one that also names MarkupExpress; yellow and
// green ones use kMarkupNoExpress, which lacks it.
const QStringList kMarkup{"Markup", "Manual", "MarkupExpress"};
const QStringList kMarkupNoExpress{"Markup", "Manual"};
const QStringList kLines{"Chart", "Label", "Flyer", "Markup", "Manual", "ZuzerEdez", "GreetingCard", "YestinVornet",
                         "MarkupExpress"};
// A list holding only the empty code, which no edition has.
const QStringList kNoEdition{""};

// Titles shared by several rows, kept in one place so that they all look up the same localisation
// key.
constexpr const char *kTextBox = "Text Box";
constexpr const char *kShape = "Shape";
constexpr const char *kZoomBubble = "Zoom Bubble";
constexpr const char *kOutline = "Outline";

// Names the menu command word for word, so the two texts have to be changed together.
constexpr const char *kZoomBubbleDescription =
    "Magnifies part of a photo in a bubble of this outline.  Drag onto an image, then right click (or "
    "control-click) the image and choose \"Create Zoom Bubble\".";

// Collects the records while the table is built. add makes an ordinary row with a ready picture;
// shape and zoomBubble go through add and then set the flags for icons that are drawn from an
// outline.
class PaletteTable {
public:
    QList<DragIconRecord> rows;

    // The title is a key and is localised here, while the description is taken over as it stands.
    // Passing no edition list at all gives a row that isShown rejects for every edition. The
    // returned reference is good only until the next row is added, since appending may move the
    // records.
    DragIconRecord &add(const QString &code, const char *title, const char *description, const QString &image,
                        const Editions &editions)
    {
        // Designated initialisers must follow the order in which the record declares its members;
        // members not named here keep their defaults, among them the drawing flags.
        rows.append({.objectTitle = Localizable::text(title),
                     .objectDescription = QString::fromUtf8(description),
                     .imageName = image,
                     .dragAndDropCodeName = code,
                     .typeArray = editions});
        return rows.last();
    }

    // An icon drawn in the outline, black.
    void shape(const QString &code, QLatin1String outline, const char *description, const QStringList &editions)
    {
        // For these rows the image name is the name of an outline, not of a picture file, which is
        // what createOwnImageFlag marks. The reference is used up before another row is added.
        DragIconRecord &row = add(code, kShape, description, outline, editions);
        row.createOwnImageFlag = true;
        row.shapeFlag = true;
    }

    // An icon of the zoom picture in the outline, red.
    void zoomBubble(const QString &code, QLatin1String outline, const QStringList &editions)
    {
        // Takes the same path as shape but sets zoomBubbleImageFlag in place of shapeFlag, so a
        // record has one of the two flags at most.
        DragIconRecord &row = add(code, kZoomBubble, kZoomBubbleDescription, outline, editions);
        row.createOwnImageFlag = true;
        row.zoomBubbleImageFlag = true;
    }
};

// Adds the form fields first, then the text boxes. All form rows carry the picture
// "form_checkbox", which matters beyond looks: isShown recognises form fields by their picture
// name.
void addFormsAndTexts(PaletteTable &t)
{
    t.add(C::TextField, "Text Field",
          "One line input field for text, can be marked as completion mandatory.  Form component.", "form_checkbox",
          kFormFields);
    t.add(C::EmailTextField, "Email Address Field",
          "One line input field for an email address, checked for a valid address before sending.  Form component.",
          "form_checkbox", kFormFields);
    t.add(C::Paragraph, "Paragraph Box",
          "Multiple line input field for longer text such as comments and messages.  Form component.",
          "form_checkbox", kFormFields);
    t.add(C::MultipleChoice, "Multiple Choice",
          "A question with several answers of which one can be chosen.  Form component.", "form_checkbox",
          kFormFields);
    t.add(C::Checkboxes, "Checkboxes",
          "A question with several answers of which any number can be ticked.  Form component.", "form_checkbox",
          kFormFields);
    t.add(C::SubmitButton, "Submit Button",
          "Button that sends the completed form by email.  Every form needs one.  Form component.", "form_checkbox",
          kFormFields);
    // Differs from the other form rows in its editions: Kestrane is left out, so kFormFields
    // cannot be used.
    t.add(C::BotChecker, "Bot Checker",
          "Presents a simple, randomly generated math question.  Helps reduce unwanted form submission spam.  Form "
          "component.",
          "form_checkbox", QStringList{"Quib", "Forms", "ResponsiveForms"});

    // Four rows share the title "Text Box" and the picture; the code decides which size is
    // dropped, and the description tells the user which one it is.
    t.add(C::TextBoxTitle, kTextBox,
          "Text box with extra large font size, suitable for headers and titles. Customizable font color, style and "
          "size.",
          "textbox_simple", kPrintTextBoxes);
    t.add(C::TextBoxSubtitle, kTextBox,
          "Text box with large font size, suitable for subtitles and short introductions. Customizable font color, "
          "style and size.",
          "textbox_simple", kPrintTextBoxes);
    // The sum makes a new list and leaves kPrintTextBoxes as it is, so Wenlock2 gets the body size
    // but not the title, subtitle or footnote size.
    t.add(C::TextBoxBody, kTextBox,
          "Text box with regular font size, suitable for paragraphs of body text. Customizable font color, style and "
          "size.",
          "textbox_simple", kPrintTextBoxes + QStringList{"Wenlock2"});
    t.add(C::TextBoxFootnote, kTextBox,
          "Text box with small font size, suitable for footnotes and fine print. Customizable font color, style and "
          "size.",
          "textbox_simple", kPrintTextBoxes);
    // Without an edition list this row stays in the table but is not offered, as are the subtitle
    // and footnote rows of the same group. That differs from an empty choice by the user: isShown
    // tests the optional before it looks inside.
    t.add(C::TextBoxTitleKestrane, kTextBox,
          "Text box with extra large font size, suitable for headers and titles. Customizable font color, style and "
          "size.",
          "textbox_simple", std::nullopt);
    t.add(C::TextBoxSubtitleKestrane, kTextBox,
          "Text box with large font size, suitable for subtitles and short introductions. Customizable font color, "
          "style and size.",
          "textbox_simple", std::nullopt);
    t.add(C::TextBoxBodyKestrane, kTextBox,
          "Text box with regular font size, suitable for paragraphs of body text. Customizable font color, style and "
          "size.",
          "textbox_simple", QStringList{"ResponsiveForms"});
    // The i, b and u marks in this description are meant to be read literally, so whatever
    // displays it as rich text has to escape it first, as IconTileView::labelString does.
    t.add(C::TextBoxBodyKestraneRich, kTextBox,
          "Text box with support for HTML markup syntax such as <i> for italics, <b> for bold, <u> for underline. "
          "Customizable font color, style and size.",
          "textbox_simple", QStringList{"Kestrane", "Mail", "ResponsiveForms"});
    t.add(C::TextBoxFootnoteKestrane, kTextBox,
          "Text box with small font size, suitable for footnotes and fine print. Customizable font color, style and "
          "size.",
          "textbox_simple", std::nullopt);
    t.add(C::TextBoxSectionTitle, "Section Divider - Title",
          "A text box spanning the entire width of the canvas.  Text box with extra large font size, suitable for "
          "headers and titles.",
          "textbox_simple", QStringList{"Manual"});
    t.add(C::TextBoxSectionSubtitle, "Section Divider - Subtitle",
          "A text box spanning the entire width of the canvas.  Text box with large font size, suitable for "
          "subtitles between sections.",
          "textbox_simple", QStringList{"Manual"});
}

// Adds pictures, media, menus, panels, shop items and tags. Several codes occur more than once
// here, with a title and description suited to each edition.
void addPicturesAndStructures(PaletteTable &t)
{
    t.add(C::Photo, "Photo", "A photo or picture from a file, resized and cropped on the canvas.", "photo_simple",
          QStringList{"Quib", "Kestrane", "Chart", "Label", "Flyer", "Mail", "Forms", "Markup", "TivvyMarkup",
                      "Manual", "ZuzerEdez", "GreetingCard"});
    // The Gallery code has two rows: Markup, Manual and Flyer see it as a photo grid, Quib and
    // Kestrane as a gallery whose photos enlarge. The lists share no edition, so each edition sees
    // one of the two at most.
    t.add(C::Gallery, "Photo Grid", "Grid of photos in rows and columns, customizable number of rows and columns.",
          "photo_simple", QStringList{"Markup", "Manual", "Flyer"});
    t.add(C::Gallery, "Photo Gallery",
          "Grid of photos that enlarge when clicked.  Customizable number of rows and columns.", "photo_simple",
          kSiteDesigners);
    t.add(C::EnlargeablePhoto, "Photo - Click To Enlarge",
          "A photo that opens in a larger view when a visitor clicks it.", "photo_simple", QStringList{"Quib"});
    t.add(C::PhotoHoverCaption, "Image With Hover Caption",
          "A photo with a caption that slides over it when the mouse moves over the photo.", "photo_simple",
          kSiteDesigners);
    t.add(C::Pdf, "PDF", "Adds all pages of selected PDF file to canvas.", "pdf_icon",
          QStringList{"Manual", "Markup", "Wenlock2", "WenlockVetEdition2", "Ashvane2"});
    t.add(C::BackgroundPattern, "Background Pattern",
          "Picture or pattern behind the content.  Drop onto a section for the section's background, elsewhere for "
          "the page's.",
          "texture",
          QStringList{"Kestrane", "Mail", "Forms", "Flyer", "GreetingCard", "YestinVornet", "Label",
                      "ResponsiveForms"});
    t.add(C::BackgroundPatternVideo, "Video Background",
          "Video playing silently behind the content of a section.  Drop onto the section.", "texture",
          QStringList{"Kestrane"});
    t.add(C::Slideshow, "Carousel", "Slideshow of photos that turn automatically or by arrows.", "carousel",
          kSiteDesigners);
    t.add(C::TextCarousel, "Text Carousel", "Slideshow of short texts such as quotes and testimonials.", "carousel",
          kSiteDesigners);
    t.add(C::ResponsiveButton, "Button", "Button with a link, sized for touch screens.  Customizable text and color.",
          "button", kResponsiveMail);
    // The Html codes for lists go to Kestrane and Mail. addSectionsAndTables adds the BulletedList
    // and NumberedList codes under the same titles for other editions, and the two edition lists
    // do not overlap.
    t.add(C::BulletedListHtml, "Bulleted List", "List of items, each marked with a bullet.", "bullet_list",
          kResponsiveMail);
    t.add(C::NumberedListHtml, "Numbered List", "List of items, numbered in order.", "number_list", kResponsiveMail);
    // The general text box, for editions outside kPrintTextBoxes. An edition put on both lists
    // would show this row next to the four sized ones under the same title.
    t.add(C::TextBox, kTextBox, "Text box for any text.  Customizable font color, style and size.", "textbox_simple",
          QStringList{"Quib", "YestinVornet", "TivvyMarkup", "WenlockVetEdition2", "Ashvane2"});
    t.add(C::TextBoxLabel, kTextBox, "Text box filling most of the label.  Customizable font color, style and size.",
          "textbox_simple", QStringList{"Label"});
    t.add(C::PersonalTagFirstName, "Personalization Tag - First Name",
          "Placeholder for a contact's first name, presented with the tag [FIRST_NAME].  Used for generating "
          "personalized designs from Contacts.",
          "person_outline", QStringList{"Label"});
    t.add(C::PersonalTagLastName, "Personalization Tag - Last Name",
          "Placeholder for a contact's last name, presented with the tag [LAST_NAME].  Used for generating "
          "personalized designs from Contacts.",
          "person_outline", QStringList{"Label"});
    t.add(C::PersonalTagFullAddress, "Personalization Tag - Full Address",
          "Placeholder for a contact's full postal address, presented with tags such as [STREET] and [CITY].  Used "
          "for generating personalized designs from Contacts.",
          "person_outline", QStringList{"Label"});
    // One code under two titles: Quib and Forms offer it as HTML, Manual as code shown as written.
    t.add(C::HtmlSnippet, "HTML Snippet", "Box for HTML code of your own, such as embedded maps or widgets.",
          "snippet_icon", QStringList{"Quib", "Forms"});
    t.add(C::HtmlSnippet, "Code Snippet", "Box for code of your own, shown as written in a fixed-width font.",
          "snippet_icon", QStringList{"Manual"});
    t.add(C::PageNumber, "Page Number",
          "Placeholder for page number, expressed as [PAGE_NUMBER].  This placeholder tag will be automatically "
          "converted to the appropriate page number.",
          "page_number", QStringList{"Manual"});
    t.add(C::DropdownMenu, "Dropdown Menu", "Menu bar whose items open lists of links.  Collapses on small screens.",
          "menu_bars", QStringList{"Kestrane"});
    // Of the three rows with the NavbarFixed code this one comes first, so a search by code that
    // stops at the first match finds the menu and not the two kNoEdition rows that follow.
    t.add(C::NavbarFixed, "Menu", "Menu bar of links to the site's pages, fixed to the top of the window.",
          "menu_bars", QStringList{"Kestrane"});
    t.add(C::NavbarFixed, "Grid Panel", "Panel of photos and texts arranged in a grid.", "photo_simple", kNoEdition);
    t.add(C::CollapsibleImagePanel, "Collapsible Image Panel",
          "Panel with a title that shows or hides a photo when clicked.", "collapsible", QStringList{"Kestrane"});
    t.add(C::CollapsibleTextPanel, "Collapsible Text Panel",
          "Panel with a title that shows or hides a text when clicked.", "collapsible", QStringList{"Kestrane"});
    t.add(C::NavbarFixed, "Scroll To Top Button", "Button that takes the visitor back to the top of the page.",
          "photo_simple", kNoEdition);
    t.add(C::VideoResponsive, "Video", "Embedded video from a video sharing site, resized to fit every screen.",
          "movie", kSiteDesigners);
    // Shop gets this row in addition to the cart and product rows below, which use a code of their
    // own.
    t.add(C::BuyNowButtonResponsive, "Buy Now Button", "Accept credit card payments online with Paypal Buy Now button.",
          "shopping_cart", QStringList{"Quib", "Kestrane", "Shop"});
    // The six rows that use this list have the same code and picture; only their titles and
    // descriptions differ, so the code does not tell which of them was dragged.
    const QStringList shop{"Shop"};
    t.add(C::BuyNowButton, "Add to Cart Button", "Button that puts the product into the visitor's cart.",
          "shopping_cart", shop);
    t.add(C::BuyNowButton, "Product Description", "Text describing the product, shown beside its photo.",
          "shopping_cart", shop);
    t.add(C::BuyNowButton, "Product Title", "The product's name, in a large font.", "shopping_cart", shop);
    t.add(C::BuyNowButton, "Product Photo", "Photo of the product.", "shopping_cart", shop);
    t.add(C::BuyNowButton, "Product Photo Gallery", "Grid of photos of the product.", "shopping_cart", shop);
    t.add(C::BuyNowButton, "Product Photo Slideshow", "Slideshow of photos of the product.", "shopping_cart", shop);
    // The two tear off rows look alike in the palette apart from title and description, but have
    // separate codes for upright and sideways tabs.
    t.add(C::TearOffTab1, "Tear Off Tabs I",
          "Strip of tabs along the bottom of a flyer, each repeating your contact details.  Tabs printed upright.",
          "tab_icon", QStringList{"Flyer"});
    t.add(C::TearOffTab2, "Tear Off Tabs II",
          "Strip of tabs along the bottom of a flyer, each repeating your contact details.  Tabs printed sideways.",
          "tab_icon", QStringList{"Flyer"});
    t.add(C::TableOfContents, "Table of Contents",
          "Auto generate table of contents with titles and page numbers; table lists pages with assigned title.",
          "table_of_contents", QStringList{"Manual"});
}

// Adds the responsive sections, the general table, the column tables and the text lists. The
// column tables differ only in four texts, so they are written as data and added in a loop.
void addSectionsAndTables(PaletteTable &t)
{
    t.add(C::Section1, "Section - Single Column",
          "Single column section with support for responsive fluid layout.  Spans the full width of the page.",
          "section1", kSections);
    // Three rows are titled "Section - 2 Columns". The picture shows the split: section2 for equal
    // columns, section1_2 for a wider right column and section2_1 for a wider left one.
    t.add(C::Section2, "Section - 2 Columns",
          "Double column section with support for responsive fluid layout.  Columns stack on mobile size screen.",
          "section2", kSections);
    t.add(C::Section4_8, "Section - 2 Columns",
          "Double column section, the right column twice as wide.  Columns stack on mobile size screen.",
          "section1_2", kSections);
    t.add(C::Section8_4, "Section - 2 Columns",
          "Double column section, the left column twice as wide.  Columns stack on mobile size screen.", "section2_1",
          kSections);
    t.add(C::Section3, "Section - 3 Columns",
          "Three column section with support for responsive fluid layout.  Columns stack on mobile size screen.",
          "section3", kSections);
    // From here to the 10:2 section the list is kWideSections, so Mail stops at three columns.
    t.add(C::Section4, "Section - 4 Columns",
          "Four column section with support for responsive fluid layout.  Columns stack on mobile size screen.",
          "section4", kWideSections);
    t.add(C::Section6, "Section - 6 Columns",
          "Six column section with support for responsive fluid layout.  Columns stack on mobile size screen.",
          "section6", kWideSections);
    t.add(C::Section2_10, "Section - 2:10 Columns",
          "Double column section with a narrow left column.  Columns stack on mobile size screen.", "section1_5",
          kWideSections);
    t.add(C::Section10_2, "Section - 10:2 Columns",
          "Double column section with a narrow right column.  Columns stack on mobile size screen.", "section5_1",
          kWideSections);
    t.add(C::WebstoreSection, "Product Section - 4 Columns",
          "Four column section of products, each with photo, title, price and button.", "section4", kNoEdition);
    // The general table, whose rows and columns the user sets; Kestrane and Mail are not on its
    // list and get the fixed column tables below instead.
    t.add(C::Table, "Table", "Grid of text boxes, customizable number of rows and columns.", "table_simple",
          QStringList{"Quib", "Chart", "Label", "Flyer", "ZuzerEdez", "Manual", "GreetingCard", "Markup", "Wenlock2",
                      "WenlockVetEdition2", "Ashvane2"});

    // What varies between the column tables; the edition list is the same for all of them and is
    // given in the loop.
    struct Columns {
        QLatin1String code;
        const char *title;
        const char *description;
        const char *image;
    };
    // The first four entries have equal columns. The rest give the proportion of two columns, left
    // before right, so 1:3 means a right column three times as wide and 3:1 the reverse.
    static constexpr Columns columns[] = {
        {C::Table1x2, "Table: 1x2", "Table of two equal columns.  Columns stack on mobile size screen.",
         "table_2column"},
        {C::Table1x3, "Table: 1x3", "Table of three equal columns.  Columns stack on mobile size screen.",
         "table_3column"},
        {C::Table1x4, "Table: 1x4", "Table of four equal columns.  Columns stack on mobile size screen.",
         "table_4column"},
        {C::Table1x6, "Table: 1x6", "Table of six equal columns.  Columns stack on mobile size screen.",
         "table_6column"},
        {C::Table1_2, "Table: 1:2", "Table of two columns, the right one twice as wide.", "table_1_2column"},
        {C::Table1_3, "Table: 1:3", "Table of two columns, the right one three times as wide.", "table_1_3column"},
        {C::Table1_5, "Table: 1:5", "Table of two columns, the right one five times as wide.", "table_1_5column"},
        {C::Table2_3, "Table: 2:3", "Table of two columns in the proportion two to three.", "table_2_3column"},
        {C::Table2_1, "Table: 2:1", "Table of two columns, the left one twice as wide.", "table_2_1column"},
        {C::Table3_1, "Table: 3:1", "Table of two columns, the left one three times as wide.", "table_3_1column"},
        {C::Table5_1, "Table: 5:1", "Table of two columns, the left one five times as wide.", "table_5_1column"},
        {C::Table3_2, "Table: 3:2", "Table of two columns in the proportion three to two.", "table_3_2column"},
    };
    for (const Columns &c : columns)
        t.add(c.code, c.title, c.description, c.image, kResponsiveMail);

    // Meant for print: none of these editions is in kResponsiveMail, so this row never stands
    // beside the Html list of the same title.
    t.add(C::BulletedList, "Bulleted List", "Text box of items, each marked with a bullet.", "bullet_list",
          kPrintLists);
    t.add(C::NumberedList, "Numbered List", "Text box of items, numbered in order.", "number_list", kPrintLists);
}

// Adds the drawn shapes, the coloured text boxes and the zoom bubbles. Shapes and bubbles both run
// through ElementCodes::Outlines, so an outline added there brings a row of each sort.
void addShapes(PaletteTable &t)
{
    constexpr const char *outlineShape = "Shape drawn in this outline.  Customizable fill, border and shadow.";
    for (const QLatin1String outline : C::Outlines) {
        // This outline is not offered in Manual and Flyer; its list is kShapes without those two.
        const bool triangle2 = outline == QLatin1String("triangle2");
        t.shape(C::shape(outline), outline, outlineShape,
                triangle2 ? QStringList{"GreetingCard", "ZuzerEdez", "Label", "YestinVornet"} : kShapes);
    }
    // The boxes and the circle are added by hand because they have codes of their own,
    // descriptions that fit them and the wider kBoxShapes list.
    t.shape(C::Square, QLatin1String("square"), "Square box.  Customizable fill, border, corners and shadow.",
            kBoxShapes);
    t.shape(C::SquareRounded, QLatin1String("square_roundcorners"),
            "Square box with rounded corners.  Customizable fill, border, corners and shadow.", kBoxShapes);
    t.shape(C::Rectangle, QLatin1String("rectangle"), "Rectangular box.  Customizable fill, border, corners and shadow.",
            kBoxShapes);
    t.shape(C::RectangleRounded, QLatin1String("rectangle_roundcorners"),
            "Rectangular box with rounded corners.  Customizable fill, border, corners and shadow.", kBoxShapes);
    t.shape(C::Circle, QLatin1String("circle"), "Circle.  Customizable fill, border and shadow.", kBoxShapes);

    // One coloured text box. It holds a QStringList, so the array below is built when the function
    // runs and cannot be constexpr like the tables of plain texts.
    struct Colored {
        QLatin1String color;
        const char *description;
        QStringList editions;
    };
    const QStringList markupExpress{"Markup", "MarkupExpress"};
    const QStringList markupOnly{"Markup"};
    const Colored textBoxes[] = {
        {QLatin1String("red"), "Text box with red text, for notes on a picture.", markupExpress},
        {QLatin1String("blue"), "Text box with blue text, for notes on a picture.", markupExpress},
        {QLatin1String("yellow"), "Text box with yellow text, for notes on a picture.", markupOnly},
        {QLatin1String("black"), "Text box with black text, for notes on a picture.", markupExpress},
        {QLatin1String("green"), "Text box with green text, for notes on a picture.", markupOnly},
    };
    // The colour name makes both the code and the picture: red gives the picture "text_box_red". A
    // new colour therefore needs a picture with a matching name.
    for (const Colored &box : textBoxes)
        t.add(C::coloredTextBox(box.color), kTextBox, box.description, QStringLiteral("text_box_%1").arg(box.color),
              box.editions);

    // Circle and rectangle bubbles are also offered in Manual and Chart, which kZoomBubbles does
    // not contain.
    const QStringList bubbles{"Markup", "Manual", "ZuzerEdez", "Flyer", "ZuzerEdez", "GreetingCard", "YestinVornet",
                              "MarkupExpress", "Chart"};
    t.zoomBubble(C::ZoomBubbleCircle, QLatin1String("circle"), bubbles);
    t.zoomBubble(C::ZoomBubble, QLatin1String("rectangle"), bubbles);
    for (const QLatin1String outline : C::Outlines) {
        const bool star4b = outline == QLatin1String("star4b");
        // A copy, so that taking Flyer out for polygon10 does not touch the list used for the
        // other outlines.
        QStringList editions = kZoomBubbles;
        if (outline == QLatin1String("polygon10"))
            editions.removeAll(QStringLiteral("Flyer"));
        // The code keeps star4b while the icon is drawn with the star4 outline, so these two
        // bubbles look the same in the palette but drop different elements.
        t.zoomBubble(C::zoomBubble(outline), star4b ? QLatin1String("star4") : outline, editions);
    }
}

// Adds what is used to annotate a picture: outlines by colour, stamps, labels, covering areas,
// lines and number tags, and last the link badge.
void addMarkup(PaletteTable &t)
{
    // The editions of one colour's three outlines. They are listed separately because they can
    // differ: WenlockVetEdition2 and Ashvane2 have the red square but neither the red circle nor
    // the red bubble.
    struct Outlines {
        QLatin1String color;
        QStringList square;
        QStringList circle;
        QStringList bubble;
    };
    const Outlines outlines[] = {
        {QLatin1String("red"),
         {"Markup", "TivvyMarkup", "Manual", "MarkupExpress", "WenlockVetEdition2", "Ashvane2"},
         kMarkup,
         {"Markup", "TivvyMarkup", "Manual", "MarkupExpress"}},
        {QLatin1String("blue"), kMarkup, kMarkup, {"Markup", "MarkupExpress"}},
        {QLatin1String("yellow"), kMarkupNoExpress, kMarkupNoExpress, kMarkupNoExpress},
        {QLatin1String("black"), kMarkup, kMarkup, kMarkup},
        {QLatin1String("green"), kMarkupNoExpress, kMarkupNoExpress, kMarkupNoExpress},
    };
    // Makes three rows for each colour. The bubble has no picture of its own and shows the ellipse
    // of the circle row, so for red both use "selection_elliptical_red".
    for (const Outlines &o : outlines) {
        const QString rectangular = QStringLiteral("selection_rectangular_%1").arg(o.color);
        const QString elliptical = QStringLiteral("selection_elliptical_%1").arg(o.color);
        t.add(C::markupSquare(o.color), kOutline, "Dashed rectangle that marks an area of a picture.", rectangular,
              o.square);
        t.add(C::markupCircle(o.color), kOutline, "Dashed circle that marks an area of a picture.", elliptical,
              o.circle);
        t.add(C::markupBubble(o.color), kOutline,
              "Dashed circle with a pointer line, for calling out a detail of a picture.", elliptical, o.bubble);
    }

    t.add(C::MarkupWatermark, "Watermark", "Large faint text across the picture, such as a copyright notice.",
          "watermark", kMarkup);
    t.add(C::MarkupTimestamp, "Time Stamp", "Today's date and the time, set when the stamp is added.", "timestamp",
          kMarkup);
    t.add(C::MarkupDatestamp, "Date Stamp", "Today's date, set when the stamp is added.", "calendar", kMarkup);
    t.add(C::MarkupApproved, "Button - Green", "Green label with rounded corners.  Customizable text.", "button",
          kMarkup);
    t.add(C::MarkupError, "Button - Red", "Red label with rounded corners.  Customizable text.", "button", kMarkup);
    t.add(C::MarkupWarning, "Button - Yellow", "Yellow label with rounded corners.  Customizable text.", "button",
          kMarkup);
    t.add(C::MarkupInfo, "Button - Blue", "Blue label with rounded corners.  Customizable text.", "button", kMarkup);
    // The covering areas share one picture, whether they black out, darken or whiten and whatever
    // their outline, so title and code are what tells them apart.
    t.add(C::MarkupBlackout, "Black Out - Rectangle", "Black rectangle that hides private details of a picture.",
          "blackout", kMarkup);
    t.add(C::MarkupBlackoutCircle, "Black Out - Circle", "Black circle that hides private details of a picture.",
          "blackout", kMarkup);
    t.add(C::MarkupDim, "Darken Area - Rectangle", "Half transparent black rectangle that darkens part of a picture.",
          "blackout", kMarkup);
    t.add(C::MarkupDimCircle, "Darken Area - Circle", "Half transparent black circle that darkens part of a picture.",
          "blackout", kMarkup);
    t.add(C::MarkupWhiten, "Whiten Area - Rectangle", "Half transparent white rectangle that lightens part of a picture.",
          "blackout", kMarkup);
    t.add(C::MarkupWhitenCircle, "Whiten Area - Circle", "Half transparent white circle that lightens part of a picture.",
          "blackout", kMarkup);

    // Offered in fewer editions than the lines below: its list is kLines without Chart and
    // YestinVornet.
    t.add(C::LineSolidSection, "Line - Section Line", "Horizontal line across the canvas that divides sections.",
          "horizontal_line", QStringList{"Label", "Flyer", "Markup", "Manual", "ZuzerEdez", "GreetingCard",
                                         "MarkupExpress"});
    // What varies between the lines; all of them are added with kLines.
    struct Line {
        QLatin1String code;
        const char *title;
        const char *description;
        const char *image;
    };
    // The picture follows the arrow: backward for an arrow at the start, forward for one at the
    // end. Lines without arrows and the line with both use the plain line icon.
    static constexpr Line lines[] = {
        {C::LineSolid, "Line - Solid", "Solid line.  Drag its ends to place it.", "line_icon"},
        {C::LineDotted, "Line - Dotted", "Dotted line.  Drag its ends to place it.", "line_icon"},
        {C::LineDashed, "Line - Dashed", "Dashed line.  Drag its ends to place it.", "line_icon"},
        {C::LineSolidBothArrows, "Line - Solid - Start and End Arrows", "Solid line with an arrow at both ends.",
         "line_icon"},
        {C::LineSolidStartArrow, "Line - Solid - Start Arrow", "Solid line with an arrow at its start.",
         "arrow_backward"},
        {C::LineSolidRedStartArrow, "Line - Red Solid - Start Arrow", "Red solid line with an arrow at its start.",
         "arrow_backward"},
        {C::LineDashedStartArrow, "Line - Dashed - Start Arrow", "Dashed line with an arrow at its start.",
         "arrow_backward"},
        {C::LineDashedRedStartArrow, "Line - Red Dashed - Start Arrow", "Red dashed line with an arrow at its start.",
         "arrow_backward"},
        {C::LineSolidEndArrow, "Line - Solid - End Arrow", "Solid line with an arrow at its end.", "arrow_forward"},
    };
    for (const Line &line : lines)
        t.add(line.code, line.title, line.description, line.image, kLines);

    for (int digit = 1; digit <= 9; ++digit) {
        // add takes a character pointer, so the composed title needs a buffer that outlives the
        // call. For the digit 3 the title is "Number Tag - 3", which is also the key that gets
        // localised, and the picture is "ic_looks_3".
        const QByteArray title = QStringLiteral("Number Tag - %1").arg(digit).toLatin1();
        t.add(C::numberTag(digit), title.constData(),
              "Round tag with a number, for marking the steps of an explanation on a picture.",
              QStringLiteral("ic_looks_%1").arg(digit), kMarkup);
    }
    t.add(C::Link, "Link Badge", "Small badge linking to the tool this site was made with.", "photo_simple",
          QStringList{"Quib"});
}

// Adds the rows of the family tree edition: the individual, the relations that have codes of their
// own, and then further relations that differ in wording only.
void addFamilyTree(PaletteTable &t)
{
    const QStringList familyTree{"familyTree"};
    t.add(C::Individual, "Individual",
          "An individual.  Always start by adding an individual to a new family tree design.  Customize name, photo, "
          "birthdate and other profile details.",
          "person_contacts", familyTree);
    struct Relation {
        QLatin1String code;
        const char *title;
        const char *description;
    };
    // Each entry has its own code, but Sibling is used again for all the relations added after
    // this loop.
    static constexpr Relation relations[] = {
        {C::Mother, "Mother", "Adds a mother branch to a selected individual on the canvas."},
        {C::Father, "Father", "Adds a father branch to a selected individual on the canvas."},
        {C::Brother, "Brother", "Adds a brother branch to a selected individual on the canvas."},
        {C::Sister, "Sister", "Adds a sister branch to a selected individual on the canvas."},
        {C::Sibling, "Sibling",
         "Adds a sibling branch to a selected individual on the canvas.  Please choose sibling Sister or Brother "
         "branch for more specific tracking."},
    };
    for (const Relation &relation : relations)
        t.add(relation.code, relation.title, relation.description, "person_contacts", familyTree);

    // More relations, all on the sibling branch.
    static constexpr const char *siblings[][2] = {
        {"Son", "a son"},
        {"Daughter", "a daughter"},
        {"Child", "a child"},
        {"Grandma", "a grandmother"},
        {"Grandpa", "a grandfather"},
        {"Pet", "a pet"},
        {"Uncle", "an uncle"},
        {"Aunt", "an aunt"},
        {"Godfather", "a godfather"},
        {"Godmother", "a godmother"},
        {"Distant Relative", "a distant relative"},
        {"Wife", "a wife"},
        {"Husband", "a husband"},
        {"Ex-Wife", "an ex-wife"},
        {"Ex-Husband", "an ex-husband"},
        {"Step Father", "a step father"},
        {"Step Mother", "a step mother"},
        {"Step Brother", "a step brother"},
        {"Step Sister", "a step sister"},
        {"Half Sister", "a half sister"},
        {"Half Brother", "a half brother"},
        {"Half Sibling", "a half sibling"},
        {"Cousin", "a cousin"},
    };
    // The first text is the title, the second is the phrase with its article that goes into the
    // description; "Ex-Wife" goes with "an ex-wife".
    for (const auto &[title, who] : siblings) {
        // Encoded as UTF-8 because add decodes descriptions as UTF-8. The array has to stay alive
        // until add has read it.
        const QByteArray description =
            QStringLiteral("Adds %1 to a selected individual on the canvas, on the sibling branch.")
                .arg(QLatin1String(who))
                .toUtf8();
        // The code is the same for every relation here, so the dropped code says sibling whichever
        // of these rows was dragged.
        t.add(C::Sibling, title, description.constData(), "person_contacts", familyTree);
    }
}

QList<DragIconRecord> buildRows()
{
    PaletteTable t;
    // Only reserves room: the length of the table comes from the add calls and not from RowCount.
    t.rows.reserve(ObjectsPalette::RowCount);
    // The groups only append, so changing the order of these calls changes the order of the rows.
    addFormsAndTexts(t);
    addPicturesAndStructures(t);
    addSectionsAndTables(t);
    addShapes(t);
    addMarkup(t);
    addFamilyTree(t);
    return t.rows;
}

} // namespace

const QList<DragIconRecord> &ObjectsPalette::rows()
{
    // Built on the first call and kept for the life of the program, so the reference stays valid.
    // The titles are localised at that moment and do not follow a later change of language.
    // Building inside the function also puts it after this file's edition lists are set up,
    // provided nothing calls it during static initialisation.
    static const QList<DragIconRecord> table = buildRows();
    return table;
}

// Two tests, and a row has to pass both: the kind of page comes first and can hide a row that the
// edition supports.
bool ObjectsPalette::isShown(const DragIconRecord &row, const QString &editionType, const QString &pageFileExtension)
{
    // Form fields are recognised by their picture name alone, so any other row given that picture
    // would also disappear on plain pages.
    if (row.imageName == FormFieldImage && pageFileExtension == PlainPageExtension)
        return false;
    // The optional is tested before it is read, so a row without a list is simply not shown. Whole
    // words are compared: "Forms" on a list does not let in "ResponsiveForms".
    return row.typeArray && (row.typeArray->contains(editionType) || row.typeArray->contains(AllEditions));
}
