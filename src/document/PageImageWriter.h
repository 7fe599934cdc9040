#pragma once

#include "PageImageFiles.h"
#include "PageImageSource.h"
#include "PictureFileRecord.h"

#include "model/datacentre/DataCentre.h"

#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringList>

class SKTDocument;

// Writes the files of a page's pictures into its folder (the page's name
// inside its work folder) while the page is generated: the retina copy
// N@2x.T at twice the size the page shows, the plain copy N.T for pictures
// forced to it, the original No.T whenever it is missing or empty, and the
// mask N_mask.png. Copies and masks are made again only for pictures added
// or changed since they were made (the page's PictureFileRecord). The
// editions that keep no separate picture files (the responsive ones but for
// e-mail, and those that say so) write only the original, which their pages
// and the reader fall back on. Every file is written whole or not at all; a
// picture without pixels writes none.
//
// One writer serves one generation run: it remembers the files the run
// wrote, and checkToMakeSureOriginalImagesAreSavedProperly() alerts when
// any of them is missing or empty, since the page would point at it.
class PageImageWriter {
public:
    static constexpr QLatin1String AlertMessage{"Could not save image"};
    static constexpr QLatin1String AlertInformativeText{
        "Sorry, images may not have saved properly, please review and try saving this file again."};
    static constexpr QLatin1String TryAgainButton{"Try again"};
    static constexpr QLatin1String IgnoreButton{"Ignore"};

    explicit PageImageWriter(SKTDocument &document);

    // The picture's files as the page needs them: the retina copy (none for
    // a picture that enlarges on click), the plain copy when forced (not for
    // slides), the original when missing, in every edition. The page is
    // named first when it has no name.
    void saveImage(const PageImageSource &image);
    void createRetinaVersion(const PageImageSource &image);
    void createNonRetinaVersion(const PageImageSource &image);
    // The bytes the picture's original was stored or read as, where the
    // picture still has them, whenever the file holds others; else only
    // when the original is missing or empty: it keeps the resolution of the
    // picture as first added.
    void checkAndSaveOriginalImage(const PageImageSource &image);
    void saveMaskImage(const PageImageSource &image);
    // "Try again" counts the page as changed, so it is saved again;
    // "Ignore" stops the check for the page.
    void checkToMakeSureOriginalImagesAreSavedProperly();

    // After the page was read: the copies, masks and originals its folder
    // holds are those its last save made of its pictures as they are now,
    // and are kept until a picture changes.
    void keepFilesAsRead();

private:
    PageImageFiles files() const;
    bool writesImageFiles() const;
    std::optional<QString> request(const PageImageSource &image, QLatin1String suffix, const QString &type) const;
    bool write(const QString &path, const QImage &picture, bool jpeg,
               DataCentre::PngEffort effort = DataCentre::PngEffort::Smallest);
    bool writeBytes(const QString &path, const QByteArray &bytes);
    PictureFileRecord &made();
    void removeFile(const std::optional<QString> &path);
    bool isCurrent(const QString &path, const QByteArray &madeFrom);
    void noteWritten(const QString &path, const QByteArray &madeFrom, bool written);
    static bool holdsBytes(const QString &path, const QByteArray &bytes);
    QByteArray retinaMadeFrom(const PageImageSource &image) const;
    int slideshowHeight(const PageImageSource &image) const;

    SKTDocument &document_;
    QStringList requestedFiles_;
};
