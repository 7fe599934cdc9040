/*
 * Paints list rows with one shared image in front of the delegate's normal drawing. The width of
 * that image drives the row's size hint, the editor's position and where the rest of the row
 * begins. Without an image, painting falls straight through to the base delegate.
 */
#include "AAPLImageAndTextCell.h"

#include "platform/PainterStateGuard.h"

#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kImageGap = 3;
constexpr int kTextInset = 2;

} // namespace

AAPLImageAndTextCell::AAPLImageAndTextCell(QObject *parent) : QStyledItemDelegate(parent) {}

int AAPLImageAndTextCell::imageSliceWidth() const
{
    // Counted in device-independent units, so a 32-pixel image at ratio 2 takes 16 + 3 = 19. The
    // gap stays even with no image.
    return (myImage_.isNull() ? 0 : int(myImage_.deviceIndependentSize().width())) + kImageGap;
}

QRect AAPLImageAndTextCell::titleRectForBounds(const QRect &bounds) const
{
    const int slice = imageSliceWidth();
    // With a slice of 19, a cell at x 0 has its title at 21; a height of 20 leaves 16.
    return QRect(bounds.x() + slice + kTextInset, bounds.y() + kTextInset, bounds.width() - slice,
                 bounds.height() - 2 * kTextInset);
}

void AAPLImageAndTextCell::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, which would otherwise overwrite it with the model's font. The
    // metrics must follow the font, since text is measured with them.
    option->font = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    option->fontMetrics = QFontMetrics(option->font);
}

void AAPLImageAndTextCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (myImage_.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int imageWidth = int(myImage_.deviceIndependentSize().width());
    const QRect slice(option.rect.x(), option.rect.y(), imageWidth, option.rect.height());
    if (option.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(slice, option.backgroundBrush);
    {
        const PainterStateGuard guard(*painter);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setOpacity(1.0);
        painter->drawImage(QRectF(QPointF(slice.x(), slice.y() + kTextInset), myImage_.deviceIndependentSize()),
                           myImage_);
    }
    QStyleOptionViewItem rest(option);
    // QRect::right() is the last column inside, so an image covering 0 to 15 makes the rest start
    // at 16; the right edge stays put.
    rest.rect.setLeft(slice.right() + 1);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize AAPLImageAndTextCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(imageSliceWidth(), 0);
}

void AAPLImageAndTextCell::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(titleRectForBounds(option.rect));
}
