#pragma once

#include "CanvasTestSupport.h"
#include "CanvasWindowFake.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "platform/ManualScheduler.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

// A canvas bound to a page and a selection inside a fake editor window, with
// the clock in the test's hands, and the mouse and element helpers that
// interaction tests share. Elements are appended, so their indexes are the
// order they were added in; every element is selectable and in no group or
// section unless a test says otherwise, and adding one leaves no undo step.
class CanvasInteraction : public ::testing::Test {
protected:
    using IndexSet = SKTDocument::IndexSet;

    void SetUp() override
    {
        selection.setDocument(&document);
        canvas.setFrameSize(QSizeF(600, 400));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }
    void TearDown() override { resetEditionSettings(); }

    template <typename Graphic>
    Graphic *append(std::shared_ptr<Graphic> graphic, const QRectF &bounds, int groupNumber = SKTGraphic::NoMembership)
    {
        graphic->setBounds(bounds);
        graphic->setSelectable(true);
        graphic->setGroupNumber(groupNumber);
        graphic->setSectionNumber(SKTGraphic::NoMembership);
        place(graphic, document.graphicsCount());
        return graphic.get();
    }
    // Inserts as reading a page does: not undoable.
    void place(std::shared_ptr<SKTGraphic> graphic, int index)
    {
        document.undoManager().disableUndoRegistration();
        document.insertGraphic(std::move(graphic), index);
        document.undoManager().enableUndoRegistration();
    }
    FilledBox *box(const QRectF &bounds) { return append(std::make_shared<FilledBox>(bounds, Qt::blue), bounds); }
    SKTText *text(const QRectF &bounds, int groupNumber = SKTGraphic::NoMembership)
    {
        return append(std::make_shared<SKTText>(), bounds, groupNumber);
    }

    // Mouse events at page points (the canvas is at scale 1 unless a test
    // changes it).
    void mouse(QEvent::Type type, const QPointF &point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at = point * canvas.viewScale();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, canvas.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          modifiers);
        QCoreApplication::sendEvent(&canvas, &event);
    }
    void press(const QPointF &point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, point, modifiers);
    }
    void moveTo(const QPointF &point) { mouse(QEvent::MouseMove, point); }
    void release(const QPointF &point) { mouse(QEvent::MouseButtonRelease, point); }
    void click(const QPointF &point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(point, modifiers);
        release(point);
    }
    // What the window system sends for a double click: a click, then the
    // second press as a double click, then its release.
    void doubleClick(const QPointF &point)
    {
        click(point);
        mouse(QEvent::MouseButtonDblClick, point);
        release(point);
    }
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(from, modifiers);
        moveTo(to);
        release(to);
    }

    // Whether the element shows a handle: the white of its upper left handle
    // just inside its corner, on the page as the canvas draws it.
    bool showsHandle(const SKTGraphic *graphic)
    {
        QImage page(600, 400, QImage::Format_RGB32);
        QPainter painter(&page);
        canvas.drawRect(painter, {QRectF(0, 0, 600, 400)});
        return page.pixelColor((graphic->bounds().topLeft() + QPointF(2, 2)).toPoint()) == QColor(Qt::white);
    }

    IndexSet selected() const { return canvas.selectionIndexes(); }
    // Exactly these elements are selected.
    void select(const QList<SKTGraphic *> &graphics)
    {
        IndexSet indexes;
        for (const SKTGraphic *graphic : graphics)
            indexes << document.indexOfGraphic(graphic);
        std::sort(indexes.begin(), indexes.end());
        canvas.changeSelectionIndexes(indexes);
    }
    UndoManager &undo() { return document.undoManager(); }

    ManualScheduler scheduler;
    ScopedSeam<Scheduler> schedulerSeam{&scheduler};
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
    CanvasWindowFake window{canvas};
};
