/*
 * Holds the welcome window's texts per edition and the list of the family's other products.
 * forDisplayName looks up the edition's row by its display name and turns it into captions,
 * actions, a promotion and a list of product titles. The rows name those products by position in
 * kMoreApps, so the two tables have to be changed together. moreApps gives the whole product list
 * with page addresses, which productPageAddress takes from a setting or builds from the slug. The
 * tables are constant; only the addresses depend on stored settings.
 */
#include "WelcomeEditions.h"

#include "platform/UserDefaults.h"

#include <array>

namespace {

// One product of the More Apps list. Edition rows refer to these entries by position, counted from
// 1, so 7 means "Kestrane Markup". Add a new product at the end: one put in the middle shifts the
// numbers after it, and the rows would silently name other products.
struct MoreAppsRow {
    const char *title;
    const char *description;
    const char *image;
    const char *slug; // names the product's page
};

// Rows 1 to 10 of the More Apps list.
constexpr MoreAppsRow kMoreApps[] = {
    {"Wenlock Vet Edition 2", "Build a database of pet profiles.", "wenlock_vet2", "wenlockvet2"},
    {"Brask Responsive Email Zezuvavi", "Create beautiful emails for any device.", "brask_email_designer",
     "braskresponsiveemail"},
    {"Kestrane Label Maker", "An all-in-one solution for designing and printing labels right from your computer.",
     "label_quandle", "kestranelabelmaker"},
    {"Kestrane Greeting Card Zezuvavi", "Design, print and fold your own greeting cards!", "kestrane_card_designer2",
     "kestranegreetingcard"},
    {"Kestrane Flyer Maker Pro", "Create beautiful professional looking flyers in minutes!", "kestrane_flyer_maker",
     "kestraneflyermakerpro"},
    {"Kestrane PDF Author", "Create PDF format instruction manuals and booklets.", "kestrane_manual",
     "kestranepdfauthor"},
    {"Kestrane Markup", "Image annotations made easy.", "kestrane_markup", "kestranemarkup"},
    {"Tarnel Responsive Website Zezuvavi", "Build your own beautiful and mobile-friendly website.",
     "tarnel_designer_1024", "tarnel"},
    {"Corvale Business Card Zezuvavi", "Print beautiful, professional business cards from your own printer!",
     "yestin_business_card_designer", "corvalebusinesscard"},
    {"HTML Quib Pro", "Web design on the go!  Web design on your mobile and desktop devices!", "quib_icon",
     "htmlquibpro"},
};

// The product advertised beside an edition's buttons. The image is chosen apart from the slug: the
// "Tarnel" row shows "braskRED" where kBrask has "brask_email_designer", yet both lead to the same
// product page.
struct Promotion {
    const char *title;
    const char *image;
    const char *slug;
};

// All three fields are null, and forDisplayName hands them on as null.
constexpr Promotion kNoPromotion{};
constexpr Promotion kBrask{"Brask Responsive Email Zezuvavi", "brask_email_designer", "braskresponsiveemail"};
constexpr Promotion kPdfAuthor{"Kestrane PDF Author", "kestrane_manual", "kestranepdfauthor"};
// The title differs from the one in kMoreApps by a dash, so the two entries cannot be matched by
// title; the slug is the same.
constexpr Promotion kTarnel{"Tarnel - Responsive Website Zezuvavi", "tarnel_designer_1024", "tarnel"};
constexpr Promotion kGreetingCard{"Kestrane Greeting Card Zezuvavi", "kestrane_card_designer2",
                                  "kestranegreetingcard"};
constexpr Promotion kSiteDesigner{"Website Designer", "quib_icon", "htmlquibpro"};

constexpr const char *kShowTemplates = "showTemplateWebsite";
constexpr const char *kOpenDocument = "openDocument";
// Used by the two viewer editions, whose first button opens a document and whose second shows the
// sample.
constexpr const char *kOpenSample = "openSample";
constexpr const char *kBlankPage = "directlyLaunchSingleDocBlank";

// The rows below fill these fields by position, so a field added or moved here means changing each
// row. Neighbouring fields share a type, and the compiler would accept swapped captions and
// actions.
struct Row {
    // Two editions with the same contents can share a row, as "Fennet" and "Glorran" do. With a
    // single name the second place is null.
    std::array<const char *, 2> titles;
    const char *newCaption;
    // Null where the row names no action of its own; it is passed on as null.
    const char *newAction;
    const char *openCaption; // "" hides the button
    const char *openAction;
    Promotion promotion;
    // Places left out are filled with 0: {7, 8} is stored as 7, 8, 0, 0, 0. The "Kestrane Label
    // Maker" row uses all five, so a sixth product needs a larger array.
    std::array<int, 5> moreApps; // More Apps rows shown; 0 ends the list
};

// Promotions of the family's mobile editions are not shown.
constexpr Row kRows[] = {
    {{"HTML Quib Pro"}, "New", nullptr, "Open...", nullptr, kNoPromotion, {7, 8}},
    {{"Tarnel"}, "Create New Website", kShowTemplates, "Open Saved Website", nullptr,
     {"Brask Responsive Email Zezuvavi", "braskRED", "braskresponsiveemail"}, {2, 7}},
    {{"Zantic Mails Pro 2"}, "New", kShowTemplates, "Open...", nullptr, kBrask, {2, 6}},
    {{"Zantic Mails Express"}, "New", kShowTemplates, "Open...", kOpenDocument, kBrask, {2, 6}},
    {{"Pelloran Pro"}, "New", kShowTemplates, "Open...", nullptr, kPdfAuthor, {6, 8}},
    {{"Pelloran Pro 2"}, "New", kShowTemplates, "Open...", nullptr, kPdfAuthor, {2, 6, 7, 8}},
    {{"Morvish Recipe Manager"}, "New Recipe Collection", nullptr, "Open Recipe Collection", nullptr, kNoPromotion,
     {7, 8}},
    {{"Lindquay"}, "New Collection", nullptr, "Open Collection", nullptr, kSiteDesigner, {7, 8}},
    {{"Fennet", "Glorran"}, "New", nullptr, "", nullptr, kTarnel, {6, 7, 8}},
    {{"Brevisk"}, "New", nullptr, "", nullptr,
     {"Kestrane Flyer Maker Pro", "kestrane_flyer_maker", "kestraneflyermakerpro"}, {3, 6, 7, 10}},
    {{"Calvent Pro"}, "New", kShowTemplates, "Open", nullptr, kTarnel, {7, 8}},
    {{"Dunmere Pro"}, "Create New Labels", kShowTemplates, "Open Saved Labels", nullptr, kGreetingCard, {3, 4, 5, 9}},
    {{"Vornet Quandle"}, "New", kShowTemplates, "Open", nullptr, kNoPromotion, {3, 5}},
    {{"Kestrane Label Maker"}, "New", nullptr, "Open", nullptr, kGreetingCard, {4, 5, 6, 7, 9}},
    {{"Kestrane Flyer Maker Pro"}, "New", kShowTemplates, "Open", nullptr, kPdfAuthor, {3, 4, 9}},
    {{"Kestrane Greeting Card Zezuvavi"}, "New Card", kShowTemplates, "Open Saved Card", nullptr, kNoPromotion,
     {3, 5, 6, 9}},
    {{"Kestrane Markup"}, "New", nullptr, "Open", nullptr, kPdfAuthor, {6, 8}},
    {{"Kestrane Markup Express"}, "New", kBlankPage, nullptr, kOpenDocument, kSiteDesigner, {7, 8}},
    {{"Tivvy Image Notes"}, "New", kShowTemplates, "Open...", nullptr, kNoPromotion, {3, 5}},
    {{"Kestrane PDF Author"}, "New", nullptr, "Open", nullptr, kTarnel, {7, 8}},
    {{"Kestrane Family Tree Maker", "Kestrane Responsive Form Zezuvavi"}, "New", nullptr, "Open", nullptr,
     kNoPromotion, {}},
    {{"Brask Responsive Email Zezuvavi"}, "New", kShowTemplates, "Open", kOpenDocument, kTarnel, {6, 7, 8}},
    {{"Ulmeric"}, "Launch Templates", kShowTemplates, "", nullptr, kBrask, {2, 6, 7, 8}},
    {{"Pomfrey"}, "Launch Templates", kShowTemplates, "", nullptr, kTarnel, {6, 7, 8}},
    {{"Calvent Pro 2"}, "New", kShowTemplates, "Open", kOpenDocument, kTarnel, {7, 8}},
    {{"Wenlock"}, "New", nullptr, "Open", nullptr, {"Wenlock 2", "wenlock2_mac", "wenlock2"}, {1}},
    {{"Wenlock 2"}, "New", nullptr, "Open", nullptr, kNoPromotion, {1, 7}},
    {{"Wenlock Viewer"}, "Open Patient Profile", kOpenDocument, "View Sample", kOpenSample, kNoPromotion, {1, 7}},
    {{"Wenlock Vet Edition"}, "New", nullptr, "Open", nullptr,
     {"Wenlock Vet Edition 2", "wenlock_vet2", "wenlockvet2"}, {1}},
    {{"Wenlock Vet Edition 2"}, "New", nullptr, "Open", nullptr, kNoPromotion, {6, 7}},
    {{"Ashvane"}, "New", nullptr, "Open", nullptr, {"Ashvane 2", "Ashvane2", "ashvane2"}, {7}},
    {{"Ashvane 2"}, "New", nullptr, "Open", nullptr, kPdfAuthor, {4, 6, 7, 8}},
    {{"Vorezevu Web Design Document Viewer"}, "Open", kOpenDocument, "View Sample", kOpenSample, kNoPromotion,
     {7, 8, 10}},
    {{"Corvale Business Card Zezuvavi"}, "New Card", kShowTemplates, "Open Saved Card", kOpenDocument, kTarnel,
     {3, 4, 5, 10}},
    {{"Corvale eCard Templates"}, "New Card", kShowTemplates, "Open Saved Card", kOpenDocument,
     {"Kestrane Greeting Card Zezuvavi", "kestrane_card_screen", "kestranegreetingcard"}, {3, 4, 5, 9}},
    {{"Corvale Envelope Zezuvavi"}, "New Envelope", kShowTemplates, "Open Saved Envelope", kOpenDocument,
     kNoPromotion, {3, 5}},
};

// The whole name has to match, including case, so "Wenlock 2" does not find the "Wenlock" row. If
// a name stood in two rows, the first would win.
const Row *rowFor(const QString &displayName)
{
    for (const Row &row : kRows)
        for (const char *title : row.titles)
            if (title && displayName == QLatin1String(title))
                return &row;
    return nullptr;
}

constexpr const char *kProductPageFormat = "https://www.quib.example/%1/";
constexpr const char *kProductPageSetting = "ProductPageAddress/%1";

} // namespace

// A name without a row gives a WelcomeEdition as its own defaults leave it, so an edition missing
// from the table shows no error here.
WelcomeEdition WelcomeEditions::forDisplayName(const QString &displayName)
{
    WelcomeEdition edition;
    const Row *row = rowFor(displayName);
    if (!row)
        return edition;
    edition.newCaption = row->newCaption;
    edition.newAction = row->newAction;
    // Empty and null captions differ. "Ulmeric" has "", which hides the button. "Kestrane Markup
    // Express" has null, so its button stays visible with no caption given. Both end with a null
    // openCaption, and only openHidden tells them apart.
    edition.openHidden = row->openCaption && !*row->openCaption;
    edition.openCaption = edition.openHidden ? nullptr : row->openCaption;
    edition.openAction = row->openAction;
    edition.promotionTitle = row->promotion.title;
    edition.promotionImage = row->promotion.image;
    edition.promotionSlug = row->promotion.slug;
    // The numbers count from 1 and the array from 0, hence the minus one: {2, 7} gives the titles
    // at 1 and 6, "Brask Responsive Email Zezuvavi" and "Kestrane Markup". Zeros are passed over,
    // not taken as the end. There is no check against the top, so a number above 10 would read
    // past the table.
    for (int number : row->moreApps)
        if (number > 0)
            edition.moreAppsReferrallist.append(QString::fromUtf8(kMoreApps[number - 1].title));
    return edition;
}

// Keeps the order of the table, so position n in the answer is product n + 1 of the edition rows.
// The addresses are worked out on each call, and a changed setting shows the next time the list is
// asked for.
QList<DragIconRecord> WelcomeEditions::moreApps()
{
    QList<DragIconRecord> rows;
    for (const MoreAppsRow &row : kMoreApps)
        rows.append({QString::fromUtf8(row.title), QString::fromUtf8(row.description), QString::fromUtf8(row.image),
                     productPageAddress(QString::fromUtf8(row.slug))});
    return rows;
}

// For the slug "tarnel" the setting "ProductPageAddress/tarnel" is read first. A missing setting
// and an empty one both fall back to the built-in pattern with the slug put in. The slug serves as
// setting key and as part of the address, so renaming one leaves an address stored under the old
// slug unused.
QString WelcomeEditions::productPageAddress(const QString &slug)
{
    const QString stored = UserDefaults::standard().stringForKey(QString::fromLatin1(kProductPageSetting).arg(slug));
    return stored.isEmpty() ? QString::fromLatin1(kProductPageFormat).arg(slug) : stored;
}
