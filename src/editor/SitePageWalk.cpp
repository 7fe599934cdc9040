/*
 * Runs a visitor over the site's pages, either by switching the editor window to each page in turn
 * or by reading each page's picture file. Both walks go over a copy of the page list taken at the
 * start, and count the base template in the progress although they pass it over. WalkProgress
 * lives on the stack of the walk, so the window's opacity returns on every exit. Opening stops at
 * the first page that fails, while reading goes on to the end and then names the failures
 * together.
 */
#include "SitePageWalk.h"

#include "QuibNSButton.h"
#include "SKTWindowController.h"

#include "model/datacentre/UnpackedPage.h"
#include "platform/DialogService.h"
#include "platform/DrawablePixels.h"
#include "platform/ProgressIndicatorServices.h"
#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <optional>

namespace {

// Must equal the context inside each QT_TRANSLATE_NOOP below: the macro only marks a string for
// extraction, and text() looks it up under this context at run time. A string marked under another
// context would show untranslated.
constexpr char kTextContext[] = "SitePageWalk";
constexpr char kStoppedMessage[] = QT_TRANSLATE_NOOP("SitePageWalk", "Not Every Page Could Be Read");
constexpr char kNotOpenedText[] = QT_TRANSLATE_NOOP("SitePageWalk", "The page “%1” could not be opened.");
constexpr char kUnreadableText[] = QT_TRANSLATE_NOOP(
    "SitePageWalk", "These page pictures could not be read:\n\n%1\n\nOpen and save those pages, then try again.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("SitePageWalk", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

void warn(const QString &informative)
{
    DialogService::current().runAlert({text(kStoppedMessage), informative, {text(kOk)}, AlertRequest::Style::Warning});
}

// The progress window and the hidden editor window of a walk.
class WalkProgress {
public:
    WalkProgress(QWidget &window, int count) : window_(window), count_(count)
    {
        progress_ = ProgressIndicatorServices::current().showProgressIndicator(true);
        window_.setWindowOpacity(0);
    }
    // Reports the full count even for a walk that broke off: stopped at page 2 of 5, the progress
    // still ends at 5 of 5.
    ~WalkProgress()
    {
        ProgressIndicatorServices::current().updateProgressBar(progress_, count_, count_, QString());
        window_.setWindowOpacity(1);
    }
    // A copy would bring the window back while the walk still runs.
    WalkProgress(const WalkProgress &) = delete;
    WalkProgress &operator=(const WalkProgress &) = delete;

    void step(int done, const QString &pageName)
    {
        ProgressIndicatorServices::current().updateProgressBar(progress_, done, count_, pageName);
    }

private:
    QWidget &window_;
    int count_;
    ProgressIndicatorWindowController *progress_ = nullptr;
};

} // namespace

SitePageWalk::SitePageWalk(SKTWindowController &window) : window_(window) {}

bool SitePageWalk::isBaseTemplate(const SitePage &page) { return page.pagePublishFileName == BaseTemplatePage; }

bool SitePageWalk::openEachPage(const std::function<void(SKTDocument &)> &visit)
{
    const QList<SitePage> pages = window_.sitePages().siteIconArray();
    WalkProgress progress(window_, int(pages.size()));
    for (int i = 0; i < pages.size(); ++i) {
        const SitePage &page = pages.at(i);
        progress.step(i, page.pageName);
        if (isBaseTemplate(page))
            continue;
        // The button is looked up afresh for each page by its document name, as switching pages
        // may rebuild the list's buttons. The document is tested after the switch, since visit
        // takes it by reference.
        QuibNSButton *button = window_.grabQuibButtonWithPageName(page.documentName);
        if (!button || window_.switchToPage(button) != SKTWindowController::PageSwitch::Switched
            || !window_.document()) {
            warn(text(kNotOpenedText).arg(page.pageName));
            return false;
        }
        visit(*window_.document());
    }
    return true;
}

bool SitePageWalk::readEachPicture(Progress shown, const std::function<void(const QImage &)> &visit)
{
    const QList<SitePage> pages = window_.sitePages().siteIconArray();
    // Stays empty for Progress::None, which leaves the editor window visible and reports no steps.
    std::optional<WalkProgress> progress;
    if (shown == Progress::Shown)
        progress.emplace(window_, int(pages.size()));
    QStringList unreadable;
    for (int i = 0; i < pages.size(); ++i) {
        const SitePage &page = pages.at(i);
        if (progress)
            progress->step(i, page.pageName);
        if (isBaseTemplate(page))
            continue;
        QImageReader reader(page.imagePath);
        // Turns the picture as its orientation metadata says, so that its width and height are
        // those seen.
        reader.setAutoTransform(true);
        // Scaled down for the page before it is drawn.
        QImage image = DrawablePixels::of(reader.read());
        // The page's double-size picture: two pixels to the page's point.
        if (page.imagePath.endsWith(UnpackedPage::kDoubleThumbnailSuffix))
            image.setDevicePixelRatio(2);
        if (image.isNull())
            unreadable << page.pageName;
        else
            visit(image);
    }
    // Ends the progress and shows the editor window again before the alert appears.
    progress.reset();
    if (!unreadable.isEmpty())
        warn(text(kUnreadableText).arg(unreadable.join(QLatin1Char('\n'))));
    return unreadable.isEmpty();
}
