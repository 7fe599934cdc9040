#pragma once

#include "ImageHost.h"

class PagePublisher;

// Hosts the pictures on the publishing server as a publishing job of the
// page: its progress window, its failure alert with the connection log.
class FtpImageHost : public ImageHost {
    Q_OBJECT

public:
    // The publisher must outlive the host.
    explicit FtpImageHost(PagePublisher &publisher, QObject *parent = nullptr);

    bool host(const QList<UploadItem> &items) override;

private:
    PagePublisher &publisher_;
    bool hosting_ = false;
};
