#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
        defaults.synchronize();
    }
    UserDefaults reopened(path);
    reopened.registerDefaults({{"PobbleMaxImageSize", 5000}, {"PobbleRetinaFlag", true}});
    EXPECT_EQ(reopened.integerForKey("PobbleMaxImageSize"), 1200);
    EXPECT_FALSE(reopened.boolForKey("PobbleRetinaFlag"));
    reopened.removeObjectForKey("PobbleMaxImageSize");
    EXPECT_EQ(reopened.integerForKey("PobbleMaxImageSize"), 5000);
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
