#include "PictureFailures.h"

#include "PictureFile.h"

void PictureFailures::merge(const PictureFailures &other)
{
    unreadable << other.unreadable;
    if (!storeFailure)
        storeFailure = other.storeFailure;
}

void PictureFailures::report(DialogService &dialogs) const
{
    if (!unreadable.isEmpty())
        PictureFile::alertUnreadable(dialogs, unreadable);
    if (storeFailure)
        ImageFactory::alertStoreFailure(dialogs, *storeFailure);
}
