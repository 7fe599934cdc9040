/*
 * Drives one document's share panel, from storing the published link to running the clicked tile's
 * action. A click arrives as a tile value, picks a member function from a table and runs it on the
 * document. The sharing services go through one common step that unbinds the editor where needed,
 * performs the service and then restores the window, while the exports and the rating hide the
 * panel first. The link lives in the document's publishing state, so the actions use whatever was
 * stored there last.
 */
#include "DocumentSharing.h"

#include "PageExporter.h"
#include "PageImageExport.h"
#include "SharingWindowServices.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "platform/DialogService.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>
#include <QtDebug>

namespace {

const QString kOk = QStringLiteral("OK");
const QString kRateApp = QStringLiteral("Rate App");
const QString kProceed = QStringLiteral("Proceed");
const QString kCancel = QStringLiteral("Cancel");
// Compared with the app's display name to choose the form of the tweet, so the spelling must match
// that name exactly.
const QString kTarnel = QStringLiteral("Tarnel");

} // namespace

DocumentSharing::DocumentSharing(SKTDocument &document, QWidget *window, QObject *parent)
    : QObject(parent), document_(document), window_(window)
{
}

// The guarded pointer turns null if the panel was destroyed earlier, and deleting null does
// nothing.
DocumentSharing::~DocumentSharing() { delete shareWindowController_; }

void DocumentSharing::showPublished(const QString &link)
{
    // The link tiles read the document's state, not the message, so the link has to be stored here
    // for them to act on the new page.
    document_.publishingState().shareLink = link;
    // The message goes in first, so that the panel opens at its size.
    makePanel().labelTextField()->setText(publishedLabel.arg(link));
    showShareWindowController();
}

ShareWindowController &DocumentSharing::makePanel()
{
    // Also true after the panel was destroyed elsewhere: a new one is then built and connected.
    // Connecting only inside this branch keeps one click to one action, since the calls would
    // otherwise add a connection each time.
    if (!shareWindowController_) {
        shareWindowController_ = new ShareWindowController(window_);
        connect(shareWindowController_, &ShareWindowController::tileClicked, this, &DocumentSharing::act);
        connect(shareWindowController_, &QDialog::rejected, this, &DocumentSharing::hideShareWindowControllerPanel);
    }
    return *shareWindowController_;
}

void DocumentSharing::showShareWindowController()
{
    makePanel().layoutTiles();
    // open() returns without waiting for the panel to close, so the tile actions arrive later
    // through the signal.
    shareWindowController_->open();
}

void DocumentSharing::hideShareWindowControllerPanel()
{
    if (shareWindowController_)
        shareWindowController_->hide();
}

void DocumentSharing::act(ShareTiles::Tile tile)
{
    using Action = void (DocumentSharing::*)();
    // Indexed by the tile's number, so the entries must stand in the order of ShareTiles::Tile: 0
    // runs exportPNGPageFromShare, 5 runs sendShareLinkToClipboard. A new tile needs its entry at
    // the same place; a list that is too short still compiles and leaves null member pointers at
    // its end, which must not be called.
    static constexpr Action actions[ShareTiles::Count] = {
        &DocumentSharing::exportPNGPageFromShare,  &DocumentSharing::exportJPEGPageFromShare,
        &DocumentSharing::exportPDFPageFromShare,  &DocumentSharing::exportAllPDF,
        &DocumentSharing::exportAllPDFFast,        &DocumentSharing::sendShareLinkToClipboard,
        &DocumentSharing::sendShareImageToClipboard, &DocumentSharing::shareOnFacebook,
        &DocumentSharing::shareOnTwitter,          &DocumentSharing::shareOnMessages,
        &DocumentSharing::rateApp,                 &DocumentSharing::launchInSafari,
        &DocumentSharing::shareByEmail,            &DocumentSharing::shareOnAirDrop,
    };
    (this->*actions[tile])();
}

QString DocumentSharing::safeLink() const
{
    const QString &link = document_.publishingState().shareLink;
    // Qt tells a null string from an empty one; a link that was never set goes on as empty but not
    // null.
    return link.isNull() ? QString(QLatin1String("")) : link;
}

QImage DocumentSharing::pageImage() const { return PageImageExport::generatePNG(document_, false); }

void DocumentSharing::launchInSafari()
{
    const QString &link = document_.publishingState().shareLink;
    if (!link.isEmpty())
        QDesktopServices::openUrl(QUrl(link));
}

void DocumentSharing::sendShareLinkToClipboard()
{
    const QString link = safeLink();
    QGuiApplication::clipboard()->setText(link);
    DialogService::current().runAlert({copiedMessage, link, {kOk}, AlertRequest::Style::Informational});
}

void DocumentSharing::sendShareImageToClipboard()
{
    QGuiApplication::clipboard()->setImage(pageImage());
    DialogService::current().runAlert({copiedMessage, QString(), {kOk}, AlertRequest::Style::Informational});
}

void DocumentSharing::shareOnTwitter()
{
    // Here the link travels inside the sentence, in place of its %1, and the picture comes from
    // imageWithSubviews(). In the other branch the link is an item of its own beside the generated
    // PNG picture.
    if (gAppDisplayName == kTarnel)
        share(SharingService::Name::PostOnTwitter,
              {SharingItem::picture(document_.imageWithSubviews()), SharingItem::plainText(tarnelTweet.arg(safeLink()))});
    else
        share(SharingService::Name::PostOnTwitter, {SharingItem::picture(pageImage()), SharingItem::link(safeLink())});
}

void DocumentSharing::shareOnMessages()
{
    share(SharingService::Name::ComposeMessage, {SharingItem::picture(pageImage()), SharingItem::link(safeLink())});
}

void DocumentSharing::shareOnAirDrop() { share(SharingService::Name::SendViaAirDrop, {SharingItem::picture(pageImage())}); }

void DocumentSharing::shareOnFacebook()
{
    share(SharingService::Name::PostOnFacebook, {SharingItem::picture(pageImage()), SharingItem::link(safeLink())});
}

void DocumentSharing::shareByEmail()
{
    share(SharingService::Name::ComposeEmail, {SharingItem::link(safeLink()), SharingItem::picture(pageImage())},
          emailSubject.arg(gAppDisplayName));
}

void DocumentSharing::share(SharingService::Name name, const QList<SharingItem> &items, const QString &subject)
{
    // The composer keeps the inspector's bindings: its window never edits the
    // selection.
    if (name != SharingService::Name::ComposeEmail)
        SharingWindowServices::current().unbindEverything(&document_);
    // A service that fails shows its own error, if any; the editor is
    // restored alike.
    static_cast<void>(SharingService::current().perform(name, items, subject));
    // Runs after every service, e-mail included, and whatever perform() answered, so that a
    // failure does not leave the inspector unbound.
    sharingServiceFinished();
}

void DocumentSharing::sharingServiceFinished()
{
    SharingWindowServices &window = SharingWindowServices::current();
    // A window that could not be brought forward is only logged; deselecting and rebinding are
    // still requested.
    if (!window.bringWindowToFront(&document_))
        qInfo("window controller is nil");
    window.deSelectAllObjects(&document_);
    window.restoreBinding(&document_);
}

void DocumentSharing::rateApp()
{
    hideShareWindowControllerPanel();
    const std::optional<int> answer = DialogService::current().runAlert(
        {rateMessage, rateText, {kRateApp, kCancel}, AlertRequest::Style::Informational});
    // Index 0 is Rate App. An answer without a value is unequal to 0, so it opens nothing, just
    // like Cancel.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl(gRateAppUrl));
}

void DocumentSharing::exportPNGPageFromShare()
{
    hideShareWindowControllerPanel();
    PageExporter(document_).exportPNGPage();
}

void DocumentSharing::exportJPEGPageFromShare()
{
    hideShareWindowControllerPanel();
    PageExporter(document_).exportJPEGPage();
}

void DocumentSharing::exportPDFPageFromShare()
{
    hideShareWindowControllerPanel();
    PageExporter(document_).exportPDFPage();
}

void DocumentSharing::exportAllPDF()
{
    hideShareWindowControllerPanel();
    SharingWindowServices::current().generateTruePDFFile(&document_);
}

void DocumentSharing::exportAllPDFFast()
{
    hideShareWindowControllerPanel();
    const std::optional<int> answer = DialogService::current().runAlert(
        {fastExportMessage, fastExportText, {kProceed, kCancel}, AlertRequest::Style::Informational});
    // Going on takes an explicit Proceed, index 0; an empty optional differs from every number and
    // ends here as well.
    if (answer != 0)
        return;
    // A page that could not be saved (the document says why) would leave its
    // cached picture stale.
    if (!document_.askPageToSaveItself())
        return;
    SharingWindowServices::current().generateTruePDFFileFast(&document_);
}
