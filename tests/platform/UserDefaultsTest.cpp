#include "platform/UserDefaults.h"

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
    UserDefaults::standard().setObject("probe", 1);
    UserDefaults::standard().synchronize();
    EXPECT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    EXPECT_EQ(UserDefaults::standard().integerForKey("probe"), 1);
}

} // namespace
