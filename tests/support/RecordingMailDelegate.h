#pragma once

#include "publish/UploadFTPSViewDelegate.h"

#include <QList>
#include <QStringList>

// Records the results and texts an uploader reports for each message sent.
class RecordingMailDelegate : public UploadFTPSViewDelegate {
public:
    void UploadUpdate(UploadFTPS *, bool, const QString &, qint32) override {}
    void sendMailUpdate(UploadFTPS *, bool sendResult, const QString &sendDetails) override
    {
        results.append(sendResult);
        details.append(sendDetails);
    }
    QList<bool> results;
    QStringList details;
};
