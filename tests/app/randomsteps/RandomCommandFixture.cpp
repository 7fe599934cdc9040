/*
 * Gives a random run its application and reads back what the run made. A launch clears what the
 * run before left, makes a numbered folder with a picture, and opens a site or a page; a
 * `StepRunner` then works through this fixture as its context. Put-off work waits in the manual
 * scheduler until `settle` runs it, so page texts and saves settle first. The saved files are read
 * from the front page's package, with the page's own name replaced so that two readings can be
 * compared. Methods that reach for the front page need a launch that showed one.
 */
#include "RandomCommandFixture.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/PageTextCodec.h"
#include "support/ArchiveEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

#include <QRegularExpression>
#include <QStringEncoder>

#include <gtest/gtest-spi.h>

namespace {

// The files a page writes: its page file (a form page's PHP) and its style
// sheet.
const QStringList kPageFileTypes{QStringLiteral("html"), QStringLiteral("php")};

// The text in the encoding of the file it was read from: UTF-16 behind the
// same byte-order mark, else UTF-8.
QByteArray encodedAs(const QByteArray &file, const QString &text)
{
    // The mark is written again with the text, so a file that changes its encoding between two
    // saves still differs in its bytes.
    for (const auto &[mark, encoding] : {std::pair{QByteArrayView("\xFF\xFE"), QStringConverter::Utf16LE},
                                         std::pair{QByteArrayView("\xFE\xFF"), QStringConverter::Utf16BE}})
        if (file.startsWith(mark))
            return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
    return text.toUtf8();
}

} // namespace

bool RandomCommandFixture::launchAfresh(const QString &edition)
{
    // The count goes up on the first launch too, which has nothing to tear down: the first run
    // works in `run1`, the next in `run2`.
    if (launches_++ > 0)
        relaunchable();
    AppTest::clear();
    // Answers a run queued and never used would otherwise be given to the dialogs of the next one,
    // and a list would not replay alike.
    dialogs.alertAnswers.clear();
    dialogs.openAnswers.clear();
    dialogs.saveAnswers.clear();
    dialogs.alerts.clear();
    // The clipboard belongs to the process, not to the launch: a paste could bring in an element
    // copied in an earlier run.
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
        // Told as a failure of step 0 with no steps done, so callers handle a failed launch like a
        // failed check.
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
    return runAfresh(edition, [&](StepRunner &runner) {
        return runner.run(seed, steps, checkpointEvery, StepTable::kindsOf(edition));
    });
}

// Null also for a front window without a document, so callers test one pointer before they use the
// page.
SKTWindowController *RandomCommandFixture::window() const
{
    SKTWindowController *front = delegate->documentController().mainWindowController();
    return front && front->document() ? front : nullptr;
}

void RandomCommandFixture::settle()
{
    // Longer than any delay the application puts work off by; work that puts
    // off more work runs too, up to a bound for work that never ends.
    constexpr std::chrono::seconds pause{1};
    for (int i = 0; i < 10 && scheduler_.pendingCount() > 0; ++i)
        scheduler_.advance(pause);
}

QMap<QString, QString> RandomCommandFixture::frontPageFiles()
{
    // Work still put off could change the page after its texts were taken, and two readings of one
    // state would differ.
    settle();
    const GeneratedPage generated = designed(window());
    QMap<QString, QString> files{{QStringLiteral("page"), generated.pageText}};
    // Without a style sheet the key is left out, which keeps "none" apart from an empty sheet when
    // maps are compared.
    if (generated.styleSheet)
        files.insert(QStringLiteral("style sheet"), *generated.styleSheet);
    return files;
}

QString RandomCommandFixture::frontPackage() const { return window()->document()->fileURL(); }

bool RandomCommandFixture::saveFrontPage()
{
    settle();
    SKTWindowController *front = window();
    SKTDocument &page = *front->document();
    // A page read and not changed is written all the same.
    if (!page.isDocumentEdited()) {
        page.savingState().documentChangedCounter = 1;
        page.setDocumentEdited(true);
    }
    const QString extension = page.isFormPage() ? QString::fromLatin1(PackageArchive::formPageExtension)
                                                : gDocumentExtension;
    // An untitled page needs a path for its save panel, numbered by the panels recorded so far; a
    // page that has a file passes an empty one.
    const QString untitled =
        page.fileURL().isEmpty()
            ? QStringLiteral("run%1/page%2.%3").arg(launches_).arg(dialogs.savePanels.size()).arg(extension)
            : QString();
    return save(front, untitled) && !page.fileURL().isEmpty();
}

QMap<QString, QByteArray> RandomCommandFixture::savedPageFiles() const
{
    const QList<ArchiveEntry> entries = ArchiveEntry::readAll(frontPackage());
    // A page opened by itself takes a name of its own as it is read (the
    // package's, with a number when a page of that name was read in the same
    // second), which its files, the paths into its folder, the template
    // names of its pictures and a form page's form carry: the generator names
    // them after the page, whatever it was read as.
    QString pageName;
    // The page file is the one at the package's top level. Without one the name stays empty, and
    // names and texts are kept as they were read.
    for (const ArchiveEntry &entry : entries)
        if (!entry.name.contains(QLatin1Char('/')) && kPageFileTypes.contains(QFileInfo(entry.name).suffix().toLower()))
            pageName = QFileInfo(entry.name).completeBaseName();
    const QString placeholder = QStringLiteral("PAGE");
    // The name is escaped, since it may hold characters a pattern reads as its own, and `[^}]*`
    // keeps the match within one rule.
    const QRegularExpression pictureNamed(
        QStringLiteral("(\\.image\\d+\\{[^}]*templateName:)%1;").arg(QRegularExpression::escape(pageName)));
    QMap<QString, QByteArray> files;
    for (const ArchiveEntry &entry : entries) {
        const QString suffix = QFileInfo(entry.name).suffix().toLower();
        if (!kPageFileTypes.contains(suffix) && suffix != QLatin1String("css"))
            continue;
        QString name = entry.name;
        QByteArray data = entry.data;
        if (!pageName.isEmpty()) {
            // For a page `page5`, `page5/page5.css` becomes `PAGE/page5.css` here and
            // `PAGE/PAGE.css` by the next replacement. The dot or slash after the name keeps
            // `page50.html` as it is.
            if (name.startsWith(pageName + QLatin1Char('.')) || name.startsWith(pageName + QLatin1Char('/')))
                name = placeholder + name.mid(pageName.size());
            name.replace(QLatin1Char('/') + pageName + QLatin1Char('.'),
                         QLatin1Char('/') + placeholder + QLatin1Char('.'));
            QString text = PageTextCodec::decode(data);
            // The name is replaced where it stands in one of these forms, not wherever it occurs:
            // a page's words may hold it too, and a change in them must still show.
            for (const QString &named : {QStringLiteral("%1/"), QStringLiteral("document.forms['%1']"),
                                         QStringLiteral("<form name=%1 action=%1.php ")})
                text.replace(named.arg(pageName), named.arg(placeholder));
            text.replace(pictureNamed, QStringLiteral("\\1") + placeholder + QLatin1Char(';'));
            data = encodedAs(data, text);
        }
        files.insert(name, data);
    }
    return files;
}

QMap<QString, QByteArray> RandomCommandFixture::savedPictureOriginals() const
{
    // Takes `image3o.png` and `backgroundo.jpg`, but not `image3.png`, which lacks the `o` before
    // its dot.
    static const QRegularExpression original(QStringLiteral("^(image\\d+|background)o\\.(png|jpe?g)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString package = frontPackage();
    QMap<QString, QByteArray> originals;
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
        if (original.match(QFileInfo(entry.name).fileName()).hasMatch() && !entry.data.isEmpty())
            originals.insert(package + QLatin1Char(':') + QFileInfo(entry.name).fileName(), entry.data);
    return originals;
}

// The shared check reports by test failures. They are caught here and returned as texts, so that a
// checkpoint can make them the run's failure and a shrinking trial does not fail the test.
QStringList RandomCommandFixture::missingPictures()
{
    ::testing::TestPartResultArray reported;
    {
        // The inner block ends the interception: failures after it reach the test again.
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
    // A page outside the run's site is opened by itself; one in the site is read back by opening
    // the whole site.
    if (QFileInfo(site) != QFileInfo(site_))
        return reopen(front, package) != nullptr;
    front->close();
    // Until the old documents are gone, `window()` could still answer with the page just closed,
    // and nothing would have been read anew.
    if (!TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }))
        return false;
    delegate->launchSelectedWebsite(site, false);
    SKTWindowController *opened = window();
    if (!opened || !TestWait::exposed(opened))
        return false;
    const QString pageName = QFileInfo(package).fileName();
    if (!TestWait::until([&] { return opened->grabQuibButtonWithPageName(pageName) != nullptr; }))
        return false;
    // The site may open on this very page; otherwise its button is pressed, and any answer but
    // `Switched` counts as a failed reopening.
    if (QFileInfo(opened->document()->fileURL()).fileName() == pageName)
        return true;
    return opened->switchToPage(opened->grabQuibButtonWithPageName(pageName))
           == SKTWindowController::PageSwitch::Switched;
}
