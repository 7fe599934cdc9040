/*
 * Folds the failures of several steps into one record and shows them at the end, each kind that
 * occurred by its own alert.
 */
#include "PictureFailures.h"

#include "PictureFile.h"

#include "platform/DialogService.h"

#include <QCoreApplication>

namespace {

// Only marked for translation here; report looks it up under the same context, which has to match.
constexpr char kTablePicturesRefused[] =
    QT_TRANSLATE_NOOP("PictureFailures", "Tables cannot hold pictures in this edition.");
constexpr char kTablePicturesRefusedDetail[] = QT_TRANSLATE_NOOP(
    "PictureFailures", "Drop the pictures beside the table, or on a gallery or a slideshow.");

} // namespace

void PictureFailures::merge(const PictureFailures &other)
{
    unreadable << other.unreadable;
    // The earlier failure wins, so the order of merging decides which one is reported.
    if (!storeFailure)
        storeFailure = other.storeFailure;
    tablePicturesRefused = tablePicturesRefused || other.tablePicturesRefused;
}

void PictureFailures::report(DialogService &dialogs) const
{
    if (!unreadable.isEmpty())
        PictureFile::alertUnreadable(dialogs, unreadable);
    if (storeFailure)
        ImageFactory::alertStoreFailure(dialogs, *storeFailure);
    if (tablePicturesRefused)
        dialogs.runAlert({QCoreApplication::translate("PictureFailures", kTablePicturesRefused),
                          QCoreApplication::translate("PictureFailures", kTablePicturesRefusedDetail),
                          {},
                          AlertRequest::Style::Warning});
}
