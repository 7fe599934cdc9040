#pragma once

#include "PagePublishList.h"
#include "SitePublishList.h"
#include "UploadFTPSViewDelegate.h"
#include "UploadItem.h"
#include "UploadedFilesAlert.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SKTDocument;
class UploadJob;

// One publishing job of a page document: the page whose publish form has
// been saved into its temporary save folder, the whole site, or files the
// user chose. Sends the list over the connection
// settings, reports the progress, then the result once: a success after the
// last file is stored (the page's address for the share panel, or for chosen
// files their folder's alert), or the failure alert that leads to the
// connection log. The re-encoded copies are removed when the job ends.
class PagePublishJob : public QObject, public UploadFTPSViewDelegate {
    Q_OBJECT

public:
    static constexpr char failureMessage[] = "Uhoh!  We have a problem";
    static constexpr char failureText[] = "The upload was not successful.  Please check FTP Settings.";
    static constexpr char viewLogButton[] = "View Connection Log";
    static constexpr char okButton[] = "OK";
    static constexpr char notPublishedMessage[] = "Page Not Published";
    static constexpr char completeMessage[] = "Upload Complete!";
    static constexpr char completeText[] = "Upload has been successful completed!";
    static constexpr char pleaseWaitText[] = "Please wait...";

    // Reports that arrive after the document closed are dropped.
    explicit PagePublishJob(SKTDocument &document, QObject *parent = nullptr);
    // A transfer still under way is cancelled and waited for.
    ~PagePublishJob() override;

    // Builds the page's list and starts sending it; false, after an alert,
    // when the page cannot be published as it stands (nothing is sent then),
    // as when its form mail password is missing.
    bool start();
    // The same for the whole site, its pages regenerated.
    bool startSite(const SitePublishList::Site &site);
    // Starts sending files the user chose.
    void send(const QList<UploadItem> &items);
    // How many elements the published page or site leaves out, lying
    // outside every section: the job then ends with the alert that says so
    // instead of plain success.
    void setLeftOutElements(int count) { leftOutElements_ = count; }

    // The alert of a publishing path refused before anything was sent.
    static void refuse(const QString &reason);

    const QList<UploadItem> &items() const { return items_; }

    void UploadUpdate(UploadFTPS *sender, bool uploadResult, const QString &uploadDetails,
                      qint32 fileCounter) override;

signals:
    // The list of `total` files is on its way.
    void started(int total);
    // "Please wait: %d/%d completed" and the file on its way, as each file
    // is stored.
    void progressed(const QString &status, const QString &file);
    // Once, after the last file, before the result is shown: the page's
    // address, or the chosen files' folder ("" without a base URL).
    void succeeded(const QString &link);
    // A page or the site is online at the link: the share panel's turn.
    void published(const QString &link);
    // The user asked for links to the chosen files on the page.
    void linksRequested(const QList<UploadedFilesAlert::Link> &links);
    void failed(const QString &connectionLog);
    // The e-mail editions' success step: their pictures are online and the
    // mail goes on; no result is shown.
    void mailPicturesPlaced();
    // The user asked to read the failed job's connection log.
    void connectionLogRequested(const QString &connectionLog);
    // The job is over, its result shown and its copies gone.
    void ended();
    // Nothing was sent: the open page's form mail password is missing, and
    // the user asked for its form settings.
    void formSettingsRequested();

private:
    // The private folder the re-encoded copies go to; none when it cannot be
    // made.
    static std::optional<QString> copiesFolder();
    void startUpload(const PagePublishList::Result &list);
    // The open page's file name, as the site's page list names pages.
    QString documentName() const;
    // The alert naming the pages whose form mail password is missing.
    void askForFormPasswords(const QStringList &pages);
    void reported(bool result, const QString &details, qint32 counter);
    void showResult(const std::function<void()> &step);
    void updateProgressBarDoneSuccess();
    void updateProgressBarDoneFailed();
    void finish();

    QPointer<SKTDocument> document_;
    QList<UploadItem> items_;
    QStringList temporaryFiles_;
    std::unique_ptr<UploadJob> job_;
    bool resultShown_ = false;
    int leftOutElements_ = 0;
    bool showingResult_ = false;
    bool transferDone_ = false;
};
