/*
 * Turns an edition's display name into the category column of the template chooser, from a fixed
 * table held in code. forEdition starts with "all" and "blank", then lets the matching row add its
 * categories behind them or take their place, and set the one shown first. A name that no row
 * lists keeps the two defaults. The result is a value of its own, so a caller may change it
 * without touching the table. installedBlank gives the separate fallback of the blank pages alone.
 */
#include "TemplateCategory.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using Pairs = std::initializer_list<std::pair<const char *, const char *>>;

// One row of the edition table: the display names that share a set of categories, and how that set
// joins the defaults.
struct EditionCategories {
    // Compared whole and with case, so a name must be spelled here exactly as the edition gives
    // it; "Calvent Pro" does not match "Calvent Pro 2".
    QStringList titles;
    bool replaces; // neither "all" nor "blank" is kept
    QList<TemplateCategory> categories;
    // When empty, "all" stays the first one shown, even in a row that drops "all" from the column.
    QString shownFirst;
};

// The list behind pairs lives only as long as the call, but each text is copied into a QString, so
// the result may be kept. The captions are read as UTF-8 because some hold the × sign.
QList<TemplateCategory> categoriesOf(Pairs pairs)
{
    QList<TemplateCategory> list;
    for (const auto &[folder, caption] : pairs)
        list.append({QString::fromUtf8(folder), QString::fromUtf8(caption)});
    return list;
}

// The six categories both mail editions share. Only the caption over the "specials" folder
// differs: "New In Pro 2" in one, "Specials" in the other.
QList<TemplateCategory> mailCategories(const char *lastCaption)
{
    return categoriesOf({{"business", "  Business Newsletters"},
                         {"holiday", "  Holiday Greetings"},
                         {"invitations", "  Invitations"},
                         {"marketing", "  Marketing and Promotions"},
                         {"miscellaneous", "  Miscellaneous"},
                         {"specials", lastCaption}});
}

// Shared by two rows; the second puts "free" in front of these four.
QList<TemplateCategory> formCategories()
{
    return categoriesOf(
        {{"business", "  Business"}, {"feedback", "  Feedback"}, {"guestbook", "  Guestbook"}, {"survey", "  Survey"}});
}

// Paper, fold and the size in inches, in the order of the column.
QList<TemplateCategory> greetingCardCategories()
{
    // Holds only pointers to literals and a flag, so that the whole array can be a compile-time
    // constant; the QStrings are made in the loop below.
    struct Fold {
        const char *folder;
        const char *paper;
        bool quarter;
        const char *size;
    };
    static constexpr Fold folds[] = {
        {"letter_2fold_horizontal", "Letter", false, "8.5\" x 5.5\""},
        {"letter_2fold_vertical", "Letter", false, "5.5\" x 8.5\""},
        {"letter_4fold_horizontal", "Letter", true, "5.5\" x 4.25\""},
        {"letter_4fold_vertical", "Letter", true, "4.25\" x 5.5\""},
        {"a4_2fold_horizontal", "A4", false, "8.3\" x 5.85\""},
        {"a4_2fold_vertical", "A4", false, "5.85\" x 8.3\""},
        {"a4_4fold_horizontal", "A4", true, "5.85\" x 4.15\""},
        {"a4_4fold_vertical", "A4", true, "4.15\" x 5.85\""},
        {"a5_2fold_horizontal", "A5", false, "8.3\" x 2.9\""},
        {"a5_2fold_vertical", "A5", false, "4.15\" x 5.8\""},
        {"a5_4fold_horizontal", "A5", true, "4.15\" x 2.9\""},
        {"a5_4fold_vertical", "A5", true, "2.9\" x 4.15\""},
    };
    QList<TemplateCategory> list;
    // The three parts are filled in by one call of arg, so that no part is searched again for
    // place markers. The first row gives "  Letter Half Fold - 8.5" x 5.5"".
    for (const Fold &fold : folds)
        list.append({QString::fromLatin1(fold.folder),
                     QStringLiteral("  %1 %2%3")
                         .arg(QLatin1String(fold.paper),
                              fold.quarter ? QStringLiteral("Quarter Fold - ") : QStringLiteral("Half Fold - "),
                              QLatin1String(fold.size))});
    return list;
}

// The rows are built on the first call, which C++ guards when several threads arrive at once, and
// are constant afterwards. The order within a row's categories is the order of the buttons in the
// column.
const QList<EditionCategories> &editionTable()
{
    static const QList<EditionCategories> table{
        {{"HTML Quib Pro"},
         false,
         categoriesOf({{"business", "  Business"},
                       {"classic", "  Classic"},
                       {"quibnation", "  Quib Nation"},
                       {"forms", "  Forms"},
                       {"mobile", "  Mobile"},
                       {"modern", "  Modern"},
                       {"widgets", "  Widgets"}}),
         {}},
        {{"Zantic Mails Pro 2"}, false, mailCategories("  New In Pro 2"), {}},
        {{"Zantic Mails Express"},
         false,
         categoriesOf({{"free", "  Free Templates"}}) + mailCategories("  Specials"),
         {}},
        {{"Pelloran Pro", "Pelloran Pro 2"},
         false,
         categoriesOf({{"network", "  Network"}, {"team", "  Team Structure"}}),
         {}},
        {{"Dunmere Pro"},
         false,
         categoriesOf({{"classic", "  Classic"}, {"labels", "  Single Labels"}, {"personalized", "  Personalized Labels"}}),
         {}},
        {{"Vornet Quandle"}, false, categoriesOf({{"simple", "  Simple"}, {"cards", "  Classic"}}), {}},
        {{"Kestrane Flyer Maker Pro"},
         false,
         categoriesOf({{"folding", "  Folded"}, {"portrait", "  Portrait"}, {"posters", "  Landscape"}}),
         {}},
        {{"Morvish Recipe Manager"}, false, categoriesOf({{"modern", "  Templates"}, {"samples", "  Samples"}}), {}},
        {{"Calvent Pro"}, false, formCategories(), {}},
        {{"Calvent Pro 2"}, false, categoriesOf({{"free", "  Free"}}) + formCategories(), {}},
        {{"Kestrane Greeting Card Zezuvavi"}, true, greetingCardCategories(), "letter_2fold_horizontal"},
        {{"Corvale Envelope Zezuvavi"},
         true,
         categoriesOf({{"number10_envelope", "105 x 241mm (4.125 x 9.5\") #10"},
                       {"dl_envelope", "110 x 220mm (4.4 x 8.8\") DL"},
                       {"monarch_envelope", "98 x 190mm (3.9 x 7.5\") Monarch"},
                       {"number9_envelope", "98 x 225mm (3.875 x 8.875\") #9"}}),
         "number10_envelope"},
        {{"Corvale Business Card Zezuvavi"},
         true,
         categoriesOf({{"cards", "  89 × 51 mm (3.5 × 2 in)"},
                       {"A4_cards", "  85 × 55 mm (3.35 × 2.17 in)"},
                       {"cards_portrait", "  51 × 89 mm (2 × 3.5 in)"},
                       {"A4_cards_portrait", "  55 × 85 mm (2.17 × 3.35 in)"}}),
         "cards"},
        {{"Brask Responsive Email Zezuvavi"},
         true,
         categoriesOf({{"blank", "  Blank"}, {"templates", "  Templates"}}),
         {}},
        {{"Ulmeric", "Pomfrey"}, true, categoriesOf({{"templates", "  Templates"}}), {}},
        {{"Tarnel", "Skellan"}, false, categoriesOf({{"templates", "  Templates"}}), {}},
        {{"Corvale eCard Templates"},
         true,
         categoriesOf({{"blank", "  Blank"},
                       {"birthday", "  Birthday"},
                       {"christmas", "  Christmas"},
                       {"holidays", "  Holidays"},
                       {"hugs", "  Hugs"},
                       {"love", "  Love"},
                       {"newyear", "  New Year"},
                       {"missingyou", "  Missing You"},
                       {"others", "  Others"},
                       {"sayhi", "  Say Hi"},
                       {"thankyou", "  Thank You"}}),
         "blank"},
    };
    return table;
}

// One source for the blank entry, so that the default column and the fallback table use the same
// folder and caption.
TemplateCategory blankCategory() { return {TemplateCategory::kBlankFolder, QStringLiteral("  Blank")}; }

} // namespace

// An unknown name is no error: the loop finds nothing and the defaults are returned.
TemplateCategoryTable TemplateCategoryTable::forEdition(const QString &displayName)
{
    TemplateCategoryTable table;
    table.categories = {{TemplateCategory::kAllFolder, QStringLiteral("  All")}, blankCategory()};
    for (const EditionCategories &edition : editionTable()) {
        // Rows that do not list the name leave the table as it is.
        if (!edition.titles.contains(displayName))
            continue;
        // Must come before the row's own categories are added, or they would be cleared too. A row
        // that still wants "blank", as two of them do, lists it itself.
        if (edition.replaces)
            table.categories.clear();
        // For "Calvent Pro 2" the column becomes all, blank, free, business, feedback, guestbook,
        // survey. For "Ulmeric" it is templates alone.
        table.categories += edition.categories;
        // A row such as "Ulmeric" leaves this at "all" although its column has no such button; the
        // window then shows the icons of every category it was given.
        if (!edition.shownFirst.isEmpty())
            table.shownFirst = edition.shownFirst;
        // The first matching row decides, so a name entered in two rows would get only the earlier
        // one.
        break;
    }
    return table;
}

// Used when an edition's own categories yield no icon.
TemplateCategoryTable TemplateCategoryTable::installedBlank()
{
    TemplateCategoryTable table;
    table.categories = {blankCategory()};
    // The default is "all", which this table does not list, so the first category is set to the
    // one entry it has.
    table.shownFirst = blankCategory().categoryFolderName;
    return table;
}

// Compares folder names, not captions, and "all" counts only when it is listed.
// TemplateStore::prepareShown asks this for "blank", to tell whether the blank pages were already
// among the categories it read.
bool TemplateCategoryTable::contains(const QString &categoryFolder) const
{
    return std::any_of(categories.begin(), categories.end(), [&categoryFolder](const TemplateCategory &category) {
        return category.categoryFolderName == categoryFolder;
    });
}
