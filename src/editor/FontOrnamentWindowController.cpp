/*
 * Builds a reduced sheet of toggle buttons, one for each row and column, beside an instruction
 * text, with Cancel and print buttons below. Each spot keeps its row and column as dynamic
 * properties and its selection as its title: clicks swap the title in markLabelAsSelected, and
 * selectedSpots reads titles and properties back. Title comparison and title writing must
 * therefore keep using the same SelectedTitle.
 */
#include "FontOrnamentWindowController.h"

#include "editor/inspector/FlippedNSView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kInstruction[] = QT_TRANSLATE_NOOP(
    "FontOrnamentWindowController",
    "Please choose one or multiple available spots, choose \"Print Preview\" when ready to proceed");
constexpr QRect kInstructionFrame(420, 30, 180, 250);

} // namespace

FontOrnamentWindowController::FontOrnamentWindowController(const PrintSheetValues &values, int divisor,
                                                           QWidget *window)
    : QDialog(window), mainView_(new FlippedNSView(QRect(), this)), cancelButton_(new QPushButton(tr("Cancel"), this)),
      printButton_(new QPushButton(tr("Print Preview"), this))
{
    setWindowModality(Qt::WindowModal);
    // A divisor of 0 or less counts as 1, which keeps the divisions below defined; as a qreal it
    // also keeps fractions.
    const qreal d = std::max(divisor, 1);
    const qreal ppi = values.pixelsPerInch;
    const qreal w = values.labelWidthInch * ppi;
    const qreal h = values.labelHeightInch * ppi;
    const qreal gx = values.columnSpacingInch * ppi;
    const qreal gy = values.rowSpacingInch * ppi;
    auto *preview = new FlippedNSView(
        QRect(0, 0, qRound(values.contentWidth / d), qRound(values.contentHeight / d)), mainView_);
    for (int row = 0; row < values.rowsPerSheet; ++row)
        for (int column = 0; column < values.columnsPerSheet; ++column) {
            auto *spot = new QPushButton(spotTitle(row, column), preview);
            // Slot plus gap is one step: with w 200, gx 20 and d 2, column 1 starts at 100 + 10 =
            // 110 and is 100 wide.
            spot->setGeometry(QRectF(column * w / d + column * gx / d, row * h / d + row * gy / d, w / d, h / d)
                                  .toRect());
            spot->setProperty(RowProperty, row);
            spot->setProperty(ColumnProperty, column);
            // The spot's index in buttonArray_: with 3 columns, row 1 and column 2 give 5.
            spot->setProperty("tag", row * values.columnsPerSheet + column);
            connect(spot, &QPushButton::clicked, spot, [spot] { markLabelAsSelected(spot); });
            buttonArray_ << spot;
        }
    auto *instruction = new QLabel(tr(kInstruction), mainView_);
    // Beside a preview wider than the text's usual place.
    instruction->setGeometry(kInstructionFrame.translated(std::max(0, preview->width() + 20 - kInstructionFrame.left()), 0));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = instruction->font();
    font.setPointSize(12);
    instruction->setFont(font);
    instruction->setStyleSheet(QStringLiteral("color: #555555"));
    // The preview starts at 0,0, so the union's size reaches both far edges: a 300 x 400 preview
    // and the text ending at 600 x 280 give 600 x 400.
    mainView_->setFixedSize(preview->geometry().united(instruction->geometry()).size());

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(mainView_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(printButton_);
    layout->addLayout(buttons);
    connect(cancelButton_, &QPushButton::clicked, this, &FontOrnamentWindowController::endSheet);
}

QString FontOrnamentWindowController::spotTitle(int row, int column)
{
    return QStringLiteral("%1 x %2").arg(row + 1).arg(column + 1);
}

void FontOrnamentWindowController::markLabelAsSelected(QPushButton *spot)
{
    const bool selected = spot->text() == SelectedTitle;
    spot->setText(selected ? spotTitle(spot->property(RowProperty).toInt(), spot->property(ColumnProperty).toInt())
                           : SelectedTitle);
}

QList<QPoint> FontOrnamentWindowController::selectedSpots() const
{
    QList<QPoint> spots;
    // Buttons were appended row by row, which gives the result its order; "2 x 1" would be
    // returned as QPoint(0, 1).
    for (const QPushButton *spot : buttonArray_)
        if (spot->text() == SelectedTitle)
            spots << QPoint(spot->property(ColumnProperty).toInt(), spot->property(RowProperty).toInt());
    return spots;
}
