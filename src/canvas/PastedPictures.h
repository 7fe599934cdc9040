#pragma once

#include "canvas/factories/ImageFactory.h"
#include "document/PageImage.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class DialogService;
class SKTDocument;

// The pictures one paste or duplicate brings onto a page: each gets a new
// name by the page's naming rule and its original written into the page
// folder under that name, so that no copy shares a name or a file with the
// picture it came from. An original that cannot be written leaves the
// picture without one; the first such failure is told once, at the end.
class PastedPictures {
public:
    explicit PastedPictures(SKTDocument &page) : page_(page) {}

    // The next free name over the page's pictures and the batch's further
    // ones, not yet on the page.
    QString nextImageName(const QList<PageImage> &batch = {}) const;
    // Writes the picture as the named original of the type ("JPG", else
    // "PNG"); the file's path, or empty when there is no picture or it could
    // not be written.
    QString storeOriginal(const QImage &picture, const QString &imageName, const QString &type);
    // The one alert about originals that could not be written, if any.
    void alertStoreFailure(DialogService &dialogs) const;

private:
    SKTDocument &page_;
    std::optional<ImageFactory::StoreFailure> storeFailure_;
};
