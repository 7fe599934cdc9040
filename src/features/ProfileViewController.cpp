/*
 * Shows three centred lines in a fixed popover layout, each in the largest font that fits its
 * label. Setting the texts triggers the fitting, which measures one size after another against the
 * label's rectangle.
 */
#include "ProfileViewController.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

namespace {

// The labels' frames in the 200 x 200 popover view, top to bottom.
constexpr QRect kLabelFrames[] = {{10, 30, 180, 50}, {10, 85, 180, 50}, {10, 140, 180, 40}};
// Ends at y 26, above the first label, which starts at 30.
constexpr QRect kCloseFrame{170, 4, 26, 22};

QLabel *label(QWidget *parent, const QRect &frame)
{
    auto *made = new QLabel(parent);
    made->setGeometry(frame);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

} // namespace

ProfileViewController::ProfileViewController(QWidget *parent)
    : QWidget(parent),
      labelTextField_(label(this, kLabelFrames[0])),
      labelTextField2_(label(this, kLabelFrames[1])),
      labelTextField3_(label(this, kLabelFrames[2])),
      closeButton_(new QPushButton(QStringLiteral("×"), this))
{
    setObjectName(QStringLiteral("ProfileViewController"));
    closeButton_->setGeometry(kCloseFrame);
    closeButton_->setToolTip(QCoreApplication::translate("ProfileViewController", "Close"));
}

void ProfileViewController::setTexts(const QString &first, const QString &second, const QString &third)
{
    labelTextField_->setText(first);
    labelTextField2_->setText(second);
    labelTextField3_->setText(third);
    // The sizes depend on the texts, so fitting comes after all three are set.
    adjustFontSize();
}

void ProfileViewController::adjustFontSize()
{
    for (QLabel *field : {labelTextField_, labelTextField2_, labelTextField3_}) {
        const QString fontName = QString::fromLatin1(FontName);
        QFont font(fontName);
        // The constructor gave the labels fixed frames, so their rectangles are right even before
        // the widget is shown.
        font.setPointSize(calcFontSizeToFitRect(field->text(), fontName, QRectF(field->rect())));
        field->setFont(font);
    }
}

int ProfileViewController::calcFontSizeToFitRect(const QString &text, const QString &fontName, const QRectF &rect)
{
    int size = SmallestSize;
    for (; size <= LargestSize; ++size) {
        QFont font(fontName);
        font.setPointSize(size);
        // Measured as one line: a line break in the text counts as a space.
        const QSizeF needed = QFontMetricsF(font).size(Qt::TextSingleLine, text);
        if (needed.width() > rect.width() || needed.height() > rect.height())
            break;
    }
    // The loop stops one past the last size that fitted: if 13 is the first that is too large, the
    // answer is 12. If all fit, it ends at 300 and gives 299.
    return size - 1;
}
