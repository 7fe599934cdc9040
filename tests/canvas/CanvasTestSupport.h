#pragma once

#include "model/core/SKTGraphic.h"

#include <QCoreApplication>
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

// Collects the regions of the paint events a widget receives. A repaint a
// change asks for is posted at once and painted when posted events are
// delivered, so flushing them shows every paint the change caused, and
// nothing painted after a flush means nothing was asked for.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget *widget) : widget_(widget) { widget->installEventFilter(this); }

    // Lets pending paints happen, then forgets them.
    void settle()
    {
        flush();
        painted_ = QRegion();
    }
    // Everything painted for what happened since the last call.
    QRegion nextPaint()
    {
        flush();
        const QRegion painted = painted_;
        painted_ = QRegion();
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    static void flush()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QWidget *widget_;
    QRegion painted_;
};
