/*
 * Stands in for the drop factories when the code that calls them is under test: the overrides that
 * would add something append one RecordedCall to a shared list, in the order the calls arrive, and
 * make nothing. A test runs the code, then compares the factory names for the order and the single
 * records for their arguments. What the caller gets back comes from public members that the test
 * can set first. Asking for the section engine or the next group number leaves no record.
 */
#pragma once

#include "FactoryCanvasFake.h"

#include "canvas/factories/DropFactories.h"
#include "canvas/factories/LineArguments.h"
#include "canvas/factories/TextBoxArguments.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One call of a drop factory with what it was given.
struct RecordedCall {
    // The overrides fill only the members their call has, and the initialisers here leave the rest
    // empty or zero. Designated initialisers must follow the order of declaration, so moving a
    // member stops the overrides that name several from compiling.
    QString factory = {};
    QPointF point = {};
    TextBoxArguments textBox = {};
    LineArguments line = {};
    // A snippet's code, a zoom bubble's shape or a line's palette code.
    QString text = {};
    // Filled for snippets only; a text box carries its frame inside textBox.
    QRectF frame = {};
    // A corner radius, a count of columns.
    int number = 0;
    // Set from zoomBubbleFlag alone, so it stays 0 for the other factories.
    int flag = 0;
    // Column widths or picture paths.
    QStringList list = {};
};

// Drop factories that record every call and make nothing, unless a test
// gives addSection something to do. Group numbers count up from 7.
class RecordingDropFactories : public DropFactories {
public:
    // Grows for the whole life of the object, since nothing here empties it.
    QList<RecordedCall> calls;
    SectionsFake sectionsFake;
    int nextGroupNumber = 7;
    // The answer of grabOverLappingSectionCell, whatever point is asked; empty until a test sets
    // it.
    std::optional<QRectF> sectionCell;
    // Runs after addSection has been recorded, so calls it makes to these factories stand behind
    // that record.
    std::function<void(const QPointF &)> whenSectionAdded;

    QStringList factoryNames() const
    {
        QStringList names;
        for (const RecordedCall &call : calls)
            names << call.factory;
        return names;
    }

    SectionEngine &sections() override { return sectionsFake; }
    // Hands out the number and then counts on: the first caller gets 7, the next 8.
    int findNextGroupNumber() override { return nextGroupNumber++; }

    void addTextBox(const TextBoxArguments &arguments) override
    {
        // The frame's corner is repeated as the point, so a test can compare positions alike for
        // text boxes, snippets and point factories.
        calls << RecordedCall{.factory = "addTextBox", .point = arguments.frame.topLeft(), .textBox = arguments};
    }
    void addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                   int zoomBubbleFlag) override
    {
        calls << RecordedCall{.factory = "addZoomBubbleTextbox_drag", .point = point, .text = bubbleShape,
                              .number = cornerRadius, .flag = zoomBubbleFlag};
    }
    void addTrueLine(const LineArguments &arguments) override
    {
        calls << RecordedCall{.factory = "addTrueLine", .point = arguments.begin, .line = arguments};
    }
    void addPaletteLine(const QString &code, const QPointF &point) override
    {
        calls << RecordedCall{.factory = "addPaletteLine", .point = point, .text = code};
    }
    void addSnippet_drag(const QString &code, const QRectF &frame) override
    {
        calls << RecordedCall{.factory = "addSnippet_drag", .point = frame.topLeft(), .text = code, .frame = frame};
    }
    void alertMoreBuyButtonStyles() override { calls << RecordedCall{.factory = "alertMoreBuyButtonStyles"}; }
    void addAtPoint(PointFactory factory, const QPointF &point) override
    {
        // The record takes the name given for the enum value, so a test sees which factory was
        // meant and never "addAtPoint".
        calls << RecordedCall{.factory = name(factory), .point = point};
    }
    void addSection(const QStringList &widths, int count, const QPointF &point) override
    {
        calls << RecordedCall{.factory = "addSection", .point = point, .number = count, .list = widths};
        // Calling an empty std::function throws, and this one is empty unless a test fills it.
        if (whenSectionAdded)
            whenSectionAdded(point);
    }
    void addSectionTemplate(int columnCount, const QPointF &point) override
    {
        calls << RecordedCall{.factory = "addSectionTemplate", .point = point, .number = columnCount};
    }
    void addTable_Responsive(const QStringList &widths, int count, const QPointF &point) override
    {
        calls << RecordedCall{.factory = "addTable_Responsive", .point = point, .number = count, .list = widths};
    }
    std::optional<QRectF> grabOverLappingSectionCell(const QPointF &point) override
    {
        calls << RecordedCall{.factory = "grabOverLappingSectionCell", .point = point};
        return sectionCell;
    }
    void newBackground() override { calls << RecordedCall{.factory = "newBackground"}; }
    void addSectionBackgroundImage() override { calls << RecordedCall{.factory = "addSectionBackgroundImage"}; }
    void launchVideoBackgroundWindowController() override
    {
        calls << RecordedCall{.factory = "launchVideoBackgroundWindowController"};
    }
    PictureFailures proceedsToAddGalleryImages(const QStringList &paths) override
    {
        calls << RecordedCall{.factory = "proceedsToAddGalleryImages", .list = paths};
        // The paths are recorded but never opened, so a test can pass names of files that do not
        // exist.
        return {};
    }
    PictureFailures proceedsToAddGalleryImagesToTable(const QStringList &paths) override
    {
        calls << RecordedCall{.factory = "proceedsToAddGalleryImagesToTable", .list = paths};
        return {};
    }
    PictureFailures proceedsToAddSlideshowImage(const QStringList &paths) override
    {
        calls << RecordedCall{.factory = "proceedsToAddSlideshowImage", .list = paths};
        return {};
    }
};
