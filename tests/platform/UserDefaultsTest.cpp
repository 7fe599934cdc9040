#include "platform/SettingsFile.h"
#include "platform/UserDefaults.h"

#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library of passages as large as a user's: twenty of about four
// thousand characters, some beyond ASCII.
QVariantList passages()
{
    QVariantList records;
    for (int i = 0; i < 20; ++i)
        records.append(QVariantMap{{"title", QStringLiteral("Passage %1 – größer").arg(i)},
                                   {"textContent", QString(4000, QChar(u'a' + i % 26)) + QStringLiteral("\n€")}});
    return records;
}

TEST(UserDefaults, RegisteredDefaultsAnswerUntilTheUserSetsAValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.ini");
    {
        UserDefaults defaults(path);
        defaults.registerDefaults({{"PobbleMaxImageSize", 5000}, {"PobbleRetinaFlag", true}});
        EXPECT_EQ(defaults.integerForKey("PobbleMaxImageSize"), 5000);
        EXPECT_TRUE(defaults.boolForKey("PobbleRetinaFlag"));
        EXPECT_FALSE(defaults.hasValue("RulerUnits"));
        EXPECT_EQ(defaults.stringForKey("RulerUnits"), QString());

        defaults.setObject("PobbleMaxImageSize", 1200);
        defaults.setObject("PobbleRetinaFlag", false);
        ASSERT_TRUE(defaults.synchronize());
    }
    UserDefaults reopened(path);
    reopened.registerDefaults({{"PobbleMaxImageSize", 5000}, {"PobbleRetinaFlag", true}});
    EXPECT_EQ(reopened.integerForKey("PobbleMaxImageSize"), 1200);
    EXPECT_FALSE(reopened.boolForKey("PobbleRetinaFlag"));
    reopened.removeObjectForKey("PobbleMaxImageSize");
    EXPECT_EQ(reopened.integerForKey("PobbleMaxImageSize"), 5000);

    // Taking away the last value the user set leaves an empty file.
    reopened.removeObjectForKey("PobbleRetinaFlag");
    ASSERT_TRUE(reopened.synchronize());
    EXPECT_FALSE(UserDefaults(path).hasValue("PobbleRetinaFlag"));
}

// The file is written whole or not at all: a write past the file-size
// limit (as on a full disk) keeps the earlier file byte for byte, says why
// and keeps the change for the next write, which takes it once there is
// room; a store started and ended meanwhile (a start-up that registers its
// values) leaves the file as it was, never empty.
TEST(UserDefaults, AWriteThatCannotFinishKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config/defaults.ini");
    {
        UserDefaults defaults(path);
        defaults.setObject("savedTextArray", passages());
        defaults.setObject("RulerUnits", "Points");
        ASSERT_TRUE(defaults.synchronize());
    }
    const QByteArray earlier = bytesOf(path);
    ASSERT_GT(earlier.size(), 80000);

    UserDefaults defaults(path);
    defaults.setObject("RulerUnits", "Inches");
    OperationResult written = OperationResult::success();
    {
        const FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.isSet());
        written = defaults.synchronize();
        {
            UserDefaults startUp(path);
            startUp.setObject("PobbleMaxImageSize", 5000);
        }
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.errorText().contains(path)) << written.errorText().toStdString();
    EXPECT_TRUE(written.errorText().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << written.errorText().toStdString();
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(defaults.stringForKey("RulerUnits"), "Inches") << "the change holds meanwhile";

    ASSERT_TRUE(defaults.synchronize());
    UserDefaults reopened(path);
    EXPECT_EQ(reopened.stringForKey("RulerUnits"), "Inches");
    EXPECT_TRUE(SettingsFile::readsBackAs(reopened.objectForKey("savedTextArray"), passages()));
}

// Every kind of value the application keeps is written, read back whole
// and read by the next run as it was set, in the form INI files give it.
TEST(UserDefaults, EveryKindOfValueReadsBackAsItWasSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.ini");
    const QVariantMap values{
        {"int", 1200},
        {"negative", -99},
        {"real", 0.1},
        {"float", 2.5f},
        {"true", true},
        {"false", false},
        {"text", QStringLiteral("a \"quoted\", = ; text\nover two lines – ü")},
        {"empty text", QString()},
        {"at sign", QStringLiteral("@Variant(not one)")},
        {"no list", QStringList()},
        {"list of one", QStringList{"only"}},
        {"list", QStringList{"a", "b, c", ""}},
        {"records", passages()},
        {"one record", QVariantList{QVariantMap{{"title", "t"}, {"textContent", "x"}}}},
        {"numbers", QVariantList{1, 2.5, true}},
        {"bytes", QByteArray("\x00\x01geometry\xff", 11)},
        {"map", QVariantMap{{"server", "example.test"}, {"port", 21}}},
        {"rect", QRect(1, 2, 30, 40)},
        {"time", QDateTime(QDate(2024, 12, 30), QTime(15, 7), Qt::UTC)},
        {"Group/key", "grouped"},
    };
    {
        UserDefaults defaults(path);
        for (auto it = values.begin(); it != values.end(); ++it)
            defaults.setObject(it.key(), it.value());
        const OperationResult written = defaults.synchronize();
        ASSERT_TRUE(written) << written.errorText().toStdString();
        for (auto it = values.begin(); it != values.end(); ++it)
            EXPECT_EQ(defaults.objectForKey(it.key()), it.value()) << it.key().toStdString();
    }
    UserDefaults reopened(path);
    for (auto it = values.begin(); it != values.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_TRUE(reopened.hasValue(it.key()));
        EXPECT_TRUE(SettingsFile::readsBackAs(reopened.objectForKey(it.key()), it.value()))
            << reopened.objectForKey(it.key()).toString().toStdString();
    }
    EXPECT_EQ(reopened.integerForKey("int"), 1200);
    EXPECT_FALSE(reopened.boolForKey("false"));
    EXPECT_EQ(reopened.stringListForKey("list of one"), QStringList{"only"});
    EXPECT_EQ(reopened.objectForKey("records").toList().size(), 20);
    EXPECT_FALSE(SettingsFile::readsBackAs(QStringLiteral("120"), 1200));
    EXPECT_FALSE(SettingsFile::readsBackAs(QVariantList{1}, QVariantList{1, 2}));
}

// Two running copies on one file: each writes its own changes over what
// the file holds then, so neither loses the other's.
TEST(UserDefaults, TwoStoresOnOneFileKeepEachOthersChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.ini");
    UserDefaults first(path);
    UserDefaults second(path);
    first.setObject("RulerUnits", "Inches");
    ASSERT_TRUE(first.synchronize());
    second.setObject("GridSpacing", 8);
    second.removeObjectForKey("RulerUnits");
    ASSERT_TRUE(second.synchronize());
    ASSERT_TRUE(first.synchronize());
    EXPECT_FALSE(first.hasValue("RulerUnits")) << "a removal in another copy is taken in";
    EXPECT_EQ(first.integerForKey("GridSpacing"), 8);
}

TEST(UserDefaults, TestsNeverTouchTheUsersSettings)
{
    // The test programs keep every XDG folder and the settings file in one
    // throwaway folder.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(configHome.isEmpty());
    const QString testFolder = QFileInfo(configHome).absolutePath();
    EXPECT_NE(QDir(testFolder).canonicalPath(), QDir::home().canonicalPath());
    const QString settingsFile = QFileInfo(UserDefaults::standard().fileName()).absoluteFilePath();
    EXPECT_TRUE(settingsFile.startsWith(testFolder + QLatin1Char('/'))) << settingsFile.toStdString();
    EXPECT_FALSE(settingsFile.startsWith(QDir::homePath() + QLatin1String("/.config/")));
}

} // namespace
