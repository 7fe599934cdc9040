#pragma once

#include "model/core/AttributeValue.h"
#include "model/text/TextStyle.h"

#include <QColor>
#include <QString>
#include <Qt>

class SKTTable;
class myTextView;

// Where a table's style and the copies of it in its cells meet: the copies
// of one setting each that follow an inspector change, the copy of the
// whole style, the style a table takes from its first cell when it is built
// and the reverse copy from a checked cell. A cell without a text storage
// receives the plain fields only.
class TableCellStyle {
public:
    TableCellStyle() = delete;

    static void hoverTextColor(const SKTTable &table, myTextView &cell);
    static void hoverBackgroundColor(const SKTTable &table, myTextView &cell);
    static void textColor(const SKTTable &table, myTextView &cell);
    static void lineSpacing(const SKTTable &table, myTextView &cell);
    static void borderColor(const SKTTable &table, myTextView &cell);
    static void backgroundColor(const SKTTable &table, myTextView &cell);
    static void sectionGridSettings(const SKTTable &table, myTextView &cell);
    static void fontSize(const SKTTable &table, myTextView &cell);
    static void fontFamily(const SKTTable &table, myTextView &cell);
    static void textAlignment(const SKTTable &table, myTextView &cell);
    static void verticalAlignment(const SKTTable &table, myTextView &cell);
    static void border(const SKTTable &table, myTextView &cell);
    static void cornerRadius(const SKTTable &table, myTextView &cell);
    static void backgroundOpacity(const SKTTable &table, myTextView &cell);
    // How the cell resizes and aligns in the responsive layout.
    static void responsiveLayout(const SKTTable &table, myTextView &cell);
    static void opacity(const SKTTable &table, myTextView &cell);
    static void shadow(const SKTTable &table, myTextView &cell);
    // Every setting, and the cell stops being a form field.
    static void wholeStyle(const SKTTable &table, myTextView &cell);

    // The table takes the first cell's style when it is built; a cell
    // background opacity of 0 becomes 1 on the cell first. A border style
    // given that draws nothing ("none") gives the table a border width of 0.
    static void adoptFirstCell(myTextView &cell, SKTTable &table);
    // The table takes a checked cell's style.
    static void reflect(const myTextView &cell, SKTTable &table);

    // The font a cell's text is drawn and written in: the text's own once it
    // has one. Without one, an empty text takes the font of the cell's inner
    // text view, which the empty cell shows and writes, so that what is
    // typed into it keeps that size whatever the cell stores; any other
    // text takes the cell's stored font (familyName, fontSize).
    struct Font {
        OptionalText family;
        double pointSize = 0;
    };
    static Font textFont(const myTextView &cell);
    // Gives the cell's text that font, for the characters it has and those
    // typed into it.
    static void settleTextFont(myTextView &cell);
    // The style drawing gives the cell's whole text: its font, line height,
    // alignment and colour as the cell stores them.
    static TextStyle drawnTextStyle(const myTextView &cell);

    // The colour of a stored hex text, "CLEAR0" being the clear colour.
    static QColor colorOfHex(const QString &hex);
    // A background: unset, empty and "CLEAR0" are the clear colour.
    static QColor backgroundColorOfHex(const OptionalText &hex);
    // Whether a background text names a colour to fill with: neither
    // unset, empty, "CLEAR0" nor "(null)".
    static bool isFillingBackground(const OptionalText &hex);
    // fontAlignment of a cell's textAlignment: "center" 1, "right" 2,
    // "justify" 3, anything else 0.
    static int fontAlignmentOf(const OptionalText &textAlignment);
    // The text alignment of a table's fontAlignment: 0 "left", 1 "center",
    // 2 "right", anything else "justify".
    static QString textAlignmentNameOf(int fontAlignment);
    static Qt::Alignment alignmentOf(int fontAlignment);
    // How drawing aligns a cell's text by its textAlignment: any text but
    // "left", "center" and "justify" is aligned right.
    static Qt::Alignment drawnAlignmentOf(const OptionalText &textAlignment);

    // The texts of a cell's textAlignment.
    static constexpr QLatin1String LeftAlignment{"left"};
    static constexpr QLatin1String CenterAlignment{"center"};
    static constexpr QLatin1String RightAlignment{"right"};
    static constexpr QLatin1String JustifyAlignment{"justify"};

private:
    static void takeCommonStyle(const myTextView &cell, SKTTable &table);
};
