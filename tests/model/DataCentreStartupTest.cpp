/*
 * Covers what DataCentre sets up at launch: stored image defaults, fixed print and zoom values,
 * the shape and text-box palettes, the web font catalogue, fonts loaded from the resources, and
 * the private working folder. Most of the results are globals, so StartupTest resets them around
 * each test and points the user's cache at a temporary folder. launchAs plays one launch through
 * initializeData. A test that launches more than once releases the working folder and clears the
 * state between launches.
 */
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/RunFolder.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Mode 0700: no access at all for group and others.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Each test launches on a clean account: its own cache folder, no stored
// image defaults, zero settings.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousCache_ = qgetenv("XDG_CACHE_HOME");
        // On Linux QStandardPaths takes the cache location from this variable. Several levels of
        // the path do not exist yet, so the launch has to create them, and their permissions can
        // be checked.
        qputenv("XDG_CACHE_HOME", home_.filePath(QStringLiteral("cache/of/user")).toUtf8());
        // Other tests in the same process may have left globals or stored defaults behind, so the
        // state is cleared before the test as well as after it.
        clear();
    }
    void TearDown() override
    {
        // Gives up the run's folder while the temporary cache it lies in still exists; home_ is
        // deleted only when the fixture is destroyed.
        DataCentre::releaseWorkingFolder();
        clear();
        qputenv("XDG_CACHE_HOME", previousCache_);
    }

    static void clear()
    {
        resetEditionSettings();
        resetRuntimeState();
        // Stored defaults are separate from the globals reset above and would otherwise carry over
        // into the next launch.
        for (const QString &key : {DataCentre::kMaxImageSizeKey, DataCentre::kImageTypeKey,
                                   DataCentre::kSetRetinaFlagKey, DataCentre::kRetinaFlagKey})
            UserDefaults::standard().removeObjectForKey(key);
    }

    static void launchAs(const QString &displayName)
    {
        BundleInfo bundle;
        bundle.displayName = displayName;
        // Becomes the name of the base folder under the user's cache, which the folder tests build
        // by hand.
        bundle.identifier = QStringLiteral("org.quib.test");
        bundle.version = QStringLiteral("9.9");
        DataCentre::initializeData(bundle);
    }

    static QFile::Permissions permissionsOf(const QString &path)
    {
        // Qt also reports flags for the current user's own access. Masking to the nine owner,
        // group and other bits lets the result be compared with kOwnerOnly.
        return QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther);
    }

    QTemporaryDir home_;
    QByteArray previousCache_;
};

// The image defaults a launch stores where the user set nothing, and what
// it keeps of what he set.
TEST_F(StartupTest, ImageDefaultsKeepWhatTheUserStored)
{
    // An empty optional among the stored values means that the key is absent before the launch.
    struct Case {
        const char *name;
        std::optional<int> storedMaxSize;
        std::optional<QString> storedType;
        std::optional<bool> setRetina;
        std::optional<int> storedRetina;
        int maxSize;
        QString imageType;
        int retinaFlag;
        std::optional<int> retinaAfter; // none: nothing stored
    };
    // The retina value counts only when the user's choice is marked as made. A stored 0 then stays
    // 0, but with the mark false the same 0 is put back to 1. When the mark is set and no value is
    // stored, the flag reads 0 and the launch stores nothing.
    const Case cases[] = {
        {"first launch", {}, {}, {}, {}, 5000, "PNG", 1, 1},
        {"stored values kept", 800, "JPEG", {}, {}, 800, "JPEG", 1, 1},
        {"retina chosen as 0", {}, {}, true, 0, 5000, "PNG", 0, 0},
        {"retina chosen, nothing written", {}, {}, true, {}, 5000, "PNG", 0, std::nullopt},
        {"retina not chosen is reset", {}, {}, false, 0, 5000, "PNG", 1, 1},
    };
    UserDefaults &defaults = UserDefaults::standard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case needs its own release and clear to
        // count as a clean launch.
        DataCentre::releaseWorkingFolder();
        clear();
        if (c.storedMaxSize)
            defaults.setObject(DataCentre::kMaxImageSizeKey, *c.storedMaxSize);
        if (c.storedType)
            defaults.setObject(DataCentre::kImageTypeKey, *c.storedType);
        if (c.setRetina)
            defaults.setObject(DataCentre::kSetRetinaFlagKey, *c.setRetina);
        if (c.storedRetina)
            defaults.setObject(DataCentre::kRetinaFlagKey, *c.storedRetina);

        launchAs(QStringLiteral("HTML Quib Pro"));

        EXPECT_EQ(defaults.integerForKey(DataCentre::kMaxImageSizeKey), c.maxSize);
        EXPECT_EQ(defaults.stringForKey(DataCentre::kImageTypeKey), c.imageType);
        EXPECT_EQ(gImageType, c.imageType);
        EXPECT_EQ(gRetinaFlag, c.retinaFlag);
        // Reads the raw object, because a stored 0 and a missing value must be told apart here.
        const QVariant retina = defaults.objectForKey(DataCentre::kRetinaFlagKey);
        EXPECT_EQ(retina.isValid(), c.retinaAfter.has_value());
        if (c.retinaAfter) {
            EXPECT_EQ(retina.toInt(), *c.retinaAfter);
        }
    }
}

// The values a launch fixes for the whole run.
TEST_F(StartupTest, FixesPrintConstantsZoomStepsAndChannel)
{
    launchAs(QStringLiteral("HTML Quib Pro"));
    EXPECT_EQ(gAppDisplayName, "HTML Quib Pro");
    EXPECT_EQ(gPrintScaleDivisor, 2.0f);
    EXPECT_EQ(gPrintPixelsPerInch, 144.0f);
    EXPECT_EQ(gDistributionChannel, "AppStore");
    // Ends the test on a wrong size, before first() and last() could be called on an empty list.
    ASSERT_EQ(gZoomFactorList.size(), 26);
    EXPECT_EQ(gZoomFactorList.first(), "5%");
    EXPECT_EQ(gZoomFactorList.last(), "600%");
    // Checks that the steps are neighbours. If 90% were missing, indexOf would give -1 and the
    // lookup would land on 5%, which fails as well.
    EXPECT_EQ(gZoomFactorList.at(gZoomFactorList.indexOf("90%") + 1), "100%");
    EXPECT_EQ(gReceivedPagesFolderName, "0000Received_Pages");
}

// Every edition has the same 42 shapes; the text boxes follow the edition's
// lists, none where it has none.
TEST_F(StartupTest, PalettesOfEditionsWithAndWithoutTextBoxes)
{
    // The empty name comes last on purpose: the check after the loop looks at what that launch
    // left behind.
    for (const char *edition : {"HTML Quib Pro", "Wenlock Viewer", "Vorezevu Web Design Document Viewer", ""}) {
        SCOPED_TRACE(edition);
        DataCentre::releaseWorkingFolder();
        clear();
        launchAs(QString::fromUtf8(edition));
        ASSERT_EQ(gDefaultShapePalette.size(), 42);
        // Holds for editions without text boxes too, where both sizes are 0.
        EXPECT_EQ(gDefaultTextBoxPalette.size(), gTextPaletteFonts.size());
        for (qsizetype i = 0; i < gDefaultTextBoxPalette.size(); ++i) {
            const ShapeSelectionView &entry = gDefaultTextBoxPalette[i];
            EXPECT_EQ(entry.frame, QRectF(0, 0, 400, 42));
            EXPECT_EQ(entry.textString, gTextPaletteSampleTexts[i]);
            // Both sides go through colorWithHexString, so this checks that the right list entry
            // was taken, not how the colour is parsed.
            EXPECT_EQ(entry.fillColor, DataCentre::colorWithHexString(gTextPaletteFillColors[i]));
            EXPECT_EQ(entry.textColor, DataCentre::colorWithHexString(gTextPaletteTextColors[i]));
            if (entry.font) {
                EXPECT_EQ(entry.font->family(), gTextPaletteFonts[i]);
                EXPECT_EQ(entry.font->pointSize(), 30);
            }
        }
    }
    // Still the state of the last launch, the one with the empty edition name.
    EXPECT_TRUE(gDefaultTextBoxPalette.isEmpty());

    // Matches the third shape of the second batch of seven: 1 * 7 + 2 = 9, the square with corner
    // radius 100.
    const ShapeSelectionView &circle = gDefaultShapePalette[9];
    EXPECT_EQ(circle.frame, QRectF(0, 0, 70, 70));
    EXPECT_EQ(circle.cornerRadius, 100);
    EXPECT_EQ(circle.fillColor, QColor(0xFF, 0x8C, 0x00));
    // The last entry, 5 * 7 + 6 = 41, matches the upright line that closes a batch.
    const ShapeSelectionView &upright = gDefaultShapePalette[41];
    EXPECT_EQ(upright.frame, QRectF(0, 0, 7, 70));
    EXPECT_EQ(upright.fillColor, QColor(0x22, 0x8B, 0x22));
}

// The text-box palette runs over the shortest of its four lists; every
// entry keeps its listed family at 30 points, whether this machine carries
// it or not.
TEST_F(StartupTest, TextBoxPaletteStopsAtTheShortestList)
{
    // No launch takes place here, so the fonts are loaded and the palettes built by direct calls,
    // with the lists filled in between.
    DataCentre::loadCustomFont();
    gTextPaletteFonts = {"Helvetica Neue", "No Such Family Anywhere", "DejaVu Sans"};
    gTextPaletteFillColors = {"FFFFFF", "000000", "EE0000"};
    // The shortest of the four lists, which have 3, 3, 2 and 4 entries. Two boxes result, and the
    // third font and fill colour go unused.
    gTextPaletteTextColors = {"000000", "FFFFFF"};
    gTextPaletteSampleTexts = {"one", "two", "three", "four"};
    DataCentre::buildDefaultPalettes();

    ASSERT_EQ(gDefaultTextBoxPalette.size(), 2);
    ASSERT_TRUE(gDefaultTextBoxPalette[0].font.has_value());
    EXPECT_EQ(gDefaultTextBoxPalette[0].font->family(), "Helvetica Neue");
    EXPECT_EQ(gDefaultTextBoxPalette[0].textColor, QColor(Qt::black));
    ASSERT_TRUE(gDefaultTextBoxPalette[1].font.has_value());
    // QFont keeps the family it was asked for even when the machine lacks it, so a missing font
    // neither drops nor renames the entry.
    EXPECT_EQ(gDefaultTextBoxPalette[1].font->family(), "No Such Family Anywhere");
    EXPECT_EQ(gDefaultTextBoxPalette[1].font->pointSize(), 30);
    EXPECT_EQ(gDefaultTextBoxPalette[1].textString, "two");
    EXPECT_EQ(gDefaultShapePalette.size(), 42);
}

TEST(DefaultShapes, KindsGiveTheirSizesAndTheBatchItsOrder)
{
    // A kind that is not recognised gets the size of hline, 70 by 7. The short side of the two
    // oblong kinds is three quarters of 70.
    const std::pair<const char *, QSizeF> kinds[] = {
        {"large", {70, 70}}, {"rectangle", {70, 52.5}}, {"long", {52.5, 70}},
        {"line", {7, 70}},   {"hline", {70, 7}},        {"anything", {70, 7}},
    };
    for (const auto &[kind, size] : kinds) {
        const ShapeSelectionView shape = DataCentre::createDefaultShape(QString::fromUtf8(kind), "4682B4", 20);
        EXPECT_EQ(shape.frame, QRectF(QPointF(0, 0), size)) << kind;
        EXPECT_EQ(shape.fillColor, QColor(0x46, 0x82, 0xB4));
        EXPECT_EQ(shape.cornerRadius, 20);
        EXPECT_TRUE(shape.textString.isEmpty());
    }

    // Text that is no hex colour gives black instead of an invalid colour.
    const QList<ShapeSelectionView> batch = DataCentre::createBatchOfShapes("not a colour");
    // The order of the batch decides the palette indexes: three squares with growing corner
    // radius, the two oblongs, then the flat line before the upright one.
    const std::pair<QSizeF, int> expected[] = {{{70, 70}, 0},    {{70, 70}, 10},  {{70, 70}, 100}, {{70, 52.5}, 20},
                                               {{52.5, 70}, 20}, {{70, 7}, 0},    {{7, 70}, 0}};
    ASSERT_EQ(batch.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(batch[i].frame.size(), expected[i].first) << i;
        EXPECT_EQ(batch[i].cornerRadius, expected[i].second) << i;
        EXPECT_EQ(batch[i].fillColor, QColor(Qt::black));
    }
}

// The catalogue pairs every web font with its own link parameter, in the
// order of the names, and starts every generation with nothing used.
TEST(WebFontCatalogue, PairsNamesWithParametersAndStartsUnused)
{
    DataCentre::prepCustomFont();
    ASSERT_EQ(gWebFontCatalogue.size(), 49);
    // Marks one entry as used, so the second call has something to reset. The unchanged size of 49
    // then shows that the catalogue was rebuilt and not appended to.
    gWebFontCatalogue[3].isUsed = true;
    DataCentre::prepCustomFont();

    ASSERT_EQ(gWebFontCatalogue.size(), 49);
    EXPECT_EQ(gWebFontDisplayNames.size(), 49);
    EXPECT_EQ(gWebFontFamilyParams.size(), 49);
    QHash<QString, QString> parameters;
    for (qsizetype i = 0; i < gWebFontCatalogue.size(); ++i) {
        const CustomFont &font = gWebFontCatalogue[i];
        EXPECT_FALSE(font.isUsed);
        EXPECT_FALSE(font.isCustomFont);
        // The three lists run in parallel: the same index must mean the same font in each.
        EXPECT_EQ(font.fontName, gWebFontDisplayNames[i]);
        EXPECT_EQ(font.sourceCodeName, gWebFontFamilyParams[i]);
        if (i > 0) {
            // Strictly smaller, so this rules out duplicate names as well as a wrong order.
            EXPECT_LT(QString::compare(gWebFontDisplayNames[i - 1], font.fontName, Qt::CaseInsensitive), 0);
        }
        parameters.insert(font.fontName, font.sourceCodeName);
    }
    // The flags are left out of the braces, so the comparison expects a font in its unused state.
    EXPECT_EQ(gWebFontCatalogue.first(), (CustomFont{"Actor", "Actor"}));
    EXPECT_EQ(gWebFontCatalogue.last(), (CustomFont{"Vollkorn", "Vollkorn"}));
    // Parameters cannot be worked out from the names by turning spaces into plus signs: Lato
    // carries a :300, Lobster Two keeps its space, and Passion belongs to Passion+One. They have
    // to come from the table.
    const std::pair<const char *, const char *> rows[] = {
        {"Amatic SC", "Amatic+SC"},   {"Goudy Bookletter 1911", "Goudy+Bookletter+1911"},
        {"Lato", "Lato:300"},         {"Lobster Two", "Lobster Two"},
        {"Passion", "Passion+One"},   {"Raleway", "Raleway:100"},
        {"Roboto", "Roboto:300"},     {"Source Sans Pro", "Source+Sans+Pro:300"},
        {"PT Mono", "PT+Mono"},
    };
    for (const auto &[name, parameter] : rows)
        EXPECT_EQ(parameters.value(QString::fromUtf8(name)), QString::fromUtf8(parameter)) << name;
}

// Fonts of the resources' "fonts" folder are added for this process; a file
// that is no font is skipped; the families no free system carries are drawn
// in an installed open font.
TEST(BundleFonts, LoadsTheFontsFolderAndStandsInForMissingFamilies)
{
    QTemporaryDir resources;
    ASSERT_TRUE(QDir(resources.path()).mkdir(QStringLiteral("fonts")));
    const QDir fonts(resources.filePath(QStringLiteral("fonts")));
    // Needs DejaVu Sans installed at this path; without it the test ends here.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            fonts.filePath(QStringLiteral("b.ttf"))));
    // Sorts before b.ttf, so a loader that works in name order and gives up at the first bad file
    // would return no family.
    QFile broken(fonts.filePath(QStringLiteral("a.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    const QByteArray previous = qgetenv("QUIB_RESOURCES");
    // Points the resource folder at the temporary one for this single call and is put back before
    // the checks.
    qputenv("QUIB_RESOURCES", resources.path().toUtf8());
    const QStringList families = DataCentre::loadCustomFont();
    qputenv("QUIB_RESOURCES", previous);

    EXPECT_EQ(families, QStringList{"DejaVu Sans"});
    for (const char *family : {"Heiti TC", "Helvetica Neue", "HelveticaNeue-Bold"}) {
        QFont font(QString::fromUtf8(family), 12);
        // family() returns the name asked for, while QFontInfo tells which font is really used.
        // The pair shows that the document's font name survives and only the drawing falls back.
        EXPECT_EQ(font.family(), QString::fromUtf8(family));
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans") << family;
    }
}

// A first launch makes private folders under the user's cache for this run
// only; the temp-save folder is made by its user, the received-pages folder
// by the launch's clean-up, which empties it each time.
TEST_F(StartupTest, FirstLaunchMakesPrivateRunFolder)
{
    launchAs(QStringLiteral("HTML Quib Pro"));

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString base = QDir(cache).filePath(QStringLiteral("org.quib.test"));
    // Makes sure the redirected cache is in use, so that nothing below touches the real user's
    // folders.
    ASSERT_TRUE(cache.startsWith(home_.path()));
    EXPECT_EQ(DataCentre::workingFolderBase(), base);
    ASSERT_FALSE(gWorkingFolderPath.isEmpty());
    // The run's folder is a direct child of the base, with the prefix and the lock file by which
    // later launches judge it.
    EXPECT_EQ(QFileInfo(gWorkingFolderPath).absolutePath(), base);
    EXPECT_TRUE(QFileInfo(gWorkingFolderPath).fileName().startsWith(RunFolder::kFolderPrefix));
    EXPECT_TRUE(QFileInfo::exists(QDir(gWorkingFolderPath).filePath(RunFolder::kLockFileName)));
    // Every level the launch made, from the cache folder down, is the user's alone.
    for (QString level = gWorkingFolderPath; level.startsWith(home_.filePath(QStringLiteral("cache")));
         level = QFileInfo(level).absolutePath())
        EXPECT_EQ(permissionsOf(level), kOwnerOnly) << level.toStdString();

    const QString received = QDir(gWorkingFolderPath).filePath(QStringLiteral("0000Received_Pages"));
    EXPECT_EQ(gTempSaveFolderPath, QDir(received).filePath(QStringLiteral("tempSave000000")));
    // The launch only decides these paths. Neither the temp-save folder nor its parent exists
    // until something needs it.
    EXPECT_FALSE(QFileInfo::exists(gTempSaveFolderPath));
    EXPECT_FALSE(QFileInfo::exists(received));

    // The first call has nothing to empty and creates the folder with owner-only access.
    DataCentre::clearReceivedPagesFolder();
    ASSERT_TRUE(QFileInfo(received).isDir());
    EXPECT_EQ(permissionsOf(received), kOwnerOnly);
    // One file and one folder are left behind, since emptying has to remove both kinds.
    QFile left(QDir(received).filePath(QStringLiteral("left.txt")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    ASSERT_TRUE(QDir(received).mkdir(QStringLiteral("site")));
    DataCentre::clearReceivedPagesFolder();
    // Hidden entries are listed too, so a leftover dot file would count.
    EXPECT_TRUE(QDir(received).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A launch removes the folders of runs that have ended and keeps those of a
// copy still running, whatever the age of its lock.
TEST_F(StartupTest, RemovesEndedRunsAndKeepsARunningCopys)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QDir base(QDir(cache).filePath(QStringLiteral("org.quib.test")));
    // Has the run prefix but no lock, as no process is using it.
    ASSERT_TRUE(base.mkpath(QStringLiteral("run-ended/site")));
    ASSERT_TRUE(base.mkpath(QStringLiteral("run-running")));
    // Lacks the run prefix and so must survive the clean-up.
    ASSERT_TRUE(base.mkpath(QStringLiteral("other")));
    // The test itself plays the running copy by holding the lock throughout the launch below.
    QLockFile running(base.filePath(QStringLiteral("run-running/run.lock")));
    running.setStaleLockTime(0);
    ASSERT_TRUE(running.tryLock(0));
    QFile lockFile(base.filePath(QStringLiteral("run-running/run.lock")));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    // Three days is far beyond the 30 seconds after which QLockFile by default treats a lock as
    // stale, so judging by age would remove a live folder. The file must be open for its time to
    // be set.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lockFile.close();

    launchAs(QStringLiteral("HTML Quib Pro"));

    EXPECT_FALSE(base.exists(QStringLiteral("run-ended")));
    EXPECT_TRUE(base.exists(QStringLiteral("run-running/run.lock")));
    EXPECT_TRUE(base.exists(QStringLiteral("other")));
    // The launch has to take a folder of its own and not move into the one that is in use.
    EXPECT_NE(QFileInfo(gWorkingFolderPath).fileName(), "run-running");
    EXPECT_TRUE(QFileInfo(gWorkingFolderPath).isDir());
}

// A base folder that is a link, or not a folder, is refused and reported
// once; nothing is written through it.
TEST_F(StartupTest, RefusesABaseThatIsALink)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString base = QDir(cache).filePath(QStringLiteral("org.quib.test"));
    ASSERT_TRUE(QDir().mkpath(cache));
    const QString elsewhere = home_.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Puts a link where the launch expects its base folder, leading to a folder whose contents can
    // be watched.
    ASSERT_TRUE(QFile::link(elsewhere, base));

    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    launchAs(QStringLiteral("HTML Quib Pro"));

    // An empty path is the sign that this run has no working folder.
    EXPECT_TRUE(gWorkingFolderPath.isEmpty());
    ASSERT_EQ(dialogs.alerts.size(), 1);
    // The message has to name the refused folder, so the user can tell which one to look at.
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(base));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    // With no working folder the clean-up must do nothing; it may not fall back to the link's
    // target.
    DataCentre::clearReceivedPagesFolder();
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

} // namespace
