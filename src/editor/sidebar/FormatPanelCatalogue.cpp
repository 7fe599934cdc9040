/*
 * Holds the fixed table of format panels and translates their titles. Each row ties a panel's
 * texts, image name and control name to two lists: the object kinds it applies to and the editions
 * that carry it. The named lists come first and the rows refer to them, so a change to one list
 * reaches each panel that uses it. The table is built once, on the first request, and is only read
 * afterwards. Titles stay in English in the table and serve as the keys for translation.
 */
#include "FormatPanelCatalogue.h"

#include "editor/inspector/Localizable.h"

#include <QCoreApplication>

namespace {

// The edition lists, by the panels that carry them.
const QStringList kAll{"All"};
// Used by position and size, reflection, and the four shadow panels. Kestrane and Mail are absent,
// so those editions are not listed for any of the six.
const QStringList kListA{"Quib",   "Chart",        "Label",        "Flyer",        "Markup",       "TivvyMarkup",
                         "Manual", "ZuzerEdez",    "GreetingCard", "YestinVornet", "MarkupExpress"};
// Used only by vertical text alignment. It is the one list that names Wenlock2, WenlockVetEdition2
// and Ashvane2, and it leaves out Quib and TivvyMarkup.
const QStringList kListB{"Kestrane",     "Mail",  "ZuzerEdez", "Manual",   "Flyer",
                         "YestinVornet", "Markup", "MarkupExpress", "GreetingCard", "Label",
                         "Chart",        "Wenlock2", "WenlockVetEdition2", "Ashvane2"};
// Used by the two hover colours, the two link panels and the image tooltip.
const QStringList kListC{"Quib", "Kestrane", "Forms"};
// The same editions as kListA plus Mail and Kestrane, 13 in all. The lists are written out
// separately, so an edition added to kListA has to be added here as well if it should get the
// border, line spacing, corner radius and opacity panels.
const QStringList kListD{"Quib",      "Chart",        "Label",        "Flyer",         "Mail",
                         "Markup",    "TivvyMarkup",  "Manual",       "ZuzerEdez",     "GreetingCard",
                         "YestinVornet", "MarkupExpress", "Kestrane"};
// Used by padding, margin, alignment, and the row and column counts.
const QStringList kListE{"Kestrane", "Mail"};
// The list with the most panels, eleven, among them the grid, section, navigation and carousel
// settings. An edition added here gains all of them at once.
const QStringList kListF{"Kestrane"};
// The editions of kListA without Chart, for the image mask and rotation panels.
const QStringList kListG{"Quib",   "Label",     "Flyer",        "Markup",      "MarkupExpress",
                         "TivvyMarkup", "Manual", "ZuzerEdez", "GreetingCard", "YestinVornet"};
// Used only by the position lock; the scroll lock has its own, shorter list, kListJ.
const QStringList kListH{"Quib", "Forms", "Flyer", "Markup", "MarkupExpress", "Manual"};
// Used only by background opacity. Plain opacity goes by kListD, so an edition such as Quib is
// listed for the one and not for the other.
const QStringList kListI{"Kestrane", "YestinVornet", "Flyer", "ZuzerEdez"};
const QStringList kListJ{"Quib", "Forms"};

// Kinds several panels share.
const QStringList kTextLike{"Text",          "Table",          "TableCell",           "Navbar",
                            "Dropdown Menu", "Text Carousel",  "Photo Hover Caption", "Collapsible Text Panel",
                            "Collapsible Image Panel"};
// Shared by the four shadow panels, so they apply to the same kinds. kTextLike above plays that
// part for font style and text alignment only: the text colour row spells out the same nine kinds
// itself and does not follow a change there.
const QStringList kShadowKinds{"Text", "Table", "Image"};
// The four shadow panels show this same sentence, so only their titles tell them apart.
constexpr const char *kShadowDescription = "Controls shadow applied to objects.";
// Shared by the horizontal and the vertical alignment panels, which also use the same image.
constexpr const char *kAlignmentDescription = "Selected text box paragraph alignment";

} // namespace

// Returns the same list on each call, by reference, and it stays valid while the program runs. The
// first call builds it from the lists above, so it must not come from another file's static
// initialisation, when those lists may not exist yet.
const QList<FormatPanelRecord> &FormatPanelCatalogue::records()
{
    // Values are given by position: title, description, image name, control name, kinds, editions.
    // Padding, for example, applies to Section and Text and is carried by Kestrane and Mail. Six
    // rows add a seventh value, such as its 160; the others leave that at its default. kAll holds
    // the single word "All", not edition codes, so a plain search for "Quib" in it finds nothing
    // and a reader has to test for "All" as well. Adding NavbarCell to kTextLike makes a new list
    // and leaves the shared one unchanged.
    static const QList<FormatPanelRecord> panels{
        {"Position and Size", "Object origin axis and dimensions, measured in pixels.", "width_x_height",
         "quib_textbox", {"Text", "Image", "Table", "Section", "Slideshow", "Gallery"}, kListA},
        {"Font Style and Font Size", "Selected text box font style and font size.", "font_style", "quib_textbox",
         kTextLike + QStringList{"NavbarCell"}, kAll},
        {"Text Alignment", kAlignmentDescription, "alignment_left", "quib_textbox", kTextLike, kAll},
        {"Text Vertical Alignment", kAlignmentDescription, "alignment_left", "quib_textbox",
         {"Text", "Table", "TableCell", "Photo Hover Caption"}, kListB},
        {"Color - Text", "Controls text color", "color_paint", "selectedTextColorButton",
         {"Text", "Table", "TableCell", "Navbar", "Dropdown Menu", "Text Carousel", "Collapsible Text Panel",
          "Collapsible Image Panel", "Photo Hover Caption"},
         kAll},
        {"Color - Shape", "Controls background color of selected object", "color_paint", "selectedShapeColorButton",
         {"Text", "Table", "Section", "TableCell", "Navbar", "Dropdown Menu", "Text Carousel", "Photo Hover Caption",
          "Collapsible Image Panel", "Collapsible Text Panel"},
         kAll},
        {"Color - Hover Text",
         "Control text hover color, text changes to this color when mouse hovers over it on the published page",
         "color_paint", "selectedHoverTextColorButton",
         {"Text", "Table", "TableCell", "Navbar", "Dropdown Menu", "Collapsible Text Panel",
          "Collapsible Image Panel", "Text Carousel"},
         kListC},
        {"Color - Hover Shape",
         "Controls shape or text box hover color, color changes when mouse hovers over it on the published page",
         "color_paint", "selectedHoverColorButton",
         {"Text", "Table", "TableCell", "Navbar", "Dropdown Menu", "Collapsible Image Panel",
          "Collapsible Text Panel", "Text Carousel"},
         kListC},
        {"Color - Border",
         "Controls border color of selected object.  Applies to text boxes, shapes, images and table cells.",
         "color_paint", "selectedBorderColorButton", {"Text", "Table", "Image", "Line"}, kListD},
        {"Border Type", "Controls selected object border type.", "border_icon", "quib_textbox",
         {"Text", "Image", "Table"}, kListD},
        {"Border Thickness", "Controls selected object border thickness.", "border_icon", "quib_textbox",
         {"Text", "Table", "Image"}, kListD},
        {"Line Thickness", "Controls thickness of selected line object.", "border_icon", "quib_textbox", {"Line"},
         kAll},
        {"Line Pattern", "Controls pattern of selected line object.", "border_icon", "quib_textbox", {"Line"}, kAll},
        {"Padding", "Padding space, measured in pixels or percent.", "width_x_height", "quib_textbox",
         {"Section", "Text"}, kListE, 160},
        {"Margin", "Margin space, measured in pixels or percent.", "width_x_height", "quib_textbox",
         {"Section", "Text", "Table", "Collapsible Text Panel", "Collapsible Image Panel", "Photo Hover Caption"},
         kListE, 160},
        {"Responsive Grid Settings",
         "Controls how columns respond to layout changes for different sized screens.", "rotate", "quib_textbox",
         {"SectionCell"}, kListF, 200},
        {"Rearrange Column Order", "Change column order on different size screens.", "rotate", "quib_textbox",
         {"SectionCell"}, kListF, 200},
        {"Number of Columns", "Number of columns", "table_simple", "quib_textbox",
         {"Table", "Navbar", "Dropdown Menu", "Text Carousel"}, kListE},
        {"Animation Style", "Hover transition style", "rotate", "quib_textbox", {"Photo Hover Caption"}, kListF},
        {"Number of Rows", "Number of rows", "table_simple", "quib_textbox", {"Table", "Dropdown Menu"}, kListE},
        {"Table Code Generation", "Controls code generation style for table grids.", "table_simple",
         "quib_textbox", {"Table"}, kListF},
        {"Navigation Menu Settings", "Controls behavior for navigation bar.", "menu_bars", "quib_textbox",
         {"Navbar", "Dropdown Menu"}, kListF, 190},
        {"Carousel Settings", "Controls behavior for slideshow.", "carousel", "quib_textbox",
         {"Slideshow", "Text Carousel"}, kListF, 400},
        {"Max Width",
         "If set to greater than zero, prevents the width to become larger than the max width when browser is "
         "resized. ",
         "width_x_height", "quib_textbox", {"Text", "Table"}, kListF},
        {"Section ID", "Unique ID, used to reference section in page anchors and JavaScripts", "rotate",
         "quib_textbox", {"Section"}, kListF},
        {"Initial Launch State", "Set to \"Hidden\" if section is to be manually shown through user click.",
         "rotate", "quib_textbox", {"Section"}, kListF},
        {"Parallax Scrolling Effect", "Background image moves at a different speed than the foreground.", "rotate",
         "quib_textbox", {"Section"}, kListF},
        {"Alignment",
         "Selected object alignment within its confining grid column. If set, overrides margin settings.",
         "width_x_height", "quib_textbox", {"Text", "Image", "Table"}, kListE},
        {"Image Mask", "Applies mask to selected photo, only areas within the mask shape will be visible.", "mask",
         "ImageMask", {"Image"}, kListG},
        {"Position Lock", "Pins down object position, so it's no longer movable.  Unlock to reposition when needed.",
         "scroll_lock", "quib_textbox", {"Text", "Image", "Table", "Slideshow", "Gallery", "Line"}, kListH},
        {"Text Line Breaks", "Optionally adds <br> for line breaks.  Please set to Ignore for HTML code segments",
         "font_style", "quib_textbox", {"Text"}, kListF},
        {"Line Spacing", "Controls spacing between lines of text in a paragraph.", "lineSpacing", "quib_textbox",
         {"Text", "Table"}, kListD},
        {"Color - Background", "Canvas background color", "color_paint", "canvasColorButton", {"Canvas"}, kAll},
        {"Corner Radius",
         "Controls the \"roundness\" of shapes and text boxes.  Set to value greater than zero for rounded corners.",
         "corner_radius", "quib_textbox", {"Text", "Table"}, kListD},
        {"Opacity", "Controls level of object transparency.  Set to 1.0 for full solid color.", "opacity_icon",
         "quib_textbox", {"Text", "Image", "Table", "Line", "Photo Hover Caption"}, kListD},
        {"Background Opacity", "Controls background transparency, does not impact text opacity.", "opacity_icon",
         "quib_textbox", {"Text", "Table"}, kListI},
        {"Reflection Level", "Image special effect.  Controls percentage of image reflected.", "reflection",
         "quib_textbox", {"Image"}, kListA},
        {"Shadow", kShadowDescription, "shadows", "quib_textbox", kShadowKinds, kListA},
        {"Shadow Blur", kShadowDescription, "shadows", "quib_textbox", kShadowKinds, kListA},
        {"Shadow Horizontal Distance", kShadowDescription, "shadows", "quib_textbox", kShadowKinds, kListA},
        {"Shadow Vertical Distance", kShadowDescription, "shadows", "quib_textbox", kShadowKinds, kListA},
        {"Hyperlink",
         "Adds a link to selected object.  Link is activated when the object is clicked or tapped upon in "
         "published page.",
         "link_icon", "quib_textbox", {"Text", "Image"}, kListC},
        {"Link Launch Window",
         "Choose \"self\" to launch in existing window, \"new\" to launch in new window.  If embedded, set to "
         "\"parent\" to launch in parent window.",
         "link_icon", "quib_textbox", {"Text", "Image"}, kListC},
        {"Image Tooltip", "Short description that pops up when the image is hovered upon.", "photo_icon",
         "quib_textbox", {"Image"}, kListC},
        {"Scroll Lock",
         "Object position will be fixed to the screen, scrolling (both horizontal and vertical) will no longer "
         "affect object.",
         "scroll_lock", "quib_textbox", {"Text", "Image", "Table", "Slideshow", "Gallery"}, kListJ},
        {"Rotation", "Controls selected object rotation angle.", "rotate", "quib_textbox", {"Text", "Image"}, kListG},
    };
    return panels;
}

// Looks up a title from the table in the Localizable context. Without a matching translation Qt
// returns the English text, so a new panel still shows a readable title. Rewording a title in the
// table also changes its key, and existing translations then no longer match.
QString FormatPanelCatalogue::localizedTitle(const QString &englishTitle)
{
    // The bytes are kept in a named variable because translate takes a bare pointer, which has to
    // stay valid during the call.
    const QByteArray key = englishTitle.toUtf8();
    return QCoreApplication::translate(Localizable::Context, key.constData());
}
