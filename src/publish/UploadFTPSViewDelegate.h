#pragma once

#include <QString>

class UploadFTPS;

// Receives an upload job's reports: one YES per stored item, in list order,
// and at most one NO, always the last.
class UploadFTPSViewDelegate {
public:
    virtual ~UploadFTPSViewDelegate() = default;

    // Runs on the job's thread, never the main thread, and the upload waits
    // for it: hand anything that touches widgets or documents to the main
    // thread. uploadDetails is the connection log as it stands ("Success" for
    // a stored SFTP item); fileCounter is the item's index (0 for a failure
    // before the first item).
    virtual void UploadUpdate(UploadFTPS *sender, bool uploadResult, const QString &uploadDetails,
                              qint32 fileCounter) = 0;

    // A send's outcome, on the thread that called sendMail, before it
    // returns: sendDetails is "HTML Email Sent!" or the failure, each with a
    // line feed. Upload-only delegates ignore it.
    virtual void sendMailUpdate(UploadFTPS *sender, bool sendResult, const QString &sendDetails)
    {
        Q_UNUSED(sender);
        Q_UNUSED(sendResult);
        Q_UNUSED(sendDetails);
    }
};
