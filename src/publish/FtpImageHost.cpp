/*
 * Passes picture hosting to the page publisher and turns its shared signals into this host's own
 * answer.
 */
#include "FtpImageHost.h"

#include "PagePublisher.h"

FtpImageHost::FtpImageHost(PagePublisher &publisher, QObject *parent) : ImageHost(parent), publisher_(publisher)
{
    // Only the job this host started answers it.
    connect(&publisher_, &PagePublisher::mailPicturesHosted, this, [this] {
        // Clearing the flag before emitting lets a receiver start another job at once without its
        // flag being wiped.
        if (std::exchange(hosting_, false))
            emit hosted();
    });
    connect(&publisher_, &PagePublisher::publishFailed, this, [this] {
        if (std::exchange(hosting_, false))
            emit failed();
    });
}

bool FtpImageHost::host(const QList<UploadItem> &items)
{
    hosting_ = publisher_.hostMailPictures(items);
    return hosting_;
}
