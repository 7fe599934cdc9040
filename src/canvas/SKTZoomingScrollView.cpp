/*
 * Keeps one zoom factor and passes it on to the canvas, the pop-up and the rulers. The pop-up, the
 * zoom keys and outside callers all end in setFactor(), which stores the factor, selects the
 * matching item, scales the canvas and refreshes the rulers. Scrolling, resizing and canvas moves
 * reach the rulers through updateRulerOrigins(), which reads the canvas position afresh each time.
 * The pop-up and rulers are created on demand, so the code that updates them tests for null or
 * runs only once they exist.
 */
#include "SKTZoomingScrollView.h"

#include "GraphicViewWindowServices.h"
#include "RulerView.h"
#include "SKTGraphicView.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/core/WindowControllerServices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <cmath>

namespace {

const char *const localizationTable = "SKTZoomingScrollView";

} // namespace

// Only whole percentages parse: text that toInt() can't read gives 0, which setFactor() refuses.
float SKTZoomingScrollView::factorForLabel(const QString &label)
{
    QString number = label;
    number.remove(QLatin1Char('%'));
    return float(number.toInt() / 100.0);
}

SKTZoomingScrollView::SKTZoomingScrollView(QWidget *parent) : QScrollArea(parent)
{
    // The zoom pop-up lives beside the horizontal scroll bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The canvas keeps its own size instead of being stretched to the viewport.
    setWidgetResizable(false);
    addScrollBarWidget(factorPopUpButton(), Qt::AlignLeft);
}

void SKTZoomingScrollView::setGraphicView(SKTGraphicView *view)
{
    setWidget(view);
    // The view must not be null. It takes on the factor already chosen, which may have been set
    // before there was a canvas.
    view->setViewScale(_factor);
    updateRulerOrigins();
}

SKTGraphicView *SKTZoomingScrollView::graphicView() const { return qobject_cast<SKTGraphicView *>(widget()); }

QComboBox *SKTZoomingScrollView::factorPopUpButton()
{
    if (_factorPopUpButton)
        return _factorPopUpButton;
    _factorPopUpButton = new QComboBox(this);
    _factorPopUpButton->setFrame(false);
    QFont small = _factorPopUpButton->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    _factorPopUpButton->setFont(small);
    _factorPopUpButton->setFocusPolicy(Qt::NoFocus);
    // Items follow the order of gZoomFactorList, and performKeyEquivalent() relies on that to use
    // a pop-up index as a list index. The title is translated, while the factor travels as item
    // data, so choosing an item never parses translated text.
    for (const QString &label : std::as_const(gZoomFactorList))
        _factorPopUpButton->addItem(QCoreApplication::translate(localizationTable, label.toUtf8().constData()),
                                    double(factorForLabel(label)));
    _factorPopUpButton->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _factorPopUpButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    selectItemForFactor(_factor);
    // activated comes only from the user's choice, so setCurrentIndex() in selectItemForFactor()
    // doesn't call back into setFactor().
    connect(_factorPopUpButton, &QComboBox::activated, this,
            [this](int index) { setFactor(_factorPopUpButton->itemData(index).toDouble()); });
    return _factorPopUpButton;
}

void SKTZoomingScrollView::setFactor(double factor)
{
    // Written as a negation so that NaN is refused as well. documentVisibleRect() divides by the
    // factor and counts on this.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    _factor = factor;
    selectItemForFactor(factor);
    if (SKTGraphicView *view = graphicView())
        view->setViewScale(factor);
    updateRulerOrigins();
}

void SKTZoomingScrollView::updateScale(const QString &label, float factor)
{
    setFactor(factor);
    // setFactor() has selected the first item of equal value; this selects by title, which decides
    // when two labels give the same number. A title that isn't found gives -1, leaving no item
    // selected.
    factorPopUpButton()->setCurrentIndex(factorPopUpButton()->findText(
        QCoreApplication::translate(localizationTable, label.toUtf8().constData())));
}

void SKTZoomingScrollView::selectItemForFactor(double factor)
{
    if (!_factorPopUpButton)
        return;
    // Stays -1 for a factor outside the list, so the pop-up shows no item rather than a wrong one.
    int index = -1;
    for (int i = 0; i < _factorPopUpButton->count() && index < 0; ++i)
        if (float(_factorPopUpButton->itemData(i).toDouble()) == float(factor))
            index = i;
    _factorPopUpButton->setCurrentIndex(index);
}

bool SKTZoomingScrollView::performKeyEquivalent(const QKeyEvent &event)
{
    // With no item selected the index is -1: "=" then goes to the first label and "-" does
    // nothing. At either end of the list step stays -1 and the key is left to the base class.
    const int i = factorPopUpButton()->currentIndex();
    int step = -1;
    if (event.key() == Qt::Key_Equal && i < gZoomFactorList.size() - 1)
        step = i + 1;
    else if (event.key() == Qt::Key_Minus && i >= 1)
        step = i - 1;
    if (step < 0)
        return false;
    const QString &label = gZoomFactorList.at(step);
    updateScale(label, factorForLabel(label));
    return true;
}

QRectF SKTZoomingScrollView::documentVisibleRect() const
{
    // Scrolling moves the canvas to negative positions, hence the sign. At factor 2, a canvas at
    // (-200, -100) in an 800 by 600 viewport gives origin (100, 50) and size 400 by 300.
    const QPointF origin = widget() ? QPointF(-widget()->pos()) : QPointF();
    return {origin / _factor, QSizeF(viewport()->size()) / _factor};
}

void SKTZoomingScrollView::keyPressEvent(QKeyEvent *event)
{
    if (performKeyEquivalent(*event))
        event->accept();
    else
        QScrollArea::keyPressEvent(event);
}

void SKTZoomingScrollView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!WindowControllerServices::current().hasEditorWindow())
        return;
    GraphicViewWindowServices &window = GraphicViewWindowServices::current();
    window.stopEditingInGraphicView();
    WindowControllerServices::current().deSelectAllObjects();
    window.graphicTouched();
}

RulerView *SKTZoomingScrollView::horizontalRulerView()
{
    if (!_horizontalRuler) {
        _horizontalRuler = new RulerView(RulerView::Orientation::Horizontal, this);
        _horizontalRuler->setVisible(_rulersVisible);
        // A ruler made late has missed earlier updates, so it gets the current scale and offset at
        // once.
        updateRulerOrigins();
    }
    return _horizontalRuler;
}

RulerView *SKTZoomingScrollView::verticalRulerView()
{
    if (!_verticalRuler) {
        _verticalRuler = new RulerView(RulerView::Orientation::Vertical, this);
        _verticalRuler->setVisible(_rulersVisible);
        updateRulerOrigins();
    }
    return _verticalRuler;
}

void SKTZoomingScrollView::setRulersVisible(bool visible)
{
    if (!_rulerCorner) {
        _rulerCorner = new QWidget(this);
        _rulerCorner->setAutoFillBackground(true);
        _rulerCorner->setBackgroundRole(QPalette::Button);
    }
    // Set before the rulers are fetched, since a ruler made in the loop below takes its first
    // visibility from it.
    _rulersVisible = visible;
    for (QWidget *part : {static_cast<QWidget *>(horizontalRulerView()), static_cast<QWidget *>(verticalRulerView()),
                          _rulerCorner})
        part->setVisible(visible);
    const int thickness = visible ? RulerView::Thickness : 0;
    // The margins free the strips the rulers lie in. All three parts must exist by now, because
    // the changed viewport can lead to tileRulers(), which uses them without a null test.
    setViewportMargins(thickness, thickness, 0, 0);
    tileRulers();
}

void SKTZoomingScrollView::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so tileRulers() measures the viewport as it is after the resize.
    QScrollArea::resizeEvent(event);
    tileRulers();
}

void SKTZoomingScrollView::scrollContentsBy(int dx, int dy)
{
    // The base class moves the canvas; reading its position earlier would leave the rulers one
    // step behind.
    QScrollArea::scrollContentsBy(dx, dy);
    updateRulerOrigins();
}

bool SKTZoomingScrollView::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = QScrollArea::eventFilter(watched, event);
    // Catches canvas moves and size changes that don't come from scrolling, such as a new scale
    // altering its size.
    if (watched == widget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        updateRulerOrigins();
    return handled;
}

void SKTZoomingScrollView::tileRulers()
{
    // Also protects the pointers below, which may still be null until rulers are first shown.
    if (!_rulersVisible)
        return;
    const QRect port = viewport()->geometry();
    const int thickness = RulerView::Thickness;
    _horizontalRuler->setGeometry(port.left(), port.top() - thickness, port.width(), thickness);
    _verticalRuler->setGeometry(port.left() - thickness, port.top(), thickness, port.height());
    _rulerCorner->setGeometry(port.left() - thickness, port.top() - thickness, thickness, thickness);
    updateRulerOrigins();
}

void SKTZoomingScrollView::updateRulerOrigins()
{
    // The canvas position is the ruler offset in viewport pixels, not divided by the factor:
    // scrolled 200 to the right, it is -200. Without a canvas it is 0.
    const QPoint origin = widget() ? widget()->pos() : QPoint();
    if (_horizontalRuler) {
        _horizontalRuler->setScale(_factor);
        _horizontalRuler->setOriginOffset(origin.x());
    }
    if (_verticalRuler) {
        _verticalRuler->setScale(_factor);
        _verticalRuler->setOriginOffset(origin.y());
    }
}
