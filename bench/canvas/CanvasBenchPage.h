#pragma once

#include "../BenchPhoto.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

// The canvas is a widget: the application object comes first. It is kept to
// the process's end, never destroyed: the pointing device the first mouse
// event registers goes with Qt's own globals, before a static application
// would, and the application's destructor would then crash the exit.
struct Application {
    Application()
    {
        static int argc = 1;
        static char name[] = "bench_canvas";
        static char *argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static const QApplication *app = new QApplication(argc, argv);
        Q_UNUSED(app);
    }
};

// Writes `count` copies of one camera's JPEG photo of the given size into
// the folder ("photo0.jpg", "photo1.jpg", ...) and answers their paths.
inline QStringList writePhotoCopies(const QString &folder, QSize size, int count)
{
    const QString first = QDir(folder).filePath(QStringLiteral("photo0.jpg"));
    QFile file(first);
    const QByteArray &photo = BenchPhoto::jpeg(size);
    if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size())
        return {};
    file.close();
    QStringList paths{first};
    for (int i = 1; i < count; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i));
        QFile::copy(first, paths.last());
    }
    return paths;
}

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

// Fills a side-bar window's page with that many mixed elements, spread
// over a tall page, without undo steps.
inline void addSideBarPageElements(SKTDocument &document, int count)
{
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i) {
        graphics.push_back(element(i, QRectF((i * 37) % 1200, (i * 53) % 3000, 150, 90)));
        indexes << i;
    }
    document.undoManager().disableUndoRegistration();
    document.insertGraphics(graphics, indexes);
    document.undoManager().enableUndoRegistration();
}

// The side of a page over which that many elements lie as densely as 1,000
// lie on the square above: ten times its area for 10,000.
inline double spreadPageSide(int count) { return pageSide * std::sqrt(std::max(count, 1000) / 1000.0); }

// The top left of the i-th element scattered over a square page of that
// side, far enough from its edges for the element's size.
inline QPointF scatteredCorner(int i, double side = pageSide)
{
    return QPointF((i * 7919) % int(side - 160), (i * 104729) % int(side - 80));
}

struct CanvasPage {
    // The elements lie on a square of the given side from the top left.
    explicit CanvasPage(int count, double side = pageSide)
    {
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(scatteredCorner(i, side), QSizeF(40 + i % 120, 20 + i % 60));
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
        canvas.setFrameSize(QSizeF(side, side));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }

    Application application;
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
};

// The keys of a side x side table of default cells 60 x 30 in the bounds,
// spacing 5.
inline TableKeys squareTableKeys(int side, const QRectF &bounds)
{
    TableKeys keys;
    keys.columns = side;
    keys.rows = side;
    keys.padding = 5;
    keys.bounds = bounds;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            myTextViewPointer cell = TableCells::createNewTableCell();
            TableCells::setSpot(*cell, row, column);
            cell->setWidth(60);
            cell->setHeight(30);
            keys.cells.append(cell);
        }
    }
    return keys;
}
