/*
 * Exercises the DataCentre helpers that cut texts, make file names, sort lists, measure files and
 * read text resources. Tests that need a disk write their own files into a QTemporaryDir through
 * writeFile, so expected sizes follow from bytes the test chose. Some tests change process-wide
 * state: gNameBasedFileNames, the default QLocale or the QUIB_RESOURCES variable. Whoever changes
 * one resets it at the end, as later tests in the process would otherwise see it.
 */
#include "model/datacentre/DataCentre.h"

#include "editions/EditionSettings.h"
#include "editions/QuibFileHelper.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An ASSERT leaves only this helper, so after a failed open the calling test is marked failed but
// runs on. The QFile closes on return, which flushes the bytes before the caller measures them.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

TEST(DataCentreTexts, SubstringsOutsideTheTextGiveAllOrNothing)
{
    struct Case {
        int n;
        const char *to, *from;
    };
    // The two results for one n join to the whole text, as with 2: "ab" and "c". A count past the
    // end and a negative one both act as the full length, so -1 gives "abc" and "", not the other
    // way round.
    const Case cases[] = {{3, "abc", ""}, {5, "abc", ""}, {-1, "abc", ""}, {2, "ab", "c"}, {1, "a", "bc"}, {0, "", "abc"}};
    for (const Case &c : cases) {
        EXPECT_EQ(DataCentre::quibSubstringToIndex(QStringLiteral("abc"), c.n), QLatin1String(c.to)) << c.n;
        EXPECT_EQ(DataCentre::quibSubstringFromIndex(QStringLiteral("abc"), c.n), QLatin1String(c.from)) << c.n;
    }
    EXPECT_EQ(DataCentre::quibSubstringToIndex(QString(), 0), QString());
    EXPECT_EQ(DataCentre::quibSubstringFromIndex(QString(), 0), QString());
}

TEST(DataCentreTexts, FileNamesByTheEditionsRule)
{
    struct Case {
        QString title;
        QString strict;    // gNameBasedFileNames off
        QString nameBased; // on
    };
    // Strict names keep ASCII letters, digits, "_" and "-" and drop the rest. Name-based ones also
    // keep "#", dots and accented letters, but still lose slashes, blanks, control characters and
    // symbols. Thus "../../etc/passwd" becomes the single name "....etcpasswd", while a title of
    // dots and blanks alone gives no name at all.
    const Case cases[] = {
        {QStringLiteral("My Page #1"), QStringLiteral("MyPage1"), QStringLiteral("MyPage#1")},
        {QStringLiteral("a$b+c<d=e|f~g^h"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh")},
        {QStringLiteral("Été 2024.html"), QStringLiteral("t2024html"), QStringLiteral("Été2024.html")},
        {QStringLiteral("line\nbreak\ttab\u00A0nbsp"), QStringLiteral("linebreaktabnbsp"), QStringLiteral("linebreaktabnbsp")},
        {QStringLiteral("snake_case-name"), QStringLiteral("snake_case-name"), QStringLiteral("snake_case-name")},
        {QStringLiteral("smile \U0001F600 \u00A9 \u20AC"), QStringLiteral("smile"), QStringLiteral("smile")},
        {QStringLiteral("bell\u0007esc\u001Bdel\u007F"), QStringLiteral("bellescdel"), QStringLiteral("bellescdel")},
        {QStringLiteral("non\uFFFEchar"), QStringLiteral("nonchar"), QStringLiteral("nonchar")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd"), QStringLiteral("....etcpasswd")},
        {QStringLiteral(" .. "), QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        gNameBasedFileNames = false;
        EXPECT_EQ(DataCentre::generateNewFileName(c.title), c.strict) << c.title.toStdString();
        gNameBasedFileNames = true;
        EXPECT_EQ(DataCentre::generateNewFileName(c.title), c.nameBased) << c.title.toStdString();
    }
    resetEditionSettings();
}

TEST(DataCentreTexts, SortingByAKeyIsStableInBothDirections)
{
    struct Item {
        int originY;
        QString name;
    };
    const QList<Item> items{{30, "a"}, {10, "b"}, {30, "c"}, {20, "d"}, {10, "e"}};
    const auto names = [](const QList<Item> &list) {
        QString joined;
        for (const Item &item : list)
            joined += item.name;
        return joined;
    };
    EXPECT_EQ(names(DataCentre::sortArray(items, &Item::originY, true)), QStringLiteral("bedac"));
    // Equal keys keep their given order here too: a before c at 30, b before e at 10. Reversing
    // the ascending result instead would give "cadeb".
    EXPECT_EQ(names(DataCentre::sortArray(items, &Item::originY, false)), QStringLiteral("acdbe"));
    EXPECT_EQ(names(DataCentre::sortArray(items, &Item::name, false)), QStringLiteral("edcba"));
    EXPECT_EQ(names(items), QStringLiteral("abcde")); // the given list is left alone
    EXPECT_TRUE(DataCentre::sortArray(QList<Item>(), &Item::originY, true).isEmpty());

    QList<QuibFileHelper> files(3);
    // These sizes need 64 bits: read as a signed 32-bit number, 4,000,000,000 would turn negative
    // and sort below 7.
    files[0].fileSizeBytes = 5'000'000'000ull;
    files[1].fileSizeBytes = 7;
    files[2].fileSizeBytes = 4'000'000'000ull;
    const QList<QuibFileHelper> largestFirst = DataCentre::sortArray(files, &QuibFileHelper::fileSizeBytes, false);
    EXPECT_EQ(largestFirst.at(0).fileSizeBytes, 5'000'000'000ull);
    EXPECT_EQ(largestFirst.at(2).fileSizeBytes, 7u);
}

TEST(DataCentreFiles, SizesOfFilesAndFolders)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("ten"), QByteArray(10, 'x'));
    writeFile(folder.filePath(".hidden"), QByteArray(20, 'x'));
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    writeFile(folder.filePath("sub/big"), QByteArray(5000, 'x'));

    EXPECT_EQ(DataCentre::grabFileSize(folder.filePath("ten")), 10);
    EXPECT_EQ(DataCentre::grabFileSize(folder.filePath("missing")), 0);
    EXPECT_EQ(DataCentre::grabFileSizeStr(folder.filePath("missing")), DataCentre::byteCountText(0));
    EXPECT_EQ(DataCentre::grabFileSizeStr(folder.filePath("sub/big")), DataCentre::byteCountText(5000));

    // Immediate entries only: the sub-folder counts with its own entry size.
    const quint64 subEntry = quint64(QFileInfo(folder.filePath("sub")).size());
    EXPECT_EQ(DataCentre::sizeOfFolder(folder.path()), 30 + subEntry);
    EXPECT_EQ(DataCentre::sizeOfFolder(folder.filePath("missing")), 0u);
}

TEST(DataCentreFiles, SizesBeyondFourGigabytesKeepTheirValue)
{
    QTemporaryDir folder;
    QFile sparse(folder.filePath("sparse"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Cut to 32 bits this would read 705032704, so a narrow type on the way shows up in the checks
    // below.
    const qint64 size = 5'000'000'000;
    if (!sparse.resize(size))
        GTEST_SKIP() << "this file system has no sparse files";
    sparse.close();
    EXPECT_EQ(DataCentre::grabFileSize(sparse.fileName()), size);
    EXPECT_EQ(DataCentre::sizeOfFolder(folder.path()), quint64(size));
}

TEST(DataCentreFiles, ByteCountTextsUseDecimalUnits)
{
    // Copies the current default for the restoring line below. The expected texts need the C
    // locale's decimal point.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(DataCentre::byteCountText(0), QStringLiteral("0 bytes"));
    EXPECT_EQ(DataCentre::byteCountText(999), QStringLiteral("999 bytes"));
    EXPECT_EQ(DataCentre::byteCountText(1500), QStringLiteral("1.5 kB"));
    // In steps of 1024 the same count would come to about 4.7.
    EXPECT_EQ(DataCentre::byteCountText(5'000'000'000ull), QStringLiteral("5.0 GB"));
    QLocale::setDefault(previous);
}

class BundleFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = qgetenv("QUIB_RESOURCES");
        qputenv("QUIB_RESOURCES", resources_.path().toUtf8());
        writeFile(resources_.filePath("labels.txt"), "Étiquette\n");
        // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the content
        // cannot be decoded.
        writeFile(resources_.filePath("broken.txt"), "\xC3\x28");
        writeFile(resources_.filePath("noType"), "plain");
    }
    void TearDown() override
    {
        // qgetenv() gives a null array for an unset variable, so a variable that did not exist
        // before is removed again instead of being left empty.
        if (previous_.isNull())
            qunsetenv("QUIB_RESOURCES");
        else
            qputenv("QUIB_RESOURCES", previous_);
    }

    QTemporaryDir resources_;
    QByteArray previous_;
};

TEST_F(BundleFileTest, ReadsUtf8ResourcesByPlainName)
{
    EXPECT_EQ(DataCentre::readBundleFile("labels", "txt"), QStringLiteral("Étiquette\n"));
    EXPECT_EQ(DataCentre::readBundleFile("noType", ""), QStringLiteral("plain"));
    EXPECT_EQ(DataCentre::readBundleFile("broken", "txt"), std::nullopt);
    EXPECT_EQ(DataCentre::readBundleFile("missing", "txt"), std::nullopt);

    // With the folder's own name, "../<name>/labels.txt" leads back to a file that exists, so a
    // refusal can only come from the form of the name.
    const QString outsideName = QFileInfo(resources_.path()).fileName();
    for (const auto &[name, type] : {std::pair<QString, QString>{"../" + outsideName + "/labels", "txt"},
                                     {"sub/labels", "txt"},
                                     {"labels", "txt/.."},
                                     {"..", ""},
                                     {"", "txt"}})
        EXPECT_EQ(DataCentre::readBundleFile(name, type), std::nullopt) << name.toStdString() << "." << type.toStdString();
}

} // namespace
