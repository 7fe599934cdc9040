#include "RandomCommandFixture.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "editor/SKTWindowController.h"
#include "support/ArchiveEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest-spi.h>

bool RandomCommandFixture::launchAfresh(const QString &edition)
{
    if (launches_++ > 0)
        relaunchable();
    AppTest::clear();
    dialogs.alertAnswers.clear();
    dialogs.openAnswers.clear();
    dialogs.saveAnswers.clear();
    dialogs.alerts.clear();
    QApplication::clipboard()->clear();
    const QString folder = packages.filePath(QStringLiteral("run%1").arg(launches_));
    if (!QDir().mkpath(folder))
        return false;
    picture_ = QDir(folder).filePath(QStringLiteral("picture.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixelColor(x, 0, Qt::yellow);
    if (!picture.save(picture_))
        return false;
    launch(edition);
    site_ = QDir(folder).filePath(QStringLiteral("Site"));
    openNewSite(QStringLiteral("run%1/Site").arg(launches_));
    if (!window())
        openNewPage();
    return window() != nullptr;
}

RunResult RandomCommandFixture::runAfresh(const QString &edition, const std::function<RunResult(StepRunner &)> &run)
{
    if (!launchAfresh(edition)) {
        RunResult failed;
        failed.failure = RunFailure{0, QStringLiteral("launch"), QString(), QStringLiteral("no page showed")};
        return failed;
    }
    StepRunner runner(*this);
    return run(runner);
}

RunResult RandomCommandFixture::runOn(const QString &edition, const StepList &steps)
{
    return runAfresh(edition, [&steps](StepRunner &runner) { return runner.run(steps); });
}

RunResult RandomCommandFixture::runOn(const QString &edition, std::uint32_t seed, int steps, int checkpointEvery)
{
    return runAfresh(edition, [=](StepRunner &runner) { return runner.run(seed, steps, checkpointEvery); });
}

SKTWindowController *RandomCommandFixture::window() const
{
    SKTWindowController *front = delegate->documentController().mainWindowController();
    return front && front->document() ? front : nullptr;
}

QMap<QString, QString> RandomCommandFixture::frontPageFiles()
{
    const GeneratedPage generated = designed(window());
    QMap<QString, QString> files{{QStringLiteral("page"), generated.pageText}};
    if (generated.styleSheet)
        files.insert(QStringLiteral("style sheet"), *generated.styleSheet);
    return files;
}

bool RandomCommandFixture::saveFrontPage()
{
    SKTWindowController *front = window();
    SKTDocument &page = *front->document();
    // A page read and not changed is written all the same.
    if (!page.isDocumentEdited())
        page.savingState().documentChangedCounter = 1;
    const QString untitled = page.fileURL().isEmpty()
                                 ? QStringLiteral("run%1/page%2.%3").arg(launches_).arg(dialogs.savePanels.size())
                                       .arg(gDocumentExtension)
                                 : QString();
    return save(front, untitled) && !page.fileURL().isEmpty();
}

QMap<QString, QByteArray> RandomCommandFixture::savedPageFiles() const
{
    QMap<QString, QByteArray> files;
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(window()->document()->fileURL())) {
        const QString suffix = QFileInfo(entry.name).suffix().toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("php") || suffix == QLatin1String("css"))
            files.insert(entry.name, entry.data);
    }
    return files;
}

QStringList RandomCommandFixture::missingPictures()
{
    ::testing::TestPartResultArray reported;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercepted(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        expectPackageHoldsEveryPicture(window(), "checkpoint");
    }
    QStringList missing;
    for (int i = 0; i < reported.size(); ++i)
        if (reported.GetTestPartResult(i).failed())
            missing << QString::fromUtf8(reported.GetTestPartResult(i).message());
    return missing;
}

bool RandomCommandFixture::reopenFrontPage()
{
    SKTWindowController *front = window();
    const QString package = front->document()->fileURL();
    const QString site = QFileInfo(package).absolutePath();
    if (QFileInfo(site) != QFileInfo(site_))
        return reopen(front, package) != nullptr;
    front->close();
    if (!TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }))
        return false;
    delegate->launchSelectedWebsite(site, false);
    SKTWindowController *opened = window();
    if (!opened || !TestWait::exposed(opened))
        return false;
    const QString pageName = QFileInfo(package).fileName();
    if (!TestWait::until([&] { return opened->grabQuibButtonWithPageName(pageName) != nullptr; }))
        return false;
    if (QFileInfo(opened->document()->fileURL()).fileName() == pageName)
        return true;
    return opened->switchToPage(opened->grabQuibButtonWithPageName(pageName))
           == SKTWindowController::PageSwitch::Switched;
}
