/*
 * Holds the toolbar of each edition as a table and answers questions about it by the edition's
 * display name. Items are defined once, gathered into shared lists where toolbars agree, and
 * placed in rows that also say which groups of controls the edition hides and which family of
 * print templates it offers. A caller finds a row by name, or asks for its hidden groups and turns
 * those into control names. The data is constant, so the lookups can return pointers and
 * references into it.
 */
#include "EditionToolbars.h"

namespace {

using Item = EditionToolbars::Item;
using Kind = EditionToolbars::ItemKind;
using Family = PrintTemplatePopUps::Family;
// One-letter names for the hidden groups, to keep the rows below short. They are joined with |,
// and {} in a row hides nothing.
constexpr auto P = EditionToolbars::PageLink;
constexpr auto L = EditionToolbars::Links;
constexpr auto S = EditionToolbars::Scroll;
constexpr auto A = EditionToolbars::AltText;

// The items toolbars are made of.
constexpr Item kAddPage{Kind::Button, "AddPage", "Add Page", "showAddNewPageWindow"};
constexpr Item kTextBox{Kind::Button, "TextBox", "Text Box", "showTextViewPopOver"};
constexpr Item kImage{Kind::Button, "Image", "Image", "addNewImage"};
constexpr Item kShape{Kind::Button, "Shape", "Shape", "showShapePopOver"};
constexpr Item kTable{Kind::Button, "Table", "Table", "addTable"};
// The action comes from a constant of EditionToolbars and not from a literal, so other code can
// refer to the same name.
constexpr Item kCanvasSize{Kind::CanvasSize, "CanvasSize", "Canvas Size", EditionToolbars::CanvasSizeAction};
// This item has no action of its own. Each row that contains it also names a template family, and
// rows without it leave the family empty; keep the two in step when editing a row.
constexpr Item kPrintTemplate{Kind::PrintTemplate, "PrintTemplate", "Template", nullptr};
constexpr Item kInspector{Kind::Button, "Inspector", "Inspector", "toggleInspector"};
constexpr Item kPreview{Kind::Button, "Preview", "Preview", "showWebPreview"};
constexpr Item kSettings{Kind::Button, "Settings", "Settings", "showWebsitePreferences"};
constexpr Item kPublish{Kind::Button, "Publish", "Publish", "publishWebsiteWithImages"};
constexpr Item kSendMail{Kind::Button, "SendMail", "Send", "sendHTMLEmail"};
constexpr Item kFormObjects{Kind::Button, "FormObjects", "Form Objects", "addFormObjects"};
constexpr Item kFormSettings{Kind::Button, "FormSettings", "Form Settings", "showFormPreferences"};
constexpr Item kPhotos{Kind::Button, "Photos", "Photos", "selectInputPhotoFolder"};
constexpr Item kExportPdf{Kind::Button, "ExportPDF", "PDF", "exportPDFPage"};
constexpr Item kExportPng{Kind::Button, "ExportPNG", "Image File", "exportPNGPage"};
// The five print items share one name and one label and differ only in the action, so the name
// "Print" does not tell which kind of printing a toolbar does. No row holds more than one of them.
constexpr Item kPrint{Kind::Button, "Print", "Print", "printPage"};
constexpr Item kPrintCard{Kind::Button, "Print", "Print", "printCard"};
constexpr Item kPrintManual{Kind::Button, "Print", "Print", "printManual"};
constexpr Item kPrintBusinessCard{Kind::Button, "Print", "Print", "printBusinessCard"};
constexpr Item kPrintLabels{Kind::Button, "Print", "Print", "printSheetWithSameLabels"};
// The two profile items also share their name and label; only the window they open differs.
constexpr Item kAddPerson{Kind::Button, "AddProfile", "Add Profile", "showAddNewHumanPatientWindow"};
constexpr Item kAddPet{Kind::Button, "AddProfile", "Add Profile", "showAddNewPatientWindow"};
constexpr Item kProfile{Kind::Button, "Profile", "Profile", "showProfilePopOver"};

// Item lists that several toolbars share.
const QList<Item> kSiteItems{kAddPage, kTextBox, kImage,    kShape,    kTable,
                             kCanvasSize, kInspector, kPreview, kSettings, kPublish};
// Unlike the site list, this one has no table, canvas size or settings item, and it ends in
// sending instead of publishing.
const QList<Item> kMailItems{kAddPage, kTextBox, kImage, kShape, kInspector, kPreview, kSendMail};
const QList<Item> kFormItems{kAddPage, kTextBox,  kImage,   kFormObjects,
                             kFormSettings, kInspector, kPreview, kPublish};
const QList<Item> kGalleryItems{kAddPage, kPhotos, kTextBox, kInspector, kPreview, kPublish};
const QList<Item> kChartItems{kAddPage, kTextBox, kImage, kShape, kInspector, kExportPdf, kPrint};
const QList<Item> kMarkupItems{kTextBox, kShape, kImage, kInspector, kExportPng, kExportPdf};
// The person and pet lists differ only in their first item, so a change to one usually belongs in
// the other.
const QList<Item> kPersonProfileItems{kAddPerson, kTextBox, kImage, kProfile, kInspector, kPrint};
const QList<Item> kPetProfileItems{kAddPet, kTextBox, kImage, kProfile, kInspector, kPrint};
const QList<Item> kLabelItems{kAddPage, kTextBox, kImage, kShape, kPrintTemplate, kInspector, kPrintLabels};
// Row 12 has the same items except the template one, so it writes out its own list.
const QList<Item> kCardItems{kTextBox, kImage, kShape, kPrintTemplate, kInspector, kPrintBusinessCard};

// Each row gives a number, the display name it is found by, the toolbar's name, the hidden groups,
// the items from left to right and the template family. Row 1, for example, hides the page link,
// link and scroll groups, shows six items and offers envelope templates. The rows copy the shared
// lists while the program starts up, in the order of definition, so those lists must stay above
// this table.
const QList<EditionToolbars::Row> kRows{
    {1, "Corvale Envelope Zezuvavi", "corvaleEnvelopeToolbar", P | L | S,
     {kTextBox, kImage, kShape, kPrintTemplate, kInspector, kPrintLabels}, Family::Envelope},
    {2, "Corvale Business Card Zezuvavi", "corvaleBusinessCardToolbar", P | L | S, kCardItems, Family::BusinessCard},
    {3, "Corvale eCard Templates", "corvaleEcardToolbar", P,
     {kTextBox, kImage, kShape, kPrintTemplate, kInspector, kExportPng}, Family::ECard},
    {4, "Tivvy Image Notes", "tivvyToolbar", P, kMarkupItems, {}},
    {5, "HTML Quib Pro", "quibToolbar", {}, kSiteItems, {}},
    {6, "Tarnel", "tarnelToolbar", {}, kSiteItems, {}},
    {7, "Skellan", "skellanToolbar", {}, kSiteItems, {}},
    {8, "Zantic Mails Pro 2", "zanticMailsProToolbar", P, kMailItems, {}},
    {9, "Zantic Mails Express", "zanticMailsExpressToolbar", P, kMailItems, {}},
    {10, "Morvish Recipe Manager", "morvishToolbar", P | L | S,
     {kAddPage, kTextBox, kImage, kTable, kInspector, kPrint}, {}},
    {11, "Fennet", "fennetToolbar", {}, kGalleryItems, {}},
    {12, "Vornet Quandle", "vornetToolbar", P | L | S,
     {kTextBox, kImage, kShape, kInspector, kPrintBusinessCard}, {}},
    {13, "Kestrane Label Maker", "kestraneLabelToolbar", P | L | S, kLabelItems, Family::Label},
    {14, "Kestrane Flyer Maker Pro", "kestraneFlyerToolbar", P | L | S,
     {kTextBox, kImage, kShape, kPrintTemplate, kInspector, kExportPdf, kPrint}, Family::Flyer},
    {15, "Kestrane Greeting Card Zezuvavi", "kestraneGreetingCardToolbar", P | L | S,
     {kAddPage, kTextBox, kImage, kShape, kPrintTemplate, kInspector, kPrintCard}, Family::FoldingCard},
    {16, "Kestrane Markup", "kestraneMarkupToolbar", P | L | S, kMarkupItems, {}},
    {17, "Kestrane Markup Express", "kestraneMarkupExpressToolbar", P | L | S, kMarkupItems, {}},
    {18, "Kestrane PDF Author", "kestranePdfAuthorToolbar", P | L | S,
     {kAddPage, kTextBox, kImage, kShape, kTable, kPrintTemplate, kInspector, kPrintManual}, Family::Manual},
    {19, "Kestrane Family Tree Maker", "kestraneFamilyTreeToolbar", P | L | S, kChartItems, {}},
    {20, "Brask Responsive Email Zezuvavi", "braskToolbar", S, kMailItems, {}},
    {21, "Ulmeric", "ulmericToolbar", S, kMailItems, {}},
    {22, "Pomfrey", "pomfreyToolbar", S, kSiteItems, {}},
    {23, "Kestrane Responsive Form Zezuvavi", "kestraneResponsiveFormToolbar", P | L | S, kFormItems, {}},
    {24, "Lindquay", "lindquayToolbar", {}, kGalleryItems, {}},
    {25, "Calvent Pro", "calventToolbar", {}, kFormItems, {}},
    {26, "Calvent Pro 2", "calvent2Toolbar", {}, kFormItems, {}},
    {27, "Dunmere Pro", "dunmereToolbar", P | L | S, kLabelItems, Family::Label},
    {28, "Wenlock Vet Edition", "wenlockVetToolbar", A, kPetProfileItems, {}},
    {29, "Wenlock Vet Edition 2", "wenlockVet2Toolbar", A, kPetProfileItems, {}},
    {30, "Wenlock", "wenlockToolbar", A, kPersonProfileItems, {}},
    {31, "Wenlock 2", "wenlock2Toolbar", A, kPersonProfileItems, {}},
    {32, "Ashvane", "ashvaneToolbar", A, kPersonProfileItems, {}},
    {33, "Ashvane 2", "ashvane2Toolbar", A, kPersonProfileItems, {}},
    {34, "Wenlock Viewer", "wenlockViewerToolbar", A, {kProfile, kInspector, kPrint}, {}},
    {35, "Vorezevu Web Design Document Viewer", "vorezevuViewerToolbar", A, {kInspector, kPreview}, {}},
    {36, "Pelloran Pro", "pelloranToolbar", P | L | S, kChartItems, {}},
    {37, "Pelloran Pro 2", "pelloran2Toolbar", P | L | S, kChartItems, {}},
};

// This toolbar belongs to no edition and so has number 0 and no title. It is kept out of kRows
// because a null title would compare equal to an empty display name in rowForDisplayName.
const EditionToolbars::Row kWindowToolbar{0, nullptr, "windowToolbar", {}, {kTextBox, kImage, kShape, kInspector}, {}};

} // namespace

const EditionToolbars::Row *EditionToolbars::rowForDisplayName(const QString &displayName)
{
    // The whole title is compared, with case, so a title that is only the beginning of another, as
    // row 30's is of row 31's, does not match it. A title edited in the table must still equal the
    // display name exactly, or the edition gets no row.
    for (const Row &row : kRows)
        if (displayName == QLatin1String(row.title))
            return &row;
    return nullptr;
}

// The table is filled during static initialization, so a static object in another source file must
// not read it from its constructor.
const QList<EditionToolbars::Row> &EditionToolbars::rows() { return kRows; }

const EditionToolbars::Row &EditionToolbars::windowToolbar() { return kWindowToolbar; }

EditionToolbars::HiddenGroups EditionToolbars::hiddenGroupsFor(const QString &displayName)
{
    const Row *row = rowForDisplayName(displayName);
    // A name without a row hides nothing, so an unknown edition shows all the groups.
    return row ? row->hidden : HiddenGroups();
}

QStringList EditionToolbars::hiddenControlNames(HiddenGroups groups)
{
    // The names come out in a fixed order whatever the order of the flags. Page link, links and
    // scroll together give eight names: one, four, the alt text field and two. The alt text group
    // alone gives just "altTextField".
    QStringList names;
    if (groups.testFlag(PageLink))
        names << "grabPageLinkMenuItem";
    if (groups.testFlag(Links))
        names << "hyperLinkTextField" << "linkTextFieldLabel" << "linkOptionSegmentedControl" << "saveLinkButton";
    // Hiding the links hides the alt text field as well. Testing both flags in one condition lists
    // the field once even when both are set.
    if (groups.testFlag(Links) || groups.testFlag(AltText))
        names << "altTextField";
    if (groups.testFlag(Scroll))
        names << "scrollSegmentedControl" << "scrollTextFieldLabel";
    return names;
}
