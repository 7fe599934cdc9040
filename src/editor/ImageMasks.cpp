/*
 * Lists the bundled mask files, lays them out as a grid of tiles, and turns a file into a mask
 * that it puts on image elements. The same file is read separately for each use: the tile shows it
 * tinted dark grey and scaled, while maskOfFile tints it white at full size. Applying goes through
 * setMask for both the first change and its undo, so each also asks for a redraw. The mask states
 * are held by guarded pointers, because an undo record can outlast its images.
 */
#include "ImageMasks.h"

#include "document/SKTDocument.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/InspectorUndoNames.h"
#include "model/core/ImageArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "platform/BundleInfo.h"
#include "platform/RecordEdit.h"
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr QLatin1String kMaskExtension{"png"};
constexpr QLatin1String kMaskFlagKey{"maskFlag"};
constexpr int kUseMyOwnGap = 10;
constexpr int kBottomMargin = 10;

// The mask of each image, which the page's own undo records cannot see.
struct MaskState {
    QPointer<SKTImage> image;
    QImage mask;
    int flag = 0;
    bool operator==(const MaskState &) const = default;
};
using MaskStates = QList<MaskState>;

// An image that has been deleted still gets an entry, with a null pointer, an empty mask and flag
// 0; restoring skips it.
MaskStates capture(const QList<QPointer<SKTImage>> &images)
{
    MaskStates states;
    for (const QPointer<SKTImage> &image : images)
        states.append({image, image ? image->maskImage() : QImage(), image ? image->maskFlag() : 0});
    return states;
}

// Without a flag value the image keeps the flag it has, so changing the picture of a mask does not
// alter how it is marked.
void setMask(SKTImage &image, const QImage &mask, std::optional<int> flag)
{
    image.setMaskImage(mask);
    if (flag)
        image.setMaskFlag(*flag);
    // Setting the bounds it has asks the canvas to draw it again.
    image.setBounds(image.bounds());
}

} // namespace

QString ImageMasks::folder() { return BundleInfo::pathForResource(FolderName); }

QStringList ImageMasks::maskFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    // The comparison is case-sensitive and looks at the last suffix only: "a.b.png" is listed,
    // "a.PNG" is not.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name))
        if (file.suffix() == kMaskExtension)
            files << file.filePath();
    return files;
}

FlippedNSView *ImageMasks::grid(const QStringList &files, const std::function<void(PickerTile *)> &picked,
                                const std::function<void()> &useMyOwn)
{
    // Adding MasksPerRow - 1 rounds up: 11 files give (11 + 4) / 5 = 3 rows, and no files give 0.
    const int rows = (int(files.size()) + MasksPerRow - 1) / MasksPerRow;
    QRect useMyOwnFrame = UseMyOwnFrame;
    // Up to 7 rows the button stays at 360, as 7 * 50 + 10 = 360. With 8 rows it moves to 410.
    useMyOwnFrame.moveTop(std::max(UseMyOwnFrame.top(), rows * TileSide + kUseMyOwnGap));
    // QRect::bottom is top + height - 1, hence the added 1. With the button at 360 this gives 389
    // + 1 + 10 = 400, the minimum; at 410 it gives 450.
    const int height = std::max(MinimumGridHeight, useMyOwnFrame.bottom() + 1 + kBottomMargin);
    auto *view = new FlippedNSView(QRect(0, 0, GridWidth, height));
    // Its tiles are placed by hand: a popover's layout would take it for empty.
    view->setFixedSize(view->size());

    for (int index = 0; index < files.size(); ++index) {
        auto *tile = new PickerTile(view);
        // Index 7 falls in column 2 of row 1, so its tile sits at x = 50 * 2 + 5 = 105 and y = 50.
        tile->setGeometry(TileSide * (index % MasksPerRow) + TileLeft, TileSide * (index / MasksPerRow), TileSide,
                          TileSide);
        tile->setTag(index);
        tile->setImagePath(files.at(index));
        // A file that is no picture shows an empty tile; picking it says so.
        if (std::optional<QImage> icon = ImageArchive::readFile(files.at(index))) {
            // The tint changes the loaded picture in place. The scaling after it ignores the
            // aspect ratio, so a picture that is not square is stretched to fill its tile.
            DataCentre::imageTintedWithColor(*icon, Qt::darkGray);
            tile->setImage(
                QPixmap::fromImage(icon->scaled(TileSide, TileSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
        // Each tile keeps its own copy of the handler, which therefore need not outlive this call
        // in the caller.
        QObject::connect(tile, &PickerTile::clicked, tile, [tile, picked] { picked(tile); });
    }

    auto *useMyOwnButton = new QPushButton(QCoreApplication::translate("ImageMasks", UseMyOwnTitle.data()), view);
    useMyOwnButton->setObjectName(QStringLiteral("useMyOwnButton"));
    useMyOwnButton->setGeometry(useMyOwnFrame);
    QObject::connect(useMyOwnButton, &QPushButton::clicked, useMyOwnButton, [useMyOwn] { useMyOwn(); });
    return view;
}

std::optional<QImage> ImageMasks::maskOfFile(const QString &path)
{
    std::optional<QImage> picture = ImageArchive::readFile(path);
    if (!picture || picture->isNull())
        return std::nullopt;
    // Painting it white leaves the file's own colours without effect; only its opacity shapes the
    // mask.
    DataCentre::imageTintedWithColor(*picture, Qt::white);
    return picture;
}

// Graphics that are not images are skipped, and if none is left the method returns before it opens
// a group, so no empty undo step appears. Without a page the masks are still set, but nothing can
// be undone.
int ImageMasks::applyMask(SKTDocument *page, const QList<SKTGraphic *> &graphics, const QImage &mask, bool setFlag)
{
    QList<SKTImage *> images;
    for (SKTGraphic *graphic : graphics)
        if (auto *image = qobject_cast<SKTImage *>(graphic))
            images << image;
    if (images.isEmpty())
        return 0;
    const QList<QPointer<SKTImage>> guarded(images.begin(), images.end());
    // The record is made before the loop below changes the masks and registered after it, because
    // it has to know the states from before. Moving it past the loop would lose them.
    const RecordEdit<MaskStates> edit([guarded] { return capture(guarded); },
                                      [](const MaskStates &states) {
                                          for (const MaskState &state : states)
                                              if (state.image)
                                                  setMask(*state.image, state.mask, state.flag);
                                      },
                                      InspectorUndoNames::nameForKey(kMaskFlagKey).value_or(QString()));
    std::optional<UndoGroup> group;
    if (page)
        group.emplace(page->undoManager());
    // Without setFlag each image keeps its present flag; with it the flag becomes 1. Undo puts
    // back mask and flag together.
    for (SKTImage *image : std::as_const(images))
        setMask(*image, mask, setFlag ? std::optional<int>(1) : std::nullopt);
    if (page)
        edit.registerOn(page->undoManager());
    // This counts the images that were given the mask, including those that already had the same
    // one.
    return int(images.size());
}
