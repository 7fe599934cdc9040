#pragma once

#include <QRectF>
#include <QScrollArea>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class RulerView;
class SKTGraphicView;

// The scroll view that holds the canvas: a zoom pop-up at the left end of the
// horizontal scroll bar, the canvas drawn scaled by the chosen factor, the
// "=" and "-" keys stepping through the zoom labels, a click on the area
// around the canvas ending editing and emptying the selection, and rulers
// above and beside the canvas that follow its scrolling and zoom.
class SKTZoomingScrollView : public QScrollArea {
    Q_OBJECT

public:
    // "125%" gives 1.25, in single precision.
    static float factorForLabel(const QString &label);

    explicit SKTZoomingScrollView(QWidget *parent = nullptr);

    // Takes the canvas in (owned by the scroll view) and scales it by the
    // current factor.
    void setGraphicView(SKTGraphicView *view);
    SKTGraphicView *graphicView() const;

    double factor() const { return _factor; }
    // Applies a factor: the window's zoom and the canvas scale (with the
    // canvas's handles) follow. Factors of 0 or less are refused.
    void setFactor(double factor);
    // Applies the factor and selects the pop-up item titled label.
    void updateScale(const QString &label, float factor);

    // The zoom pop-up, one item per label of gZoomFactorList, made on first
    // use.
    QComboBox *factorPopUpButton();
    // The zoom keys: "=" applies the next label, "-" the previous one.
    // Answers whether a step was made.
    bool performKeyEquivalent(const QKeyEvent &event);

    // The part of the canvas in view, in canvas coordinates: the viewport's
    // size divided by the factor.
    QRectF documentVisibleRect() const;

    // The rulers, made on first use; on screen while rulersVisible().
    RulerView *horizontalRulerView();
    RulerView *verticalRulerView();
    bool rulersVisible() const { return _rulersVisible; }
    void setRulersVisible(bool visible);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void selectItemForFactor(double factor);
    // Places the rulers along the viewport and tells them where the page
    // starts and its scale.
    void tileRulers();
    void updateRulerOrigins();

    QComboBox *_factorPopUpButton = nullptr;
    double _factor = 1.0;
    RulerView *_horizontalRuler = nullptr;
    RulerView *_verticalRuler = nullptr;
    QWidget *_rulerCorner = nullptr;
    bool _rulersVisible = false;
};
