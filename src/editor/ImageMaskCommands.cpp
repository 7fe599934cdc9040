/*
 * Puts masks on the selected pictures, from the bundled grid, from files the user picks, or from a
 * check box that switches the default mask. Tiles and picked files meet in applyMaskFile, which
 * reads the file and hands the result to ImageMasks::applyMask; the check box calls that directly
 * because it also sets the mask flag. The selection is read when a mask is applied, not when the
 * grid is shown. Files that cannot be read are collected and named in an alert.
 */
#include "ImageMaskCommands.h"

#include "EditorInspector.h"
#include "FormatIconView.h"
#include "ImageMasks.h"
#include "SKTWindowController.h"
#include "SideBarHost.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/controls/PickerTile.h"
#include "editor/controls/QuibPopover.h"
#include "editor/sidebar/FormatPanelCatalogue.h"
#include "model/kinds/SKTImage.h"
#include "platform/DialogService.h"
#include "platform/UndoManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The own-mask panel and the report of masks that could not be read.
constexpr const char *kSelectImageTitle = QT_TRANSLATE_NOOP("ImageMaskCommands", "Select image");
constexpr const char *kMaskFileTypes[] = {"png", "PNG"};
constexpr const char *kUnreadableMask = QT_TRANSLATE_NOOP("ImageMaskCommands", "The mask could not be read.");

QString translated(const char *source) { return QCoreApplication::translate("ImageMaskCommands", source); }

// The state of a check box or of a checkable item; none for other senders.
std::optional<bool> checkedState(const QObject *sender)
{
    // A plain push button also answers false to isChecked, so isCheckable is asked first;
    // otherwise such a sender would be taken for "off" and remove the masks.
    if (const auto *button = qobject_cast<const QAbstractButton *>(sender); button && button->isCheckable())
        return button->isChecked();
    if (const auto *item = qobject_cast<const QAction *>(sender); item && item->isCheckable())
        return item->isChecked();
    return std::nullopt;
}

} // namespace

ImageMaskCommands::ImageMaskCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void ImageMaskCommands::readMenuState(MenuItemValidation::Window &state) const
{
    // One masked picture is enough, even in a mixed selection. The flag is only ever raised here,
    // so it keeps its incoming value when none is masked.
    for (SKTGraphic *graphic : window_._graphicView()->selectedGraphics())
        if (const auto *image = qobject_cast<const SKTImage *>(graphic); image && !image->maskImage().isNull())
            state.selectionMasked = true;
}

QWidget *ImageMaskCommands::setup_image_masks()
{
    // The folder is listed anew at each call, so the grid shows the files present at that moment.
    return ImageMasks::grid(
        ImageMasks::maskFiles(ImageMasks::folder()), [this](PickerTile *tile) { applyMaskFilter(tile); },
        [this] { selectCustomImageAsMask(); });
}

void ImageMaskCommands::selectMaskImage()
{
    QuibPopover *popover = window_.sharedPopover().replace(setup_image_masks(), &window_);
    QWidget *button = window_.inspector().imageMaskButton();
    FormatIconView *anchor = nullptr;
    // The loop does not stop at the first match: with several used mask panels, the last in the
    // list becomes the anchor.
    for (FormatIconView *panel : window_.sideBar().gFormatPaletteIcons())
        if (panel && panel->isUsed() && panel->dragAndDropCodeName() == FormatPanelCatalogue::ImageMaskCode)
            anchor = panel;
    // A panel the side bar let go of (another segment) anchors nothing.
    if (anchor && button && anchor->window() == &window_ && anchor->isAncestorOf(button)) {
        // mapTo requires the anchor to be an ancestor of the button, which the condition above has
        // established. The rectangle is the button's, in the panel's coordinates.
        popover->showRelativeToRect(QRect(button->mapTo(anchor, QPoint(0, 0)), button->size()), anchor,
                                    Qt::LeftEdge);
        return;
    }
    window_.showQuibPopOver();
}

void ImageMaskCommands::applyMaskFilter(QObject *sender)
{
    // A sender without an image path is ignored silently; only a path that fails to load is
    // reported.
    const QString path = sender ? sender->property(PickerTile::ImagePathProperty).toString() : QString();
    if (!path.isEmpty() && !applyMaskFile(path))
        reportUnreadableMasks({path});
}

// True means that the file could be read. It is also the answer when the selection holds no
// picture, since the count from applyMask is dropped. The mask flag is left as it was.
bool ImageMaskCommands::applyMaskFile(const QString &path)
{
    const std::optional<QImage> mask = ImageMasks::maskOfFile(path);
    if (mask)
        ImageMasks::applyMask(window_.document(), window_._graphicView()->selectedGraphics(), *mask, false);
    return mask.has_value();
}

void ImageMaskCommands::selectCustomImageAsMask()
{
    OpenPanelRequest request;
    request.title = translated(kSelectImageTitle);
    for (const char *type : kMaskFileTypes)
        request.allowedExtensions << QString::fromLatin1(type);
    request.allowsMultipleSelection = true;
    // No value means the panel was cancelled: nothing changes and no undo group is opened.
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen)
        return;
    // One step for the whole choice.
    std::optional<UndoGroup> group;
    // applyMask opens a group of its own for each file, and this outer one encloses them: three
    // picked files are undone together. Without a document there is no group.
    if (SKTDocument *document = window_.document())
        group.emplace(document->undoManager());
    QStringList unreadable;
    for (const QString &path : *chosen)
        if (!path.isEmpty() && !applyMaskFile(path))
            unreadable << path;
    // The group is closed before the alert appears, so that it does not stay open while the user
    // reads the message.
    group.reset();
    if (!unreadable.isEmpty())
        reportUnreadableMasks(unreadable);
}

void ImageMaskCommands::adjustMaskFilter(QObject *sender)
{
    const std::optional<bool> on = checkedState(sender);
    if (!on)
        return;
    // Switching off passes a null image, which removes the mask but leaves the mask flag
    // untouched; switching on below also sets the flag to 1.
    if (!*on) {
        ImageMasks::applyMask(window_.document(), window_._graphicView()->selectedGraphics(), QImage(), false);
        return;
    }
    const QString path = QDir(ImageMasks::folder()).filePath(ImageMasks::DefaultMaskFile);
    const std::optional<QImage> mask = ImageMasks::maskOfFile(path);
    if (!mask) {
        reportUnreadableMasks({path});
        return;
    }
    ImageMasks::applyMask(window_.document(), window_._graphicView()->selectedGraphics(), *mask, true);
}

void ImageMaskCommands::reportUnreadableMasks(const QStringList &paths)
{
    // One alert covers the whole list, with a bare file name on each line.
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    DialogService::current().runAlert(
        {translated(kUnreadableMask), names.join(QLatin1Char('\n')), {}, AlertRequest::Style::Warning});
}
