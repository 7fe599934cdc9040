#pragma once

#include <QImage>
#include <QLatin1String>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>

class FlippedNSView;
class PickerTile;
class SKTDocument;
class SKTGraphic;

// Cutting pictures to a shape. A mask file's opaque area shows the picture
// and its transparent area hides it; the mask an image element keeps is the
// file's picture painted white over its opaque pixels.
//
// The mask grid lists the PNG files of the bundle's "image_masks" folder by
// name (tags follow that order), five to a row at 50 points, drawn dark
// grey, with "Use My Own" below them. The grid is as tall as its rows need,
// so that every mask can be reached.
class ImageMasks {
public:
    static constexpr QLatin1String FolderName{"image_masks"};
    static constexpr QLatin1String DefaultMaskFile{"circle4.png"};
    static constexpr QLatin1String UseMyOwnTitle{"Use My Own"};
    static constexpr int MasksPerRow = 5;
    static constexpr int TileSide = 50;
    static constexpr int TileLeft = 5;
    static constexpr int GridWidth = 270;
    // The grid's height and the place of "Use My Own" while the masks fit
    // above it; more rows push both down.
    static constexpr int MinimumGridHeight = 400;
    static constexpr QRect UseMyOwnFrame{100, 360, 100, 30};

    // The bundle's mask folder.
    static QString folder();
    // The paths of the folder's files whose extension is exactly "png", by
    // name; none for a missing folder.
    static QStringList maskFiles(const QString &folder);
    // setup_image_masks: a tile per file, whose tag is its index and whose
    // image path is the file, then "Use My Own".
    static FlippedNSView *grid(const QStringList &files, const std::function<void(PickerTile *)> &picked,
                               const std::function<void()> &useMyOwn);
    // The mask of the file: white where the file is opaque, transparent
    // elsewhere; none when it cannot be read as a picture (within the
    // picture budget of page pictures).
    static std::optional<QImage> maskOfFile(const QString &path);
    // Gives the image elements among the graphics the mask (null: none),
    // with the mask flag on for a mask when asked, and has each redrawn.
    // One undo step on the page, which restores the masks before. Answers
    // how many images changed.
    static int applyMask(SKTDocument *page, const QList<SKTGraphic *> &graphics, const QImage &mask,
                         bool setFlag);
};
