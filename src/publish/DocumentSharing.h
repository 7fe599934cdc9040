#pragma once

#include "ShareTiles.h"
#include "ShareWindowController.h"

#include "platform/SharingService.h"

#include <QObject>
#include <QPointer>

class SKTDocument;
class QWidget;

// A page document's share panel and the actions of its tiles: the browser,
// the link and the page picture on the clipboard, the sharing services, the
// page exports, the PDF book and the rating page. The panel is made on first
// use and kept; every tile acts on this document.
class DocumentSharing : public QObject {
    Q_OBJECT

public:
    static inline const QString publishedLabel = QStringLiteral("Successfully published!\n\n%1");
    static inline const QString copiedMessage = QStringLiteral("Copied to Clipboard");
    static inline const QString emailSubject = QStringLiteral("Shared work from %1");
    static inline const QString tarnelTweet = QStringLiteral("Check out new web page designed using Tarnel on my Mac:\n%1");
    static inline const QString rateMessage = QStringLiteral("Rate Our App");
    static inline const QString rateText = QStringLiteral(
        "If you enjoy using this app, would you mind taking a moment to rate it?  Thanks for your support!");
    static inline const QString fastExportMessage = QStringLiteral("Fast Export");
    static inline const QString fastExportText = QStringLiteral(
        "The fast export option generates based on cached PDF pages.\n\nThis option works best for large books where "
        "edits are made to existing pages (without changes to the base template). \n\nIf you're making changes that "
        "involves a full book refresh, please use \"Save as PDF Book\".");

    // window is the document's editor window, over which the panel opens.
    DocumentSharing(SKTDocument &document, QWidget *window, QObject *parent = nullptr);
    ~DocumentSharing() override;

    // After a page or a site was published to `link`: the panel, the
    // document's share link and the message line.
    void showPublished(const QString &link);

    void showShareWindowController();
    void hideShareWindowControllerPanel();
    ShareWindowController *shareWindowController() const { return shareWindowController_; }

    void launchInSafari();
    void sendShareLinkToClipboard();
    void sendShareImageToClipboard();
    void shareOnTwitter();
    void shareOnMessages();
    void shareOnAirDrop();
    void shareOnFacebook();
    void shareByEmail();
    void rateApp();
    void exportPNGPageFromShare();
    void exportJPEGPageFromShare();
    void exportPDFPageFromShare();
    void exportAllPDF();
    void exportAllPDFFast();

private:
    // The panel, made on first use.
    ShareWindowController &makePanel();
    void act(ShareTiles::Tile tile);
    // The link for the services: never null.
    QString safeLink() const;
    QImage pageImage() const;
    void share(SharingService::Name name, const QList<SharingItem> &items, const QString &subject = {});
    // sharingService:didShareItems: and didFailToShareItems: alike.
    void sharingServiceFinished();

    SKTDocument &document_;
    QPointer<QWidget> window_;
    QPointer<ShareWindowController> shareWindowController_;
};
