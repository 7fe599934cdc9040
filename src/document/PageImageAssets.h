#pragma once

#include "model/core/AttributeValue.h"

#include <QImage>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

class SKTDocument;
class SKTImage;
class TransformView;

// The files of a page's pictures in its asset folder (the work folder's
// folder of the page's name). For a picture imageN of type T: the
// double-resolution copy "imageN@2x.T" (drawn at twice the picture's content
// box), the plain copy "imageN.T", the original "imageNo.T" (written once)
// and the mask "imageN_mask.png". "JPG" pictures are written as JPEG data,
// every other type as PNG data under its own extension.
//
// Names and types come from page files: only names that naming gives
// ("image" and digits) and the types "PNG", "JPG" and "JPEG" become file
// names; any other picture writes nothing. Every file is written whole or
// not at all, and the writers remember each file they were asked for, so
// the check afterwards finds one that is missing or empty.
class PageImageAssets {
public:
    // What the writers read of a picture element or record.
    struct Picture {
        OptionalText imageName;
        OptionalText imageType;
        // The picture as drawn: an element's shown picture, a record's own.
        QImage image;
        // Null: none.
        QImage maskImage;
        // Bounds less margins, paddings and twice the border.
        QSizeF contentSize;
        bool enlargeable = false;
        bool forceNonRetina = false;
        bool isSlide = false;
        // The height of a slide's slideshow, which its copy is cut to in the
        // responsive editions.
        std::optional<double> slideshowHeight;

        static Picture of(const SKTImage &image);
        static Picture of(const TransformView &record, const SKTDocument &document);
    };

    // The message and buttons of the alert about pictures that were not
    // saved.
    static constexpr QLatin1String NotSavedMessage{"Could not save image"};
    static constexpr QLatin1String NotSavedInformation{
        "Sorry, images may not have saved properly, please review and try saving this file again."};
    static constexpr QLatin1String TryAgainButton{"Try again"};
    static constexpr QLatin1String IgnoreButton{"Ignore"};

    explicit PageImageAssets(SKTDocument &document);

    // Writes the picture's files: the double-resolution copy (deleted
    // instead for a picture that enlarges), the plain copy only for a
    // picture forced to standard resolution that is no slide (deleted
    // otherwise), and the original when it is missing or empty. Nothing in
    // the responsive editions and those without separate picture files,
    // but for the responsive e-mail edition. A page without a name is given
    // one first.
    void saveImage(const Picture &picture);
    // The copy at twice the content box; replaced by the original when that
    // file is smaller.
    void createRetinaVersion(const Picture &picture);
    void createNonRetinaVersion(const Picture &picture);
    void checkAndSaveOriginalImage(const Picture &picture);
    // Replaces the mask file with the picture's mask.
    void saveMaskImage(const Picture &picture);
    // Alerts ("Try again" counts the page as changed, "Ignore" stops the
    // check for the page's life) when a file the writers were asked for is
    // missing or empty, or when the folder's PNG and JPG files are all
    // empty. Answers whether everything was in order.
    bool checkToMakeSureOriginalImagesAreSavedProperly();

    // The asset folder; empty when the page has no work folder or no plain
    // name.
    QString assetFolder() const;
    // Whether a name and type may become a file name of the folder.
    static bool isStorableImage(const OptionalText &imageName, const OptionalText &imageType);

private:
    // The path of the picture's file with the suffix, or none when the
    // picture may not have files.
    std::optional<QString> filePath(const Picture &picture, QLatin1String suffix) const;
    // Encodes the picture by the type and writes it atomically; the file
    // counts as asked for.
    bool writePicture(const QString &path, const QImage &image, const QString &type);
    bool isWritingEdition() const;
    bool prepareFolder();

    SKTDocument &document_;
    QSet<QString> askedFiles_;
};
