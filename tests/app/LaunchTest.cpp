#include "editions/EditionTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <ostream>

#include <gtest/gtest.h>

namespace {

// Notices of the offscreen platform, which has no window manager to obey.
const QRegularExpression kAllowedNotice(QStringLiteral("^This plugin does not support \\w+\\(\\)$"));

struct Family {
    const char *name;
    QList<int> rows; // rows of the edition table
};

// Every edition of the family, grouped by kind; the default row stands for
// any other name.
const Family kFamilies[] = {
    {"site designers", {1, 2, 3, 27, 37}},
    {"mail designers", {4, 5, 25, 26}},
    {"charts, collections and galleries", {6, 7, 8, 9, 10, 11, 12, 13}},
    {"forms", {14, 28, 29}},
    {"print", {15, 16, 17, 18, 19, 23, 24, 38, 39, 40}},
    {"markup", {20, 21, 22}},
    {"profiles", {30, 31, 32, 33, 34, 35, 36}},
    {"default", {41}},
};

QString program() { return QDir(QCoreApplication::applicationDirPath()).filePath("../quib"); }

TEST(Launch, FamiliesCoverEveryEditionOnce)
{
    QList<int> rows;
    for (const Family &family : kFamilies)
        rows.append(family.rows);
    std::sort(rows.begin(), rows.end());
    QList<int> expected;
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row)
        expected.append(row);
    EXPECT_EQ(rows, expected);
}

struct LaunchCase {
    const char *family;
    int row;
};

void PrintTo(const LaunchCase &launch, std::ostream *out)
{
    *out << launch.family << ", row " << launch.row;
}

std::vector<LaunchCase> launchCases()
{
    std::vector<LaunchCase> cases;
    for (const Family &family : kFamilies)
        for (int row : family.rows)
            cases.push_back({family.name, row});
    return cases;
}

class EditionLaunch : public testing::TestWithParam<LaunchCase>
{
};

// Each edition starts to its first window: the executable, told to quit
// after launch, exits successfully only once that window was on screen, and
// says nothing beyond the offscreen platform's notices. One case an edition,
// so a slow machine never holds a whole family within one test's time.
TEST_P(EditionLaunch, StartsToItsFirstWindow)
{
    ASSERT_TRUE(QFileInfo::exists(program())) << program().toStdString();
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(folder, home.filePath(QString::fromLatin1(folder)));
    environment.insert("XDG_RUNTIME_DIR", home.path());

    const char *title = EditionTable::row(GetParam().row).title;
    const QString edition = title ? QString::fromUtf8(title) : QStringLiteral("Some Other Name");
    SCOPED_TRACE(std::string(GetParam().family) + ": " + edition.toStdString());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program(), {"--edition", edition, "--quit-after-launch"});
    ASSERT_TRUE(process.waitForFinished(120000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    for (const QString &line : errors.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(kAllowedNotice.match(line).hasMatch()) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Launch, EditionLaunch, testing::ValuesIn(launchCases()),
                         [](const testing::TestParamInfo<LaunchCase> &info) {
                             return "Row" + std::to_string(info.param.row);
                         });

// The defaults and data an earlier version kept without an organisation
// name are where the application looks for them after its first start;
// defaults already under the names are not replaced.
TEST(Launch, EarlierDefaultsAndDataAreCarriedOver)
{
    QTemporaryDir home;
    const QDir config(home.filePath("config"));
    const QDir data(home.filePath("data"));
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    const auto start = [&environment] {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program(), {"--edition", "HTML Quib Pro", "--quit-after-launch"});
        return process.waitForFinished(60000) && process.exitCode() == 0;
    };

    ASSERT_TRUE(write(config.filePath("Unknown Organization/quib.conf"), "[General]\ncarried=earlier\n"));
    ASSERT_TRUE(write(data.filePath("quib/shop/products.plist"), "kept"));
    ASSERT_TRUE(start());
    EXPECT_TRUE(read(config.filePath("Quib/quib.conf")).contains("carried=earlier"));
    EXPECT_EQ(read(data.filePath("Quib/quib/shop/products.plist")), "kept");
    EXPECT_FALSE(QFileInfo::exists(data.filePath("quib")));

    ASSERT_TRUE(write(config.filePath("Unknown Organization/quib.conf"), "[General]\ncarried=again\n"));
    ASSERT_TRUE(start());
    EXPECT_TRUE(read(config.filePath("Quib/quib.conf")).contains("carried=earlier"));
}

} // namespace
