#pragma once

#include "UploadItem.h"

#include "platform/PeerIdentity.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QThread;
class UploadFTPS;
class UploadFTPSViewDelegate;

// Runs one upload on a thread started for it: the settings are read here on
// the main thread, the uploader reports to the delegate on the job's thread.
// When the server's identity is not trusted yet the user is asked here, on
// the main thread between two runs, and the job runs again (trusted) or
// ends with the refused connection's failure report (declined).
//
// A job can be cancelled from the main thread while it runs, when what it
// reports to is going away: it stops as UploadFTPS::cancel() says, starts no
// further run, and its owner can wait for the thread to end. A job destroyed
// while running cancels and waits itself.
class UploadJob : public QObject {
    Q_OBJECT

public:
    // The delegate must outlive the job. newFolderName, when given, is made
    // below the remote path before the list goes up.
    UploadJob(QList<UploadItem> items, UploadFTPSViewDelegate *delegate, QString newFolderName = QString(),
              QObject *parent = nullptr);
    ~UploadJob() override;

    void start();
    // Main thread. finished still comes, once the thread has ended.
    void cancel();
    // Main thread: blocks until the job's thread has ended (at once when none
    // runs). After cancel() that is soon: the transfer under way is cut off.
    void waitForFinished();

    // The texts of the trust question.
    static constexpr char trustMessage[] = "Trust this server?";
    static constexpr char trustButton[] = "Trust";
    static constexpr char cancelButton[] = "Cancel";
    static QString trustQuestion(const PeerIdentity &server);

signals:
    // On the main thread once the job is over, also when it reported nothing.
    void finished();

private:
    void run(bool asksAboutUnknownServers);
    void ended(const std::optional<PeerIdentity> &unknownServer);

    QList<UploadItem> items_;
    UploadFTPSViewDelegate *delegate_;
    QString newFolderName_;
    std::shared_ptr<UploadFTPS> uploader_;
    QPointer<QThread> thread_;
    bool cancelled_ = false;
};
