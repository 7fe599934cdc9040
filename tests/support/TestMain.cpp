#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The process-wide values go back to zero after every test, whatever its
// fixture did, so a failing assertion cannot leak a setting into the next.
class GlobalStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        resetEditionSettings();
        resetRuntimeState();
    }
};

} // namespace

// Every test program runs without a display and with settings in a throwaway
// folder, never the user's.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A death test's child runs this program again and ends without its
    // clean-up: it keeps the folder its parent made.
    const bool deathTestChild = std::any_of(argv, argv + argc, [](const char *argument) {
        return std::string_view(argument).starts_with("--gtest_internal_run_death_test");
    });
    std::optional<QTemporaryDir> ownHome;
    if (!deathTestChild)
        ownHome.emplace();
    const QDir home(ownHome ? ownHome->path() : qEnvironmentVariable("XDG_RUNTIME_DIR"));
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    UserDefaults::useStorageFile(home.filePath(QStringLiteral("defaults.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalStateReset);
    const int result = RUN_ALL_TESTS();
    // Written now, the store has nothing left to write on its way out, when
    // it would make its removed folder again.
    static_cast<void>(UserDefaults::standard().synchronize());
    return result;
}
