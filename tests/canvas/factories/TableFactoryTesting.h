/*
 * Turns table cells into maps of named fields, so that tests can state an expected cell as a base
 * map plus its differences and get a message for each field that is off. cellFields reads a cell,
 * the golden functions and with() build the expectation, and expectCell compares the two. The
 * classes below stand in for the surroundings of a factory call: a canvas with a real section
 * engine, an editor window that serves requests from that canvas, and a recorder of log lines. The
 * last two install themselves on construction, so their scope decides how long they act.
 */
#pragma once

#include "FactoryCanvasFake.h"

#include "canvas/PageQueries.h"
#include "canvas/SectionLayoutEngine.h"
#include "canvas/factories/SectionFactory.h"

#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/Seam.h"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

// The fields of a cell that the table factories and the table refresh
// write, by name, as texts; an unset text reads "(unset)".
inline QVariantMap cellFields(const myTextView &cell)
{
    // Keeps a text that was never set apart from one set to nothing, which a plain empty string
    // would hide.
    const auto text = [](const std::optional<QString> &value) { return value ? *value : QStringLiteral("(unset)"); };
    // The inner view has a font and a border line of its own. They are read from there, so a
    // factory that sets only the outer cell's font is noticed.
    const MTextView &inner = cell.textView();
    // Related values are joined into one text, such as the four margin types in the order top,
    // bottom, left, right, so one comparison covers the group. An inner font without a name reads
    // "(unset)" whatever its size.
    return {
        {"text", cell.textStorage() ? cell.textStorage()->string() : QStringLiteral("(no storage)")},
        {"rowSpot", cell.rowSpot()},
        {"columnSpot", cell.columnSpot()},
        {"width", cell.width()},
        {"height", cell.height()},
        {"fixedWidthFlag", cell.fixedWidthFlag()},
        {"fixedHeightFlag", cell.fixedHeightFlag()},
        {"familyName", text(cell.familyName())},
        {"fontSize", cell.fontSize()},
        {"innerFont", inner.fontName() ? QStringLiteral("%1 %2").arg(*inner.fontName()).arg(inner.fontSize())
                                       : QStringLiteral("(unset)")},
        {"alphaValue", cell.alphaValue()},
        {"shadowFlag", cell.shadowFlag()},
        {"textColorString", cell.textColorString()},
        {"textHexColorString", text(cell.textHexColorString())},
        {"colorString", cell.colorString()},
        {"backgroundHexColorString", text(cell.backgroundHexColorString())},
        {"hoverColorString", text(cell.hoverColorString())},
        {"hoverTextColorString", text(cell.hoverTextColorString())},
        {"borderLine", text(inner.borderLine())},
        {"borderWidth", cell.borderWidth()},
        {"borderHexColorString", text(cell.borderHexColorString())},
        {"textAlignment", text(cell.textAlignment())},
        {"verticalAlignment", cell.verticalAlignment()},
        {"lineSpacing", cell.lineSpacing()},
        {"marginTypes", QStringList{text(cell.topMarginType()), text(cell.bottomMarginType()),
                                    text(cell.leftMarginType()), text(cell.rightMarginType())}
                            .join(' ')},
        {"paddingTypes", QStringList{text(cell.topPaddingType()), text(cell.bottomPaddingType()),
                                     text(cell.leftPaddingType()), text(cell.rightPaddingType())}
                             .join(' ')},
        {"textLineBreakType", text(cell.textLineBreakType())},
        {"linkType", text(cell.linkType())},
        {"link", text(cell.link())},
        {"linkOption", text(cell.linkOption())},
        {"formType", text(cell.formType())},
        {"formTag", cell.formTag()},
        {"formOptionTag", cell.formOptionTag()},
        {"formRequiredFlag", cell.formRequiredFlag()},
        {"sectionNumber", cell.sectionNumber()},
        {"spans", QStringLiteral("%1/%2/%3/%4")
                      .arg(cell.xsGridColumns())
                      .arg(cell.smallGridColumns())
                      .arg(cell.mediumGridColumns())
                      .arg(cell.largeGridColumns())},
        {"shifts", QStringLiteral("%1/%2/%3/%4 %5/%6/%7/%8")
                       .arg(cell.xsGridColumns_shift())
                       .arg(cell.smallGridColumns_shift())
                       .arg(cell.mediumGridColumns_shift())
                       .arg(cell.largeGridColumns_shift())
                       .arg(text(cell.xsGridColumns_shiftType()), text(cell.smallGridColumns_shiftType()),
                            text(cell.mediumGridColumns_shiftType()), text(cell.largeGridColumns_shiftType()))},
    };
}

// The fields of a record with nothing but the standard cell settings.
inline QVariantMap plainCellGolden()
{
    // Has to list the same keys as cellFields, or expectCell fails for every cell; a field added
    // there needs its value here. Numbers may be of any type, since they are compared as texts. An
    // empty formType means set but empty, unlike "(unset)".
    return {
        {"text", ""},
        {"rowSpot", 0},
        {"columnSpot", 0},
        {"width", 0},
        {"height", 0},
        {"fixedWidthFlag", 0},
        {"fixedHeightFlag", 0},
        {"familyName", "(unset)"},
        {"fontSize", 0},
        {"innerFont", "(unset)"},
        {"alphaValue", 1.0},
        {"shadowFlag", false},
        {"textColorString", ""},
        {"textHexColorString", "(unset)"},
        {"colorString", ""},
        {"backgroundHexColorString", "(unset)"},
        {"hoverColorString", "(unset)"},
        {"hoverTextColorString", "(unset)"},
        {"borderLine", "(unset)"},
        {"borderWidth", 0},
        {"borderHexColorString", "(unset)"},
        {"textAlignment", "(unset)"},
        {"verticalAlignment", 0},
        {"lineSpacing", 0.0f},
        {"marginTypes", "(unset) (unset) (unset) (unset)"},
        {"paddingTypes", "(unset) (unset) (unset) (unset)"},
        {"textLineBreakType", "(unset)"},
        {"linkType", "shape"},
        {"link", "(unset)"},
        {"linkOption", "(unset)"},
        {"formType", ""},
        {"formTag", 0},
        {"formOptionTag", -99},
        {"formRequiredFlag", 0},
        {"sectionNumber", 0},
        {"spans", "0/0/0/0"},
        {"shifts", "0/0/0/0 (unset)/(unset)/(unset)/(unset)"},
    };
}

// The fields of the default cell.
inline QVariantMap defaultCellGolden()
{
    // Starts from the plain cell, and inserting a map replaces the values of keys already there.
    // Fields not named below, such as backgroundHexColorString, keep the plain value.
    QVariantMap golden = plainCellGolden();
    golden.insert({
        {"familyName", "Helvetica Neue"},
        {"fontSize", 15},
        {"innerFont", "Helvetica Neue 15"},
        {"textColorString", "4f4c4c"},
        {"textHexColorString", "4f4c4c"},
        {"colorString", "CLEAR0"},
        {"borderLine", "solid"},
        {"borderWidth", 1},
        {"borderHexColorString", "000000"},
        {"textAlignment", "left"},
        {"lineSpacing", 1.2f},
        {"marginTypes", "pixel pixel pixel pixel"},
        {"paddingTypes", "pixel pixel pixel pixel"},
        {"textLineBreakType", "Add Line Breaks"},
    });
    return golden;
}

// Takes the base by value, so the caller's map is untouched and calls can be nested or repeated in
// a loop. A misspelt key is added rather than refused, and then fails the key comparison in
// expectCell.
inline QVariantMap with(QVariantMap golden, const QVariantMap &changes)
{
    golden.insert(changes);
    return golden;
}

// Expects the cell's fields to be the golden ones, field by field.
inline void expectCell(const myTextView &cell, const QVariantMap &golden)
{
    const QVariantMap fields = cellFields(cell);
    // Uses expectations that do not stop the test, so one run reports every field that differs.
    // The row and column in the message are the cell's own, not the expected ones.
    for (auto it = golden.begin(); it != golden.end(); ++it)
        EXPECT_EQ(fields.value(it.key()).toString().toStdString(), it.value().toString().toStdString())
            << "field " << it.key().toStdString() << " of cell (" << cell.rowSpot() << ", " << cell.columnSpot()
            << ")";
    // Needed besides the loop: a key missing from the fields reads as an empty text there and
    // would match an expected "", and a field missing from the golden map would never be looked
    // at.
    EXPECT_EQ(fields.keys(), golden.keys());
}

// The cells' texts in list order.
inline QStringList cellTexts(const SKTTable &table)
{
    QStringList texts;
    // A cell without storage adds an empty text, so the list stays in step with the cells.
    // cellFields tells that case apart, this does not.
    for (const myTextViewPointer &cell : table.cellHelperArray())
        texts << (cell->textStorage() ? cell->textStorage()->string() : QString());
    return texts;
}

// A page whose sections are arranged by the canvas's section engine; the
// section a cell lookup finds becomes the selected table.
class SectionedCanvasFake : public FactoryCanvasFake {
public:
    // The page belongs to the base class, so it exists before the engine is given its address and
    // outlives the engine.
    SectionedCanvasFake() { engine.setPage(&page); }
    SectionEngine &sections() override { return engine; }

    // The callback captures this object and writes the base's table, the one a later refresh works
    // on. A lookup during a factory call can therefore change the selection, which is why tests
    // set table again before refreshing.
    SectionLayoutEngine engine{[this](SKTTable *section) { table = section; }};
};

// The editor window as a section being built asks it: the handle bar comes
// from the section factory on the canvas. Installed while it lives.
class HandleBarWindowFake : public WindowControllerServices {
public:
    // Holds a reference only: the canvas must outlive this window.
    explicit HandleBarWindowFake(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTGraphic *grabHandleBarSection(SKTGraphic *graphic) const override
    {
        // The queries are built anew for each call, so they work on the document the canvas has at
        // that moment.
        return PageQueries(&canvas_.document(), {}).grabHandleBarSection(graphic);
    }
    int findNextGroupNumber() override { return canvas_.document().findNextGroupNumber(); }
    void addHandleBarForSection(SKTTable *section) override { SectionFactory(canvas_).addHandleBarForSection(*section); }

private:
    FactoryCanvas &canvas_;
    // Declared after canvas_, so the window is installed once the canvas is bound and is withdrawn
    // before that reference goes.
    ScopedSeam<WindowControllerServices> seam_{this};
};

// The lines logged while it lives.
class LoggedLines {
public:
    // Installing a handler returns the one before it, kept here to be put back.
    LoggedLines() : previous_(qInstallMessageHandler(&LoggedLines::record)) { current_ = this; }
    ~LoggedLines()
    {
        // The handler goes back first: record() uses current_ unchecked, so it must no longer be
        // called once the pointer is null.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList lines;

private:
    // Qt takes a plain function as handler, so this is static and finds its object through
    // current_. It takes messages of every type and does not pass them on to the previous handler.
    static void record(QtMsgType, const QMessageLogContext &, const QString &line) { current_->lines << line; }
    // One pointer for the whole process, so only one recorder may live at a time: a second would
    // take over the lines and leave null behind.
    static inline LoggedLines *current_ = nullptr;
    QtMessageHandler previous_;
};
