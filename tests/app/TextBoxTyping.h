#pragma once

#include "canvas/SKTGraphicView.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTText.h"

#include "support/TestWait.h"

#include <QTest>

// Types the text at the end of the text box, as the user does: a double
// click opens the box's editor, the keys go in one by one (letters outside
// ASCII too), a click beside the box closes it. False when the editor did
// not open or close.
inline bool typeAtTheEndOf(SKTWindowController *window, SKTText *box, const QString &typed)
{
    SKTGraphicView *canvas = window->_graphicView();
    canvas->repaint();
    const double scale = canvas->viewScale();
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, (box->bounds().center() * scale).toPoint());
    QWidget *editor = canvas->editingView();
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    for (const QChar character : typed)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(character), Qt::NoModifier);
    const QPointF beside = box->bounds().bottomRight() + QPointF(40, 40);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, (beside * scale).toPoint());
    return TestWait::until([canvas] { return canvas->editingView() == nullptr; });
}
