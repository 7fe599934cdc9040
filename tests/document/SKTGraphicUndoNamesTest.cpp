/*
 * Checks which name an undo step takes from the property changed inside an UndoGroup. One document
 * and one rectangle serve all three groups, so steps pile up on the same stack until the undos at
 * the end.
 */
#include "document/SKTDocument.h"

#include "model/kinds/SKTRectangle.h"

#include <gtest/gtest.h>

namespace {

// The page document names undo steps after the elements' own undo keys.
TEST(ElementUndoNames, AnElementsUndoKeysNameTheStepAndOtherKeysRecordNothing)
{
    SKTDocument doc;
    auto graphic = std::make_shared<SKTRectangle>();
    doc.insertGraphic(graphic, 0);
    // Empties the stack so that canUndo below speaks only for the two setters.
    doc.undoManager().removeAllActions();

    {
        UndoGroup group(doc.undoManager());
        graphic->setOpacity(0.5);
        graphic->setLink(QStringLiteral("x"));
    }
    EXPECT_FALSE(doc.undoManager().canUndo()) << "opacity and link are not undoable in the base";

    {
        UndoGroup group(doc.undoManager());
        graphic->setColor(Qt::red);
    }
    EXPECT_EQ(doc.undoManager().undoActionName(), QStringLiteral("Change of Multiple Graphic Properties"));

    {
        UndoGroup group(doc.undoManager());
        graphic->setValueForKey(QStringLiteral("width"), 80);
    }
    EXPECT_EQ(doc.undoManager().undoActionName(), QStringLiteral("Change of Bounds"));
    // Steps come off newest first: the bounds, then the colour.
    doc.undoManager().undo();
    EXPECT_EQ(graphic->width(), 0);
    doc.undoManager().undo();
    EXPECT_FALSE(graphic->isDrawingFill());
    EXPECT_EQ(graphic->fillColor(), QColor(Qt::transparent));
}

} // namespace
