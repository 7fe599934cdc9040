#include "LayerListView.h"

#include "ActionBinding.h"
#include "FormatIconView.h"

#include "editor/controls/InspectorArtwork.h"
#include "editor/sidebar/IconTileView.h"
#include "model/datacentre/DataCentre.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PainterStateGuard.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QLatin1String kTitleFont{"HelveticaNeue-Bold"};
constexpr QLatin1String kDetailFont{"HelveticaNeue"};
constexpr int kTitleSize = 12;
constexpr int kDetailSize = 10;
// The platform's light grey: two thirds white.
constexpr QColor kDetailColor{0xAA, 0xAA, 0xAA};

QFont labelFont(QLatin1String family, int pixelSize, bool bold)
{
    QFont font{QString(family)};
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

LayerListView::LayerListView(QList<LayerRow> rows, int width, QWidget *documentView)
    : QWidget(documentView), rows_(std::move(rows))
{
    setGeometry(0, RowsTop, width, RowHeight * int(rows_.size()));
}

QRect LayerListView::rowFrame(int index) const { return {0, RowsTop + RowHeight * index, width(), RowHeight}; }

void LayerListView::clearHighlight()
{
    if (highlightedRow_ < 0)
        return;
    update(0, RowHeight * highlightedRow_, width(), RowHeight);
    highlightedRow_ = -1;
}

const LayerRow *LayerListView::clickedRow() const
{
    return clickedRow_ >= 0 && clickedRow_ < rows_.size() ? &rows_[clickedRow_] : nullptr;
}

void LayerListView::mousePressEvent(QMouseEvent *event)
{
    const int index = event->position().toPoint().y() / RowHeight;
    if (event->button() != Qt::LeftButton || index < 0 || index >= rows_.size())
        return;
    NotificationCenter::defaultCenter().post(NotificationNames::clearLayerListingIcons, this);
    highlightedRow_ = index;
    clickedRow_ = index;
    update(0, RowHeight * index, width(), RowHeight);
    ActionBinding::current().sendAction(FormatIconView::SelectAction, this);
}

void LayerListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int first = qMax(0, event->rect().top() / RowHeight);
    const int last = qMin(int(rows_.size()) - 1, event->rect().bottom() / RowHeight);
    for (int index = first; index <= last; ++index)
        paintRow(painter, index);
}

void LayerListView::paintRow(QPainter &painter, int index)
{
    const LayerRow &row = rows_[index];
    const QRect frame(0, RowHeight * index, width(), RowHeight);
    if (index == highlightedRow_)
        painter.fillRect(frame, DataCentre::colorWithHexString(IconTileView::HighlightHex));
    painter.drawPixmap(IconFrame.translated(frame.topLeft()), icon(row.iconName));

    const QRect label(frame.left() + LabelX, frame.top() + LabelY, frame.width() - LabelX - LabelRightMargin,
                      LabelHeight);
    const PainterStateGuard guard(painter);
    painter.setClipRect(label);
    const QFont title = labelFont(kTitleFont, kTitleSize, true);
    const QFont detail = labelFont(kDetailFont, kDetailSize, false);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics detailMetrics(detail);
    const int firstBaseline = label.top() + qMax(titleMetrics.ascent(), detailMetrics.ascent());
    const int secondBaseline = firstBaseline + qMax(titleMetrics.descent(), detailMetrics.descent())
                               + detailMetrics.ascent();
    const QString titleText = row.kindName + u' ';
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(label.left(), firstBaseline, titleText);
    const QStringList lines = row.layerText.split(u'\n');
    painter.setFont(detail);
    painter.setPen(kDetailColor);
    painter.drawText(label.left() + titleMetrics.horizontalAdvance(titleText), firstBaseline, lines.value(0));
    painter.drawText(label.left(), secondBaseline,
                     detailMetrics.elidedText(lines.value(1), Qt::ElideRight, label.width()));
}

const QPixmap &LayerListView::icon(const QString &name)
{
    auto found = icons_.find(name);
    if (found == icons_.end()) {
        QPixmap image = InspectorArtwork::namedImage(name);
        if (!image.isNull())
            image = image.scaled(IconFrame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        found = icons_.insert(name, image);
    }
    return *found;
}
