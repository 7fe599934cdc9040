#pragma once

#include "model/SKTGraphic.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <memory>

// An element that fills its bounds with its fill colour, and offers an
// in-place editor when given one to offer.
class FilledBox : public SKTGraphic {
public:
    FilledBox(const QRectF &bounds, const QColor &fill)
    {
        setBounds(bounds);
        setFillColor(fill);
    }

    void drawContentsInView(QPainter &painter, const DrawingView *, bool isBeingEdited) override
    {
        drawnAsEdited = isBeingEdited;
        painter.fillRect(bounds(), fillColor());
    }

    QObject *newEditingViewWithSuperviewBounds(const QRectF &) override
    {
        if (!offersEditor)
            return nullptr;
        auto *editor = new QWidget;
        editor->setGeometry(bounds().toRect());
        return editor;
    }
    void finalizeEditingView(QObject *editingView) override { finalizedEditor = editingView; }

    bool offersEditor = false;
    bool drawnAsEdited = false;
    QObject *finalizedEditor = nullptr;
};

inline std::shared_ptr<SKTGraphic> filledBox(const QRectF &bounds, const QColor &fill)
{
    return std::make_shared<FilledBox>(bounds, fill);
}

// Collects the regions of the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget *widget) : widget_(widget) { widget->installEventFilter(this); }

    // Lets pending paints happen, then forgets them.
    void settle()
    {
        QTest::qWait(30);
        painted_ = QRegion();
    }
    // The region of the next paint; empty when none comes within the time.
    QRegion nextPaint(int timeoutMs = 2000)
    {
        painted_ = QRegion();
        return QTest::qWaitFor([this] { return !painted_.isEmpty(); }, timeoutMs) ? painted_ : QRegion();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint && painted_.isEmpty())
            painted_ = static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QWidget *widget_;
    QRegion painted_;
};
