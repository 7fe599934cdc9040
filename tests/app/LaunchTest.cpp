#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The executable starts and quits cleanly without a display, for the default
// edition and for one picked on the command line.
TEST(Launch, StartsAndQuitsCleanlyOffscreen)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("../quib");
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();
    for (const QStringList &arguments : {QStringList{"--quit-after-launch"},
                                         QStringList{"--quit-after-launch", "--edition", "Kestrane Label Maker"}}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
}

} // namespace
