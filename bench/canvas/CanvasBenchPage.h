#pragma once

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QApplication>

#include <memory>

// The canvas is a widget: the application object comes first.
struct Application {
    Application()
    {
        static int argc = 1;
        static char name[] = "bench_canvas";
        static char *argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
};

// The page's side: every element lies on this square, so a full paint of it
// draws them all.
constexpr double pageSide = 1500;

// A page of mixed elements on the canvas: filled text boxes with a line of
// text, rectangles and ovals; a few of them selected.
inline SKTDocument::GraphicPtr element(int i, const QRectF &bounds)
{
    switch (i % 3) {
    case 0:
        return SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(bounds)},
                                            {SKTText::TextStringKey, QStringLiteral("Item %1").arg(i)},
                                            {"fontSize", "14"},
                                            {"opacity", "1"},
                                            {"backgroundHexColorString", "F0E8D0"}});
    case 1:
        return std::make_shared<SKTRectangle>();
    default:
        return std::make_shared<SKTCircle>();
    }
}

struct CanvasPage {
    explicit CanvasPage(int count)
    {
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const double x = (i * 7919) % int(pageSide - 160);
            const double y = (i * 104729) % int(pageSide - 80);
            const QRectF bounds(x, y, 40 + i % 120, 20 + i % 60);
            SKTDocument::GraphicPtr g = element(i, bounds);
            g->setBounds(bounds);
            g->setDrawingFill(true);
            g->setFillColor(QColor::fromHsv((i * 37) % 360, 160, 230));
            g->setStrokeColor(Qt::darkGray);
            g->setStrokeWidth(1 + i % 3);
            g->setSelectable(true);
            g->setGroupNumber(SKTGraphic::NoMembership);
            graphics.push_back(g);
            indexes << i;
        }
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        selection.setSelectionIndexes({0, 1, 2});
        canvas.setFrameSize(QSizeF(pageSide, pageSide));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }

    Application application;
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
};
