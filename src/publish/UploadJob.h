#pragma once

#include "UploadItem.h"

#include "platform/PeerIdentity.h"

#include <QObject>

#include <optional>

class UploadFTPSViewDelegate;

// Runs one upload on a thread started for it: the settings are read here on
// the main thread, the uploader reports to the delegate on the job's thread.
// When the server's identity is not trusted yet the user is asked here, on
// the main thread between two runs, and the job runs again (trusted) or
// ends with the refused connection's failure report (declined).
class UploadJob : public QObject {
    Q_OBJECT

public:
    // The delegate must outlive the job. newFolderName, when given, is made
    // below the remote path before the list goes up.
    UploadJob(QList<UploadItem> items, UploadFTPSViewDelegate *delegate, QString newFolderName = QString(),
              QObject *parent = nullptr);

    void start();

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
};
