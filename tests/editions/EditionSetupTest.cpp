/*
 * Launches editions by display name and checks the global settings that each launch leaves behind.
 * A test calls launchAs() or launchRow(), which runs the edition set-up and fills the globals,
 * then compares those globals directly. They are shared by the whole process, so a further launch
 * inside a test usually goes through clear() or relaunchRow() to keep one edition's values from
 * passing for the next one's. Whatever a launch reads, such as saved defaults, print services, a
 * translator or the resource folder, has to be in place before it.
 */
#include "EditionTestSupport.h"

#include "editions/PrintServices.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

using EditionSetupTest = EditionTest;

// Only the exact title selects an edition; every other name, or none, gives
// the default edition.
TEST_F(EditionSetupTest, UnknownCaseDifferentOrPaddedNamesGiveTheDefaultEdition)
{
    // The names differ in letter case, in a space before, after or within, or in a trailing tab,
    // or are empty or cut short, so the lookup may neither trim nor fold case.
    const QString names[] = {"", "Quib", "html quib pro", "HTML QUIB PRO", " HTML Quib Pro", "HTML Quib Pro ",
                             "Tarnel\t", "tarnel", "Kestrane  Label Maker"};
    for (const QString &name : names) {
        clear();
        launchAs(name);
        SCOPED_TRACE(name.toStdString());
        // The name is kept as given, padding included, even though it selects no edition of its
        // own.
        EXPECT_EQ(gAppDisplayName, name);
        EXPECT_EQ(gDocumentExtension, QStringLiteral("vorezevu"));
        EXPECT_EQ(gBaseTemplateFileName, QStringLiteral("basetemplate.vorezevu"));
        EXPECT_EQ(gCanvasDefaultWidth, 1500);
        EXPECT_EQ(gCanvasDefaultHeight, 5000);
        EXPECT_EQ(gSnapshotAreaWidth, 500);
        EXPECT_EQ(gSnapshotAreaHeight, 500);
        EXPECT_EQ(gColorPalette.size(), 140);
        EXPECT_TRUE(gTemplatesFolderName.isEmpty());
        EXPECT_TRUE(gNewWebsiteDefaultName.isEmpty());
        EXPECT_TRUE(gDefaultPageBaseName.isEmpty());
        EXPECT_TRUE(gPaletteEditionType.isEmpty());
        EXPECT_TRUE(gTextPaletteFonts.isEmpty());
        EXPECT_TRUE(gTextPaletteSampleTexts.isEmpty());
        EXPECT_TRUE(gAppLogoImage.isNull());
        EXPECT_TRUE(gProductWebsiteUrl.isEmpty());
        EXPECT_TRUE(gVideoTutorialsUrl.isEmpty());
        EXPECT_TRUE(gRateAppUrl.isEmpty());
        EXPECT_FALSE(gSupportEmailAddress.isEmpty());
        EXPECT_FALSE(gSidebarPaletteMode);
    }
}

TEST_F(EditionSetupTest, IdentityComesFromTheBundle)
{
    launchAs(QStringLiteral("Tarnel"));
    EXPECT_EQ(gAppDisplayName, QStringLiteral("Tarnel"));
    EXPECT_EQ(gAppBundleIdentifier, QStringLiteral("org.quib.test"));
    EXPECT_EQ(gAppVersion, QStringLiteral("9.9"));
}

struct RowFields {
    int row;
    const char *typeWord;
    const char *extension;
    const char *templatesFolder;
    const char *newSiteName;
    const char *pageBaseWord;
    // Must hold at least one name, because the test takes first() of it as the getting-started
    // document.
    QStringList starterDocuments;
    int canvasWidth, canvasHeight, snapshotWidth, snapshotHeight, screenshotWidth;
    float zoomFactor, selectionOutlineWidth;
    int insertedImageMaxSize, defaultFontSize, watermarkFontSize, sidebarWidth, pageListColumns, templateIconWidth;
    qsizetype colorPaletteSize;
    const char *firstFont; // empty: no text-box palette
    qsizetype personalizationTags;
    // Zero means no section at all: the test then expects a section height of 0 too, and 300
    // otherwise.
    int sectionWidth;
    const char *labelSheet; // empty: none
    bool tutorials, rateLink, userGuide;
};

// Without print services the label catalogue is empty: row 38's default
// sheet is not found, so its own canvas sizes stand.
const RowFields kRowFields[] = {
    {1, "Quib", "vorezevu", "templates", "New Website", "page", {"GettingStarted.vorezevu", "index.vorezevu"},
     1500, 30000, 1000, 1000, 200, 1.0f, 2.0f, 600, 15, 15, 200, 1, 200, 544, "Poiret One", 0, 0, "", true, true, true},
    {2, "Kestrane", "zvp", "responsive_page_templates", "New Website", "page", {"blank/Untitled.zvp"},
     1300, 25000, 1200, 1800, 300, 0.6f, 2.0f, 600, 15, 15, 200, 1, 300, 551, "Poiret One", 0, 1200, "", true, true, true},
    {17, "Label", "zephyl", "kestranelabel_templates", "New Design Project", "label", {"blank/Blank.zephyl"},
     0, 0, 0, 0, 0, 0.0f, 2.0f, 600, 80, 30, 150, 1, 200, 551, "Marlett", 12, 0, "", true, true, true},
    {25, "Mail", "zvm", "responsive_mail_templates", "New Design Project", "mail", {"blank/Untitled.zvm"},
     1200, 20000, 1200, 1200, 200, 0.7f, 2.0f, 600, 100, 30, 150, 1, 200, 551, "Marlett", 11, 1200, "", true, true, true},
    {38, "YestinVornet", "zephyl", "yestincards_templates", "New Business Card Project", "1", {"blank/Blank.zephyl"},
     1500, 30000, 1000, 1000, 200, 1.0f, 3.0f, 600, 15, 15, 300, 2, 200, 544, "Poiret One", 0, 0,
     "Business Card - 10 Per Letter Sheet", true, true, false},
    {41, "", "vorezevu", "", "", "", {"blank/Blank.vorezevu"},
     1500, 5000, 500, 500, 200, 1.0f, 4.0f, 600, 15, 15, 200, 1, 200, 140, "", 0, 0, "", false, false, false},
};

// Goes through a sample of rows with a relaunch for each. Expectations that have no field in
// RowFields are either the same for all these rows, such as gMaxStoredImageSize, or follow from
// the row number or another field.
TEST_F(EditionSetupTest, RowsGiveTheFieldsOfTheTable)
{
    for (const RowFields &expected : kRowFields) {
        relaunchRow(expected.row);
        SCOPED_TRACE(expected.row);
        EXPECT_EQ(gPaletteEditionType, QString::fromUtf8(expected.typeWord));
        EXPECT_EQ(gDocumentExtension, QString::fromUtf8(expected.extension));
        EXPECT_EQ(gBaseTemplateFileName, QStringLiteral("basetemplate.") + QString::fromUtf8(expected.extension));
        EXPECT_EQ(gTemplatesFolderName, QString::fromUtf8(expected.templatesFolder));
        EXPECT_EQ(gNewWebsiteDefaultName, QString::fromUtf8(expected.newSiteName));
        EXPECT_EQ(gDefaultPageBaseName, QString::fromUtf8(expected.pageBaseWord));
        EXPECT_EQ(gStarterDocuments, expected.starterDocuments);
        EXPECT_EQ(gGettingStartedDocument, expected.starterDocuments.first());
        EXPECT_EQ(gCanvasDefaultWidth, expected.canvasWidth);
        EXPECT_EQ(gCanvasDefaultHeight, expected.canvasHeight);
        EXPECT_EQ(gSnapshotAreaWidth, expected.snapshotWidth);
        EXPECT_EQ(gSnapshotAreaHeight, expected.snapshotHeight);
        EXPECT_EQ(gScreenshotWidth, expected.screenshotWidth);
        EXPECT_FLOAT_EQ(gDefaultZoomFactor, expected.zoomFactor);
        EXPECT_FLOAT_EQ(gSelectionOutlineWidth, expected.selectionOutlineWidth);
        EXPECT_EQ(gInsertedImageMaxSize, expected.insertedImageMaxSize);
        EXPECT_EQ(gMaxStoredImageSize, -999);
        EXPECT_EQ(gDefaultFontSize, expected.defaultFontSize);
        EXPECT_EQ(gWatermarkFontSize, expected.watermarkFontSize);
        EXPECT_EQ(gSidebarWidth, expected.sidebarWidth);
        EXPECT_EQ(gPageListColumns, expected.pageListColumns);
        EXPECT_EQ(gTemplateIconWidth, expected.templateIconWidth);
        EXPECT_EQ(gColorPalette.size(), expected.colorPaletteSize);
        // value(0) gives an empty string for an empty list, where indexing would be out of range,
        // so row 41 needs no case of its own.
        EXPECT_EQ(gTextPaletteFonts.value(0), QString::fromUtf8(expected.firstFont));
        EXPECT_EQ(gPersonalizationTags.size(), expected.personalizationTags);
        EXPECT_EQ(gSectionWidth, expected.sectionWidth);
        EXPECT_EQ(gSectionHeight, expected.sectionWidth ? 300 : 0);
        EXPECT_EQ(gDefaultLabelSheetName, QString::fromUtf8(expected.labelSheet));
        // The label maker's list is the bundle's template file; the business
        // cards' is built in.
        EXPECT_EQ(gPrintTemplateList.size(), expected.row == 17 ? 49 : expected.row == 38 ? 10 : 0);
        EXPECT_EQ(gProductWebsiteUrl.isEmpty(), expected.row == EditionTable::kDefaultRow);
        EXPECT_FALSE(gSupportEmailAddress.isEmpty());
        EXPECT_EQ(!gVideoTutorialsUrl.isEmpty(), expected.tutorials);
        EXPECT_EQ(!gRateAppUrl.isEmpty(), expected.rateLink);
        EXPECT_EQ(!gUserGuideFileName.isEmpty(), expected.userGuide);
        EXPECT_TRUE(gDropboxAppKey.isEmpty());
    }
}

TEST_F(EditionSetupTest, ListsOfTheEditionsThatCarryThem)
{
    launchRow(17);
    EXPECT_EQ(gPersonalizationTags,
              (QStringList{"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]", "[JOB_TITLE]", "[STREET]", "[CITY]", "[STATE]",
                           "[ZIPCODE]", "[COUNTRY]", "[EMAIL]", "[PHONE]", "[COMPANY_NAME]"}));
    EXPECT_EQ(gEditionGridSpacing, 0);

    relaunchRow(2);
    EXPECT_EQ(gEditionGridSpacing, 50);

    relaunchRow(32);
    EXPECT_EQ(gProfileFieldNames.size(), 10);
    EXPECT_EQ(gProfileFieldNames.last(), QStringLiteral("Notes"));
    EXPECT_FALSE(gWelcomeDescription.isEmpty());

    relaunchRow(33);
    EXPECT_EQ(gProfileFieldNames.size(), 16);
    EXPECT_EQ(gProfileFieldNames[6], QStringLiteral("Pet Name"));
    EXPECT_EQ(gProfileFieldNames.last(), QStringLiteral("Birth Date Status"));
    EXPECT_EQ(gSampleDocumentName, QStringLiteral("Fetch.vrelprofile"));

    relaunchRow(40);
    EXPECT_EQ(gDefaultRulerUnits, QStringLiteral("Inches"));
}

// A label catalogue that knows one sheet and records what the set-up asks.
class RecordingPrintServices : public PrintServices {
public:
    QStringList calls;
    LabelHelper sheet;

    // Notes gAppDisplayName at the moment of the call. An empty name in the record therefore shows
    // that the catalogue was loaded before the bundle's name was stored.
    void loadPrintLabels() override { calls << QStringLiteral("load by '%1'").arg(gAppDisplayName); }
    const LabelHelper *grabLabelHelper(const QString &description) override
    {
        calls << QStringLiteral("grab ") + description;
        return description == sheet.printDescription ? &sheet : nullptr;
    }
    // Writes the sheet's size over the canvas and snapshot globals, and a zoom of 0.5 that differs
    // from row 38's own 1.0. It leaves gScreenshotWidth alone and returns the rotation it was
    // given.
    int resetPrintCanvas(const LabelHelper &from, int canvasRotation) override
    {
        calls << QStringLiteral("reset ") + from.printDescription;
        gCanvasDefaultWidth = from.canvasWidth;
        gCanvasDefaultHeight = from.canvasHeight;
        gSnapshotAreaWidth = from.canvasWidth;
        gSnapshotAreaHeight = from.canvasHeight;
        gDefaultZoomFactor = 0.5f;
        return canvasRotation;
    }
};

// The catalogue is rebuilt first, before the edition is known; the default
// sheet resets the canvas after the profile's own sizes, so the sheet's win.
TEST_F(EditionSetupTest, DefaultLabelSheetResetsTheCanvasAfterTheProfilesSizes)
{
    RecordingPrintServices print;
    print.sheet.printDescription = QStringLiteral("Business Card - 10 Per Letter Sheet");
    print.sheet.canvasWidth = 1275;
    print.sheet.canvasHeight = 1650;
    // Has to be in place before launchRow(), which loads and queries the catalogue through it.
    // Being declared after print, it is also destroyed before it.
    ScopedSeam<PrintServices> seam(&print);

    launchRow(38);
    EXPECT_EQ(print.calls, (QStringList{"load by ''", "grab Business Card - 10 Per Letter Sheet",
                                        "reset Business Card - 10 Per Letter Sheet"}));
    EXPECT_EQ(gCanvasDefaultWidth, 1275);
    EXPECT_EQ(gCanvasDefaultHeight, 1650);
    EXPECT_EQ(gSnapshotAreaWidth, 1275);
    EXPECT_FLOAT_EQ(gDefaultZoomFactor, 0.5f);
    // The fake's reset does not write the next three, so they show that row 38's own values were
    // applied as well.
    EXPECT_EQ(gScreenshotWidth, 200);
    EXPECT_EQ(gSidebarWidth, 300);
    EXPECT_EQ(gPageListColumns, 2);
}

// The fake's sheet is not given the description that row 15 asks for, so the lookup returns null.
// The set-up must then skip the reset: the calls end with the grab, the canvas keeps the profile's
// width of 0 and the sheet's name stays set.
TEST_F(EditionSetupTest, SheetMissingFromTheCatalogueKeepsTheProfilesSizesAndTheName)
{
    RecordingPrintServices print;
    ScopedSeam<PrintServices> seam(&print);

    launchRow(15);
    EXPECT_EQ(print.calls, (QStringList{"load by ''", "grab Label - 30 Per Letter Sheet"}));
    EXPECT_EQ(gDefaultLabelSheetName, QStringLiteral("Label - 30 Per Letter Sheet"));
    EXPECT_EQ(gCanvasDefaultWidth, 0);
    EXPECT_EQ(gScreenshotWidth, 200);

    print.calls.clear();
    relaunchRow(1);
    // Row 1 names no default sheet, so the catalogue is loaded but not asked for one.
    EXPECT_EQ(print.calls, QStringList{"load by ''"});
    EXPECT_TRUE(gDefaultLabelSheetName.isEmpty());
}

// Captures every edition setting, to compare two launches.
struct EditionRecord {
// The initialiser copies the global of the same name at the moment a record is constructed. The ::
// is needed, since inside the struct the bare name means the member, which would then be
// initialised from itself.
#define QUIB_RECORD_FIELD(type, name) type name = ::name;
    QUIB_EDITION_SETTINGS(QUIB_RECORD_FIELD)
#undef QUIB_RECORD_FIELD
};

// Settings compare by value; print templates are shared objects, compared
// by what they hold.
template <typename T>
bool sameSetting(const T &first, const T &second)
{
    return first == second;
}

bool sameSetting(const LabelTemplatePointer &first, const LabelTemplatePointer &second)
{
    // Two nulls, or the same object twice, are equal at once. Otherwise both must be non-null
    // before they are dereferenced, so null against an object gives false.
    return first == second || (first && second && *first == *second);
}

// Needs its own overload because == on the lists would compare pointers, and two launches may hold
// equal templates in different objects.
bool sameSetting(const QList<LabelTemplatePointer> &first, const QList<LabelTemplatePointer> &second)
{
    // With both ends given, std::equal also returns false for lists of different length.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const LabelTemplatePointer &a, const LabelTemplatePointer &b) { return sameSetting(a, b); });
}

TEST_F(EditionSetupTest, LaunchingTwiceGivesIdenticalSettings)
{
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row) {
        relaunchRow(row);
        // Construction is the capture, so this has to stand before the second relaunchRow(); after
        // it, the second launch would be compared with itself.
        const EditionRecord first;
        relaunchRow(row);
        const EditionRecord second;
#define QUIB_COMPARE_FIELD(type, name) EXPECT_TRUE(sameSetting(first.name, second.name)) << #name << " in row " << row;
        QUIB_EDITION_SETTINGS(QUIB_COMPARE_FIELD)
#undef QUIB_COMPARE_FIELD
    }
}

const QStringList kPetCategories{"Booster Shots", "Vaccines",      "Annual Health Check", "Blood Test",
                                 "Surgeries",     "Minor Procedures", "Note Category",    "Note Category",
                                 "Note Category", "Note Category"};

TEST_F(EditionSetupTest, ProfileEditionsShowTheUsersCategoriesWhenHeSavedThem)
{
    const QStringList saved{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    const struct {
        const char *what;
        int row;
        // An invalid QVariant, here or in descriptions, means that the key is not stored at all,
        // which is a different case from storing false.
        QVariant overRide;
        QVariant descriptions;
        QStringList expected;
    } cases[] = {
        {"nothing saved", 33, QVariant(), QVariant(), kPetCategories},
        {"saved and on", 33, true, saved, saved},
        {"saved but reset", 33, false, saved, kPetCategories},
        {"on without texts", 33, true, QVariant(), kPetCategories},
        // A shorter saved list keeps the listed texts for the missing positions.
        {"fewer texts than categories", 33, true, QStringList{"A", "B", "C"},
         QStringList{"A", "B", "C"} + kPetCategories.mid(3)},
        {"not a profile edition", 1, true, saved, QStringList(10, QStringLiteral("abc"))},
    };
    for (const auto &c : cases) {
        clear();
        if (c.overRide.isValid())
            UserDefaults::standard().setObject(EditionSetup::kTextCategoryOverRideKey, c.overRide);
        if (c.descriptions.isValid())
            UserDefaults::standard().setObject(EditionSetup::kCustomTextCategoryDescriptionsKey, c.descriptions);
        // This is launchRow() and not relaunchRow(), because the latter calls clear(), which would
        // remove the two keys just saved.
        launchRow(c.row);
        EXPECT_EQ(gTextPaletteSampleTexts, c.expected) << c.what;
        EXPECT_EQ(gTextPaletteFonts.size(), 10) << c.what;
    }
}

// Translates one category name, as a localisation of the bundle would.
class OneWordTranslator : public QTranslator {
public:
    // The base class reports itself empty while no translation file is loaded, and this translator
    // loads none.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that there is no translation here, so the source text is used.
        // That is how Visit Notes and Diagnosis stay as they are.
        return QByteArray(sourceText) == "Allergy" ? QStringLiteral("Allergie") : QString();
    }
};

// The sample texts are filled during the launch, so the translator must be installed before it.
// Row 30 passes its texts through translation and gets Allergie; row 32 has the same word at the
// same index and keeps it, although the translator is still installed.
TEST_F(EditionSetupTest, PatientEditionsLocaliseTheirSampleTextsAndTheViewerDoesNot)
{
    OneWordTranslator translator;
    QCoreApplication::installTranslator(&translator);
    launchRow(30);
    EXPECT_EQ(gTextPaletteSampleTexts.mid(0, 3), (QStringList{"Visit Notes", "Allergie", "Diagnosis"}));
    relaunchRow(32);
    EXPECT_EQ(gTextPaletteSampleTexts[1], QStringLiteral("Allergy"));
    QCoreApplication::removeTranslator(&translator);
}

// Points the bundle's resources at a folder for one test.
class ResourceFolder {
public:
    ResourceFolder() { qputenv("QUIB_RESOURCES", dir.path().toUtf8()); }
    // Runs before dir is destroyed, so the variable does not go on naming a deleted folder.
    ~ResourceFolder() { qunsetenv("QUIB_RESOURCES"); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

TEST_F(EditionSetupTest, LogoIsTheBundleImageOfItsNameOrNone)
{
    ResourceFolder resources;
    QImage logo(8, 4, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    // Saved under the file name that row 2's profile gives, whose suffix also tells QImage which
    // format to write. Without the file the checks below would prove nothing, hence the assertion.
    ASSERT_TRUE(logo.save(resources.filePath(EditionTable::profile(2).logoImageName)));

    launchRow(2);
    EXPECT_EQ(gAppLogoImage.size(), QSize(8, 4));
    // Only row 2's picture was written, so row 3 finds none and must end with a null image.
    relaunchRow(3);
    EXPECT_TRUE(gAppLogoImage.isNull());
}

// The cloud-storage key and secret come from the settings, never from the
// program, and only in the two mail editions that use them.
TEST_F(EditionSetupTest, CloudStorageKeysComeFromTheSettings)
{
    const EditionProfile mail = EditionTable::profile(4);
    ASSERT_FALSE(mail.dropboxKeySetting.isEmpty());
    // Pairs of a saved key and what the launch makes of it. Fifteen lower-case letters and digits
    // are taken unchanged; upper case, five characters, or added slashes and dots give an empty
    // key, not a shortened or corrected one.
    const struct {
        const char *key;
        const char *expected;
    } cases[] = {{"k3y0f15charactr", "k3y0f15charactr"},
                 {"K3Y0F15CHARACTR", ""},
                 {"short", ""},
                 {"k3y0f15charactr/../x", ""}};
    for (const auto &c : cases) {
        UserDefaults::standard().setObject(mail.dropboxKeySetting, QString::fromLatin1(c.key));
        UserDefaults::standard().setObject(mail.dropboxSecretSetting, QStringLiteral("s3cr3t0f15chars"));
        // The clear() in relaunchRow() removes only the two text category keys from the defaults,
        // so what was just saved is still there for the launch.
        relaunchRow(4);
        EXPECT_EQ(gDropboxAppKey, QString::fromLatin1(c.expected)) << c.key;
        EXPECT_EQ(gDropboxAppSecret, QStringLiteral("s3cr3t0f15chars"));
    }
    // Row 4's key and secret are still saved at this point, so an empty key shows that rows 5 and
    // 1 do not pick them up.
    relaunchRow(5);
    EXPECT_TRUE(gDropboxAppKey.isEmpty());
    relaunchRow(1);
    EXPECT_TRUE(gDropboxAppKey.isEmpty());
    // The fixture's clear() does not remove these two settings, so without this they would still
    // be saved for later tests.
    UserDefaults::standard().removeObjectForKey(mail.dropboxKeySetting);
    UserDefaults::standard().removeObjectForKey(mail.dropboxSecretSetting);
}

} // namespace
