/*
 * Works out, for one edition of the application, which menu items are hidden and which take
 * another title or action. bodyFor turns the edition's display name into a body number, the
 * 1-based position of its row in bodyTitles, and that number is then passed to hiddenOutlets,
 * titles and actions. Each of these walks a fixed table whose cells list body numbers as text, and
 * cellNames decides whether a cell includes the body. The tables are built once and never change,
 * so the results depend on the body number alone. An unknown name gives 0, which no cell includes,
 * so all three results are empty.
 */
#include "EditionMenus.h"

#include <QList>
#include <QStringList>

namespace {

// Display names per body, in the order they are compared.
const QList<QStringList> &bodyTitles()
{
    // The position of a row is its number: the first row is body 1 and the last is 36. Inserting,
    // removing or moving a row renumbers those after it and shifts the meaning of every cell
    // below, so a new body belongs at the end, with kBodyCount covering it. Several names in one
    // row share a body, as the three names of body 5 do.
    static const QList<QStringList> table{
        {"HTML Quib Pro"},
        {"Tarnel"},
        {"Skellan"},
        {"Lindquay"},
        {"Fennet", "Glorran", "Brevisk"},
        {"Morvish Recipe Manager"},
        {"Zantic Mails Pro 2"},
        {"Pelloran Pro", "Pelloran Pro 2"},
        {"Zantic Mails Express"},
        {"Calvent Pro"},
        {"Calvent Pro 2"},
        {"Dunmere Pro"},
        {"Vornet Quandle"},
        {"Kestrane Label Maker"},
        {"Kestrane Family Tree Maker"},
        {"Brask Responsive Email Zezuvavi"},
        {"Ulmeric"},
        {"Pomfrey"},
        {"Kestrane Responsive Form Zezuvavi"},
        {"Kestrane Flyer Maker Pro"},
        {"Kestrane Greeting Card Zezuvavi"},
        {"Kestrane Markup"},
        {"Kestrane Markup Express"},
        {"Kestrane PDF Author"},
        {"Wenlock"},
        {"Wenlock 2"},
        {"Wenlock Vet Edition"},
        {"Wenlock Vet Edition 2"},
        {"Ashvane"},
        {"Ashvane 2"},
        {"Wenlock Viewer"},
        {"Corvale Business Card Zezuvavi"},
        {"Corvale Envelope Zezuvavi"},
        {"Tivvy Image Notes"},
        {"Corvale eCard Templates"},
        {"Vorezevu Web Design Document Viewer"},
    };
    return table;
}

// Every cell of the tables below names menu bodies, the numbers of the
// table above, and never rows of the edition table: the two count the
// editions in different orders.
struct Hidden {
    // Matched as plain text, so a misspelt name compiles and simply hides nothing.
    const char *outlet;
    // Takes one of three forms: "all", "all but " followed by a list, or a bare list such as "4,
    // 5, 12-14", where ranges include both ends.
    const char *bodies;
};

// A cell names the bodies where the item is hidden, not where it is shown: "all but 8" leaves
// addBranchMenuItem visible in body 8 alone, and "all" hides an item everywhere. An item without a
// row here stays visible, unless it follows one that is hidden. To show an item in one more body,
// take the number out of a plain list but add it to an "all but" list.
const QList<Hidden> &hiddenTable()
{
    static const QList<Hidden> table{
        {"addBranchMenuItem", "all but 8"},
        {"addInBaseTemplate", "all but 1, 24"},
        {"addInNewBlankForm", "all but 1, 10, 11"},
        {"addInNewBlankPage", "2-5, 7, 9-13, 25-31, 36"},
        {"addInNewFromTemplate", "4, 5, 12-14, 22-31, 36"},
        {"addIntoGroupMenuItem", "4, 5, 9, 11, 16-18, 21, 23, 31-36"},
        {"addNewBlankGroupMenuItem", "all but 1, 3-6, 14, 15, 19, 22-30"},
        {"addNewDirectlyFromTemplateMenuItem", "all but 12, 13, 16-18"},
        {"addNewFormObjectMenuItem", "all but 1-3, 10, 11"},
        {"addNewGalleryMenuItem", "all but 1-3, 6"},
        {"addNewLineMenuItem", "1-7, 9-11, 25-31, 36"},
        {"addNewParentMenuItem", "all but 1, 4, 6, 8, 10, 12, 13, 25-30"},
        {"addNewPatientMenuItem", "all but 25-31, 36"},
        {"addNewPersonalizationMenuItem", "1-6, 8, 10, 11, 25-31, 36"},
        {"addNewPhotoMenuItem", "4, 5"},
        {"addNewQuibLinkMenuItem", "all but 1-3"},
        {"addNewShapeMenuItem", "7, 9, 25-31, 36"},
        {"addNewSlideshowMenuItem", "all but 1-3, 6, 8"},
        {"addNewSnippetMenuItem", "all but 1-3"},
        {"addNewTableMenuItem", "7, 9, 12"},
        {"addNewTableParentMenuItem", "12"},
        {"addNewTableSiteMapHMenuItem", "all but 1-7, 9, 12"},
        {"addNewTableSiteMapMenuItem", "all but 1-7, 9, 12"},
        {"addNewTemplateGroupMenuItem", "all but 2, 7-13, 16-18, 20, 21, 32-35"},
        {"addressBookMenuItem", "1-7, 9-11, 25-31, 36"},
        {"canvasSizeMenuItem", "all but 1"},
        {"configureSectionGridMenuItem", "all but 2, 3, 16-19"},
        {"createNewParentMenuItem", "31, 36"},
        {"customizeCategoriesMenuItem", "all but 25-31, 36"},
        {"displayColumnOptionMenuItem", "12-23, 32-35"},
        {"editInBraskREDMenuItem", "all but 17"},
        {"editInTarnelMenuItem", "all but 18"},
        {"exportAllToPDFMenuItem", "all"},
        {"exportAllToRawFilesMenuItem", "all but 1-4, 6, 10, 31"},
        {"exportDifferentLabelMenuItem", "all but 12-19"},
        {"exportPDFSheetCopyMenuItem", "all but 12-24, 32-35"},
        {"exportSingleLabelMenuItem", "all but 12, 13, 15-19"},
        {"exportSingleLabelRepeatMenuItem", "all but 12, 13, 15-19"},
        {"exportSourceFilesParentMenuItem", "all but 1-4, 10, 11, 15, 19, 25-28, 36"},
        {"exportToJPGMenuItem", "all but 8"},
        {"exportToPDFMenuItem", "all but 1-6, 8, 10, 11, 25-31, 36"},
        {"exportToPNGMenuItem", "1-6, 10, 11, 24-31, 36"},
        {"exportToRawFilesMenuItem", "all but 1-3, 10, 11"},
        {"formatMenuItem", "5, 17, 18"},
        {"formPreferencesMenuItem", "all but 1-3, 10, 11"},
        {"ftpSettingsMenuItem", "all but 1-6, 10, 11"},
        {"gettingStartedMenuItem", "all but 1-3, 7-14, 16, 20-24"},
        {"imageSettingsMenuItem", "all but 7, 9"},
        {"importMultiplePagesMenuItem", "all"},
        {"importPageMenuItem", "all but 1, 10, 11"},
        {"insertNewDisplayOptionMenuItem", "all but 1-3, 6-11, 25-31, 36"},
        {"iOSEditionMenuItem", "all but 1, 4, 10, 25-30, 36"},
        {"kestraneLabelMakerMenuItem", "all but 12"},
        {"mailCanvasSizeMenuItem", "all but 7, 9"},
        {"mailSenderSettingsMenuItem", "all but 16, 17"},
        {"mailSourceCodeMenuItem", "all but 7, 9"},
        {"moveToBackMenuItem", "2, 3"},
        {"moveToFrontMenuItem", "2, 3"},
        {"openFormMenuItem", "all but 1, 10, 11"},
        {"openGroupMenuItem", "9, 11, 16-18, 23, 31-33, 35, 36"},
        {"openMenuItem", "5, 17, 18"},
        {"openPageMenuItem", "3, 11, 21, 24, 26, 28, 30"},
        {"pagePreferencesMenuItem", "all but 1-3, 8, 10, 11"},
        {"preferencesMenuItem", "all but 2"},
        {"printLayoutMenuItem", "all but 32, 33, 35"},
        {"printMenuItem", "all but 12-15, 19"},
        {"printPageMenuItem", "5, 12-19, 31, 36"},
        {"printSettingsMenuItem", "all but 12-14, 20, 21, 24, 32, 33, 35"},
        {"profileMenuItem", "all but 25-31"},
        {"publishAllPagesMenuItem", "6, 11"},
        {"publishAllPagesNoImagesMenuItem", "6, 11"},
        {"publishMailMenuItem", "all but 16"},
        {"publishMenuItem", "all but 1-4, 6, 10, 11"},
        {"publishThisPageNoImagesMenuItem", "6, 11"},
        {"removeBackgroundPatternMenuItem", "all but 2, 3, 16-19"},
        {"rotateCanvasMenuItem", "all but 14"},
        {"rulerMenuItem", "2, 3, 17, 18"},
        {"saveAsMenuItem", "5, 13, 14, 17, 18, 20-22, 24-26, 31, 34, 36"},
        {"saveMenuItem", "5, 17, 18, 31, 36"},
        {"selectAllMenuItem", "2, 3, 16-18"},
        {"selectPhotosInputFolderMenuItem", "all but 4"},
        {"sendBackMenuItem", "2, 3"},
        {"sendFrontMenuItem", "2, 3"},
        {"senderSMTPSettingsMenuItem", "all but 7, 9"},
        {"settingsMenuItem", "5, 8, 16-18, 20-24, 31-35"},
        {"shareMenuItem", "1-4, 10, 11, 16-18, 25-28"},
        {"shopMenuItem", "all but 3"},
        {"showProfileBadgeMenuItem", "all but 25-31, 36"},
        {"siteLevelTemplateMenuItem", "all but 1"},
        {"sourcecodeMenuItem", "all but 1-3, 7-11, 36"},
        {"styleEditorMenuItem", "11, 16-18, 25-32, 35, 36"},
        {"templateExportMenuItem", "all but 17"},
        {"updateProfileMenuItem", "36"},
        {"uploadDocumentMenuItem", "4-6, 11"},
        {"viewMenuItem", "5, 9, 11, 23, 31, 33, 35, 36"},
        {"webPreviewMenuItem", "6, 10, 11"},
        {"webTemplateExportMenuItem", "all but 18"},
        {"websitePreferencesMenuItem", "all but 1, 8, 25-28"},
    };
    return table;
}

// Items of this application that the bodies do not name, each hidden
// wherever the item it sits beside and goes with is hidden.
struct Follower {
    const char *outlet;
    // Must name an outlet of the hidden table, spelt the same way; otherwise the follower is never
    // hidden.
    const char *follows;
};

// Walked once, from top to bottom. A follower that followed another follower would work only if
// its leader stood in an earlier row.
constexpr Follower kFollowers[] = {
    {"mobileWebPreviewMenuItem", "webPreviewMenuItem"},
    {"publishedSourceCodeMenuItem", "sourcecodeMenuItem"},
    {"compressOriginalsMenuItem", "pagePreferencesMenuItem"},
    {"exportPageToZipMenuItem", "exportToRawFilesMenuItem"},
    {"imageMaskMenuItem", "styleEditorMenuItem"},
    {"showRulerMenuItem", "rulerMenuItem"},
};

// A value (title or action) an outlet takes in the bodies of the cell.
struct Setting {
    const char *outlet;
    const char *value;
    // Same forms as the cells of the hidden table, but here the cell names the bodies that do get
    // the value.
    const char *bodies;
};

// An outlet has one row for each title it can take, and the rows of one outlet should not share a
// body, since only one title can be kept. Body 15, for example, gets "New Blank Label" for
// addInNewBlankPage, while body 1 is in none of that outlet's rows and so gets no title for it.
const QList<Setting> &titleTable()
{
    static const QList<Setting> table{
        {"addInNewBlankPage", "New Blank Recipe", "6"},
        {"addInNewBlankPage", "Add New Blank Chart", "8"},
        {"addInNewBlankPage", "New Blank Label", "14, 15, 19"},
        {"addInNewBlankPage", "New Design", "16-18"},
        {"addInNewBlankPage", "New Blank Design", "20-23, 32-35"},
        {"addInNewBlankPage", "New Blank Page", "24"},
        {"addInNewFromTemplate", "New Page", "2, 3"},
        {"addInNewFromTemplate", "New From Template", "6, 16-18, 20, 21, 32-35"},
        {"addInNewFromTemplate", "Add From Template", "7-9"},
        {"addInNewFromTemplate", "New Label From Template", "15, 19"},
        {"addIntoGroupMenuItem", "Add Into Collection", "6"},
        {"addIntoGroupMenuItem", "Add New...", "7, 8, 10, 12, 13, 22, 24"},
        {"addIntoGroupMenuItem", "Add Label", "14, 15, 19"},
        {"addIntoGroupMenuItem", "Add", "20"},
        {"addIntoGroupMenuItem", "New Profile", "25, 26"},
        {"addIntoGroupMenuItem", "Add to Database", "27, 28"},
        {"addIntoGroupMenuItem", "Add to Student Database", "29, 30"},
        {"addNewBlankGroupMenuItem", "New Collection", "4"},
        {"addNewBlankGroupMenuItem", "New", "5"},
        {"addNewBlankGroupMenuItem", "New Recipe Collection", "6"},
        {"addNewBlankGroupMenuItem", "New Design Project", "14, 15, 19, 22"},
        {"addNewBlankGroupMenuItem", "New Design", "23"},
        {"addNewBlankGroupMenuItem", "New Project", "24"},
        {"addNewBlankGroupMenuItem", "New Database", "25-28"},
        {"addNewBlankGroupMenuItem", "New Student Database", "29, 30"},
        {"addNewDirectlyFromTemplateMenuItem", "New Label", "12"},
        {"addNewDirectlyFromTemplateMenuItem", "New Card", "13"},
        {"addNewPatientMenuItem", "Add New Student", "29, 30"},
        {"addNewTemplateGroupMenuItem", "New Website", "2"},
        {"addNewTemplateGroupMenuItem", "New Project", "7-10, 12, 13, 20, 21, 34"},
        {"addNewTemplateGroupMenuItem", "New Form", "11"},
        {"addNewTemplateGroupMenuItem", "New Email Design", "16"},
        {"addNewTemplateGroupMenuItem", "New Template", "17, 18"},
        {"addNewTemplateGroupMenuItem", "New Card", "32, 35"},
        {"addNewTemplateGroupMenuItem", "New Envelope", "33"},
        {"exportAllToRawFilesMenuItem", "Export Entire Collection", "4"},
        {"exportAllToRawFilesMenuItem", "Export All Forms in Group", "10"},
        {"exportSourceFilesParentMenuItem", "Export Collection", "4"},
        {"exportToPNGMenuItem", "Image", "12-23, 32-35"},
        {"exportToRawFilesMenuItem", "Export This Form", "10, 11"},
        {"openFormMenuItem", "Open Single Form", "1"},
        {"openGroupMenuItem", "Open Website", "1"},
        {"openGroupMenuItem", "Open Collection", "4, 5"},
        {"openGroupMenuItem", "Open Recipe Collection", "6"},
        {"openGroupMenuItem", "Open Design Folder", "7"},
        {"openGroupMenuItem", "Open Chart Database", "8"},
        {"openGroupMenuItem", "Open...", "10, 12, 13"},
        {"openGroupMenuItem", "Open Design Project Folder", "14, 15, 19, 20, 22"},
        {"openGroupMenuItem", "Open Design", "21, 34"},
        {"openGroupMenuItem", "Open Project", "24"},
        {"openGroupMenuItem", "Open", "25, 26"},
        {"openGroupMenuItem", "Open Database", "27, 28"},
        {"openGroupMenuItem", "Open Student Database", "29, 30"},
        {"openPageMenuItem", "Open Single Page", "1"},
        {"openPageMenuItem", "Open vorezevu Document", "4, 5"},
        {"openPageMenuItem", "Open Recipe", "6"},
        {"openPageMenuItem", "Open single .zanticmails file", "7"},
        {"openPageMenuItem", "Open Zephyl Document", "8"},
        {"openPageMenuItem", "Open Design", "9, 23"},
        {"openPageMenuItem", "Open Vorezevu Template", "10"},
        {"openPageMenuItem", "Open Single Document", "12-15, 19, 20, 22, 34"},
        {"openPageMenuItem", "Open...", "16-18, 32, 33, 35"},
        {"openPageMenuItem", "Open Database", "25"},
        {"openPageMenuItem", "Open Profile", "27"},
        {"openPageMenuItem", "Open Student Profile", "29"},
        {"openPageMenuItem", "Open Patient Profile", "31"},
        {"pagePreferencesMenuItem", "File Properties and Meta Tags", "10, 11"},
        {"publishAllPagesMenuItem", "Publish All Forms", "10"},
        {"publishAllPagesNoImagesMenuItem", "Quick Refresh All Forms (No Images)", "10"},
        {"publishThisPageMenuItem", "Publish This Form", "10, 11"},
        {"publishThisPageNoImagesMenuItem", "Quick Refresh This Form (No Images)", "10"},
        {"styleEditorMenuItem", "Inspector", "14, 15, 20-24, 33, 34"},
        {"websitePreferencesMenuItem", "Database Index", "25-28"},
    };
    return table;
}

// Independent of the titles: an outlet may have a row in either table or in both. In body 14,
// addInNewBlankPage takes the title "New Blank Label" from the table above and the action
// directlyAddBlankPage from this one. The actions are kept as text, so the compiler does not check
// that they exist.
const QList<Setting> &actionTable()
{
    static const QList<Setting> table{
        {"pagePreferencesMenuItem", "showPagePreferences_Responsive", "2"},
        {"sourcecodeMenuItem", "showMailSourceCode", "7, 9"},
        {"addInNewBlankPage", "directlyAddBlankPage", "14, 24"},
        {"addNewBlankGroupMenuItem", "directlyLaunchSingleDocBlank", "23"},
        {"printPageMenuItem", "printCard", "21, 34"},
        {"printPageMenuItem", "printManual", "24"},
        {"printPageMenuItem", "printBusinessCard", "32"},
        {"printPageMenuItem", "printSheetWithSameLabels", "33"},
        {"addNewPatientMenuItem", "showAddNewHumanPatientWindow", "25, 26, 29, 30"},
        {"addNewPatientMenuItem", "showAddNewPatientWindow", "27, 28, 31"},
        {"updateProfileMenuItem", "showUpdateHumanPatientProfileWindow", "25, 26, 29, 30"},
        {"updateProfileMenuItem", "showUpdatePatientProfileWindow", "27, 28, 31"},
    };
    return table;
}

// Shared by titles and actions, which differ only in the table they pass. An outlet that no row
// sets for this body is left out of the map instead of being given an empty value, so a caller can
// tell the two apart with contains.
QMap<QString, QString> settingsFor(const QList<Setting> &table, int body)
{
    QMap<QString, QString> chosen;
    // Rows are taken in table order and insert replaces an earlier value, so if two rows of an
    // outlet both named the body, the later one would win.
    for (const Setting &setting : table)
        if (EditionMenus::cellNames(QString::fromLatin1(setting.bodies), body))
            chosen.insert(QString::fromLatin1(setting.outlet), QString::fromLatin1(setting.value));
    return chosen;
}

// Whether a list of numbers and ranges ("1, 3-6") holds the body.
bool listNames(const QString &list, int body)
{
    // For "1, 3-6" and body 5, the part "1" gives the range 1 to 1 and fails, then "3-6" gives 3
    // to 6 and matches. An empty list has no parts and holds nothing.
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A single number has no dash and splits into one piece, so first and last read the same
        // text and make a range of one.
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        // toInt gives 0 for text that is not a number. Bodies start at 1, so such a part matches
        // nothing and raises no error.
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        // Both ends are included. A range written backwards, such as 6-3, can never match.
        if (body >= first && body <= last)
            return true;
    }
    return false;
}

} // namespace

// Compares the whole name, case included, so "Wenlock" does not match the row of "Wenlock 2". The
// first row holding the name wins.
int EditionMenus::bodyFor(const QString &displayName)
{
    const QList<QStringList> &table = bodyTitles();
    for (int n = 0; n < table.size(); ++n)
        if (table[n].contains(displayName, Qt::CaseSensitive))
            return n + 1;
    // Not a body: cellNames refuses 0, so an unknown edition has nothing hidden and nothing
    // renamed.
    return 0;
}

// Reads a cell in a fixed order: the range of the body first, then the two worded forms, then the
// plain list. The words are matched exactly, lower case and with single spaces.
bool EditionMenus::cellNames(const QString &cell, int body)
{
    static const QString all = QStringLiteral("all");
    // The trailing space belongs to the prefix, so what is left after cutting it off is a plain
    // list for listNames.
    static const QString allBut = QStringLiteral("all but ");
    // Has to come before the worded forms. Without it, body 0 would match "all" and every "all
    // but" cell, and an unknown edition would lose most of the items in the hidden table.
    if (body < 1 || body > kBodyCount)
        return false;
    if (cell == all)
        return true;
    // For "all but 1, 24" the list is "1, 24": body 24 is in it, so the cell does not name it,
    // while body 2 is not in it and is named.
    if (cell.startsWith(allBut))
        return !listNames(cell.mid(allBut.size()), body);
    return listNames(cell, body);
}

// Collects the rows that name the body, then adds the followers. A set is enough, because an item
// is either hidden or not, however many rows say so.
QSet<QString> EditionMenus::hiddenOutlets(int body)
{
    QSet<QString> hidden;
    for (const Hidden &row : hiddenTable())
        if (cellNames(QString::fromLatin1(row.bodies), body))
            hidden.insert(QString::fromLatin1(row.outlet));
    // Must run after the table has been read in full, since it looks for the leaders in the
    // finished set. In body 6, webPreviewMenuItem is hidden by its row, so
    // mobileWebPreviewMenuItem is hidden here as well.
    for (const Follower &follower : kFollowers)
        if (hidden.contains(QString::fromLatin1(follower.follows)))
            hidden.insert(QString::fromLatin1(follower.outlet));
    return hidden;
}

// Does not consult the hidden table, so a title can be returned for an item that is hidden in the
// same body.
QMap<QString, QString> EditionMenus::titles(int body) { return settingsFor(titleTable(), body); }

// Like titles, gives only the outlets whose action is set for this body: body 24 gets printManual
// for printPageMenuItem, and body 1 gets an empty map.
QMap<QString, QString> EditionMenus::actions(int body) { return settingsFor(actionTable(), body); }
