/*
 * Shows one picture in a small square and lets the user replace or remove it by double click, key
 * or drop. These routes all end in setImage, which keeps the picture at full size and displays a
 * scaled copy. Pictures from files and drops go through DrawablePixels first.
 */
#include "PhotoWell.h"

#include "platform/DialogService.h"
#include "platform/DrawablePixels.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// The picture gets 4 pixels less each way, 92 by 92, so one of 400 by 200 is shown at 92 by 46.
constexpr int kSide = 96;

} // namespace

PhotoWell::PhotoWell(QWidget *parent) : QLabel(parent)
{
    setFixedSize(kSide, kSide);
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    // Without focus from a click, Delete and Backspace would not reach keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    setToolTip(tr("Double-click to choose a photo; Delete removes it."));
}

void PhotoWell::setImage(const QImage &image)
{
    image_ = image;
    if (image.isNull())
        clear();
    else
        // Scaled down, indexed colours would keep their palette and lose
        // their colours: the picture is scaled as full colour.
        setPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                         .scaled(size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PhotoWell::setImageFromFile(const QString &path)
{
    const QImage picture = DrawablePixels::of(QImage(path));
    // A file that yields no picture leaves the current one in place, whereas setImage with a null
    // image would empty the well.
    if (!picture.isNull())
        setImage(picture);
}

void PhotoWell::mouseDoubleClickEvent(QMouseEvent *)
{
    OpenPanelRequest request;
    request.title = tr("Choose a photo");
    request.allowedExtensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                 QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("JPEG")};
    if (const auto chosen = DialogService::current().runOpenPanel(request); chosen && !chosen->isEmpty())
        setImageFromFile(chosen->first());
}

void PhotoWell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        setImage(QImage());
    else
        QLabel::keyPressEvent(event);
}

void PhotoWell::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void PhotoWell::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Image data is preferred over URLs when a drop carries both, and of several URLs only the
    // first is used.
    if (data->hasImage())
        setImage(DrawablePixels::of(qvariant_cast<QImage>(data->imageData())));
    else if (!data->urls().isEmpty())
        setImageFromFile(data->urls().first().toLocalFile());
    event->acceptProposedAction();
}
