#pragma once

#include "SitePublishList.h"
#include "UploadItem.h"
#include "UploadedFilesAlert.h"

#include <QObject>

#include <functional>
#include <memory>

class ConnectionLogWindowController;
class DocumentSharing;
class PagePublishJob;
class ProgressIndicatorWindowController;
class SKTDocument;

// Publishing from the editor: the page, the whole site or files the user
// picks. Each path runs its checks and the user's confirmation, prepares its
// list, then one job at a time, counted in the document's progress window (an
// ordinary window: the editor stays usable); a page or site that went online
// opens the share panel with its address, a failure offers the connection
// log.
class PagePublisher : public QObject {
    Q_OBJECT

public:
    static inline const QString checkFormMessage = QStringLiteral("Check Form Response Email");
    static inline const QString confirmMessage = QStringLiteral("Confirm Upload");
    static inline const QString chooseFilesTitle = QStringLiteral("Please select one or multiple Files");
    static inline const QString chooseFilesPrompt = QStringLiteral("Upload");
    static constexpr char passwordMissingMessage[] = QT_TR_NOOP("FTP Password Missing");
    static constexpr char passwordMissingText[] = QT_TR_NOOP(
        "No password is stored for \u201c%1\u201d on %2, so nothing was published: the keyring did not keep it "
        "since it was entered. Enter it again in FTP Settings.");
    static constexpr char ftpSettingsButton[] = QT_TR_NOOP("FTP Settings");

    // Both must outlive the publisher.
    PagePublisher(SKTDocument &document, DocumentSharing &sharing, QObject *parent = nullptr);
    // A running job is cancelled and waited for.
    ~PagePublisher() override;

    // Each answers false when nothing was started (refused, cancelled or a
    // job already running).
    // The page with its pictures or only its text and layout.
    bool prepforUpload(bool withImages);
    // The whole site. After the user's confirmation regeneratedSite brings
    // the site's pages up to date and tells where they lie; the layout and
    // the choice of pictures are filled in here.
    bool publishAllPages(bool withImages, const std::function<SitePublishList::Site()> &regeneratedSite);
    // Files the user picks, into the folder named after the page.
    bool selectDocumentsToUpload();
    // The pictures of an image-map e-mail, into the top folder; in the e-mail
    // editions the job's success goes on with the mail (mailPicturesHosted).
    bool hostMailPictures(const QList<UploadItem> &items);

    bool isPublishing() const { return job_ != nullptr; }
    PagePublishJob *job() const { return job_.get(); }
    ProgressIndicatorWindowController *progressIndicatorWindowController() const
    {
        return progressIndicatorWindowController_.get();
    }
    ConnectionLogWindowController *connectionLogWindow() const { return connectionLogController_.get(); }

signals:
    void publishingChanged(bool publishing);
    // The user asked for links to the uploaded files on the page.
    void linksRequested(const QList<UploadedFilesAlert::Link> &links);
    // A form page without a response address, or whose mail password is
    // missing: the user asked for its form settings.
    void formSettingsRequested();
    // The password is missing: the user is to enter it in the connection
    // settings.
    void connectionSettingsRequested();
    // The e-mail editions' job stored every file and shows no result.
    void mailPicturesHosted();
    // A job failed; its alert follows.
    void publishFailed();

private:
    // False, after saying so and asking for the connection settings, when
    // the password of the connection's user was lost.
    bool hasPassword();
    bool confirmed();
    bool confirmedBy(const QString &informative);
    // Starts the job; false when it refused to start.
    bool run(const std::function<bool(PagePublishJob &)> &start);
    void showProgressIndicator(int total);
    void updateProgressBar(const QString &status, const QString &file);
    void hideProgressIndicator();
    void showConnectionLog(const QString &log);
    void jobEnded();

    SKTDocument &document_;
    DocumentSharing &sharing_;
    std::unique_ptr<PagePublishJob> job_;
    // The document's windows, made on first use and kept.
    std::unique_ptr<ProgressIndicatorWindowController> progressIndicatorWindowController_;
    std::unique_ptr<ConnectionLogWindowController> connectionLogController_;
};
