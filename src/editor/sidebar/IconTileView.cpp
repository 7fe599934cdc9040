/*
 * Lays out, labels and paints one row made of an icon and a text. setupSubViews reads the icon
 * view, the label string and the row's size at the moment it is called, so they must be set before
 * it, and a later change of size or text takes another call to show. paintEvent draws the
 * highlight alone; the child labels draw themselves on top of it.
 */
#include "IconTileView.h"

#include "model/datacentre/DataCentre.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QLatin1String kTitleFont{"HelveticaNeue-Bold"};
constexpr QLatin1String kDescriptionFont{"HelveticaNeue"};
constexpr int kTitleSize = 12;
constexpr int kDescriptionSize = 10;
constexpr QLatin1String kTitleColor{"#000000"};
// The platform's dark grey: one third white.
constexpr QLatin1String kDescriptionColor{"#555555"};

void letMouseThrough(QWidget *view) { view->setAttribute(Qt::WA_TransparentForMouseEvents); }

} // namespace

IconTileView::IconTileView(QWidget *parent) : QWidget(parent) {}

void IconTileView::setIconImageView(QLabel *view)
{
    // The row owns the view, so a replaced one is deleted here, but setting the same view again
    // must not delete it.
    if (iconImageView_ && iconImageView_ != view)
        delete iconImageView_;
    iconImageView_ = view;
}

void IconTileView::setupSubViews()
{
    int iconWidth = 0;
    if (iconImageView_) {
        iconImageView_->setParent(this);
        iconImageView_->setGeometry(IconFrame);
        iconImageView_->setScaledContents(true);
        letMouseThrough(iconImageView_);
        // setParent hides a widget, so the icon has to be shown again.
        iconImageView_->show();
        iconWidth = iconImageView_->width();
    }

    // A repeated call replaces the label instead of stacking a second one over it; on the first
    // call the pointer is null and delete does nothing.
    delete iconLabel_;
    iconLabel_ = new QLabel(this);
    // A row 240 wide with the 30 wide icon gets a label of 240 - 30 - 30 = 180.
    iconLabel_->setGeometry(LabelX, LabelY, width() - iconWidth - LabelRightMargin, labelHeight());
    iconLabel_->setTextFormat(Qt::RichText);
    iconLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    iconLabel_->setWordWrap(true);
    iconLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    iconLabel_->setAttribute(Qt::WA_TranslucentBackground);
    iconLabel_->setText(iconLabelString_);
    letMouseThrough(iconLabel_);
    iconLabel_->show();
}

QString IconTileView::labelString(const QString &title, const QString &description)
{
    // Sizes are in the points of the frames, which are pixels here. The
    // texts are joined, not substituted, so a "%" in them stays as it is.
    const auto span = [](QLatin1String family, bool bold, int size, QLatin1String color, const QString &text) {
        // Escaping keeps markup characters in a title or description visible as typed; unescaped,
        // the rich text label would read them as formatting.
        return QStringLiteral("<span style=\"font-family:'") + family + QStringLiteral("';")
               + (bold ? QStringLiteral(" font-weight:bold;") : QString()) + QStringLiteral(" font-size:")
               + QString::number(size) + QStringLiteral("px; color:") + color + QStringLiteral("\">")
               + text.toHtmlEscaped() + QStringLiteral("</span>");
    };
    return span(kTitleFont, true, kTitleSize, kTitleColor, title) + u' '
           + span(kDescriptionFont, false, kDescriptionSize, kDescriptionColor, description) + u' ';
}

void IconTileView::paintEvent(QPaintEvent *event)
{
    if (!showsHighlight())
        return;
    QPainter painter(this);
    // Fills just the area being repainted. setHighlightFlag only stores the flag, so a change
    // becomes visible with the next paint.
    painter.fillRect(event->rect(), DataCentre::colorWithHexString(HighlightHex));
}
