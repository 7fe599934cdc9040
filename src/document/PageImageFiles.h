#pragma once

#include <QByteArray>
#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

// The picture files of a page's folder (F): for a picture named N of type
// T, N.T as placed, N@2x.T at twice the size, No.T the original as
// imported and N_mask.png its mask; background.T and backgroundo.T the page
// background and its original.
//
// Names and types come from page files, so they become paths only when
// they are safe: a name with a separator, "..", NUL or another control
// character, or starting with ".", and a type other than PNG, JPG or JPEG
// (in any case) are refused, and nothing is read, copied or written under
// them.
class PageImageFiles {
public:
    static constexpr QLatin1String RetinaSuffix{"@2x"};
    static constexpr QLatin1String OriginalSuffix{"o"};
    static constexpr QLatin1String MaskSuffix{"_mask"};
    static constexpr QLatin1String MaskType{"png"};
    static constexpr QLatin1String PngType{"PNG"};
    static constexpr QLatin1String JpgType{"JPG"};
    static constexpr QLatin1String JpegType{"JPEG"};

    // folder: the page's folder; empty for none, which holds no files.
    explicit PageImageFiles(const QString &folder) : folder_(folder) {}

    const QString &folder() const { return folder_; }

    static bool isSafeImageName(const QString &name);
    static bool isSafeImageType(const QString &type);

    // F/<name><suffix>.<type>; none without a folder or for a refused name
    // or type.
    std::optional<QString> filePath(const QString &name, QLatin1String suffix, const QString &type) const;

    // The files a picture's pixels are read from, in order of preference:
    // No.PNG, No.JPG, No.T (the original of a type older pages wrote, such
    // as "JPEG" or "png"), N@2x.T and N.T; empty for a refused name or type.
    // Whatever tells whether a picture's files are there asks for these.
    QStringList pictureCandidates(const QString &name, const QString &type) const;
    // A picture record's picture: the first non-empty file of the
    // candidates but the last, else the last; none when that cannot be read.
    std::optional<QImage> retrieveImageFile(const QString &name, const QString &type) const;
    // The same, with the bytes of the file read when it is an original,
    // which a save writes again where the original is missing.
    struct Retrieved {
        QImage image;
        QByteArray originalBytes;
    };
    std::optional<Retrieved> retrievePicture(const QString &name, const QString &type) const;
    // The mask N_mask.png of the picture of that name and type (always PNG);
    // none when missing, or for a refused type.
    std::optional<QImage> retrieveMaskImage(const QString &name, const QString &type) const;
    // Whether the folder holds a file of a picture of that name, of any
    // type: N.T, N@2x.T, No.T or its mask.
    bool holdsFilesOf(const QString &name) const;
    // Copies O.T, O@2x.T and Oo.T to the new name, each only when it exists;
    // a copy whose target exists is left out. The mask is not copied.
    void transferImageFilesForNewName(const QString &oldName, const QString &newName, const QString &type) const;

    struct Background {
        QImage image;
        // "PNG" or "JPG"
        QString type;
    };
    // The page background at its pixel size: the JPEG (backgroundo.JPG
    // before background.JPG) when one reads, else the PNG likewise.
    std::optional<Background> retrieveBackgroundImage() const;

private:
    QString folder_;
};
