#pragma once

#include "ConnectionLogWindowController.h"
#include "UploadFTPSViewDelegate.h"
#include "UploadItem.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class SKTDocument;
class UploadJob;

// Publishes one page whose publish form has been saved into its temporary
// save folder: builds the list (PagePublishList), sends it over the
// connection settings and reports the progress, then the result once: a
// success after the last file is stored, or the failure alert that leads to
// the connection log. The re-encoded copies are removed when the job ends.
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

    // The job must stay until ended(): the transfer's thread reports to it.
    // Reports that arrive after the document closed are dropped.
    explicit PagePublishJob(SKTDocument &document, QObject *parent = nullptr);
    ~PagePublishJob() override;

    // Builds the list and starts sending it; false, after an alert, when the
    // page cannot be published as it stands (nothing is sent then).
    bool start();

    const QList<UploadItem> &items() const { return items_; }
    ConnectionLogWindowController *connectionLogWindow() const { return logWindow_.get(); }

    void UploadUpdate(UploadFTPS *sender, bool uploadResult, const QString &uploadDetails,
                      qint32 fileCounter) override;

signals:
    // "Please wait: %d/%d completed" and the file on its way, as each file
    // is stored.
    void progressed(const QString &status, const QString &file);
    // Once, after the last file: the page's address ("" without a base URL).
    void succeeded(const QString &link);
    void failed(const QString &connectionLog);
    // The job is over and its copies are gone.
    void ended();

private:
    void reported(bool result, const QString &details, qint32 counter);
    void succeed();
    void fail();
    void showConnectionLog();
    void finish();

    QPointer<SKTDocument> document_;
    QList<UploadItem> items_;
    QStringList temporaryFiles_;
    std::unique_ptr<UploadJob> job_;
    std::unique_ptr<ConnectionLogWindowController> logWindow_;
    bool resultShown_ = false;
};
