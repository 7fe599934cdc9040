#pragma once

#include "model/core/SKTGraphic.h"
#include "model/records/myTextView.h"

#include <QLatin1String>
#include <QString>

#include <optional>

// What a factory gives a table cell beyond the standard settings, written
// as a chain of values (CellValues().withFont(...).withBorder(...)). A null
// text and an unset number keep what the cell has; the factories that
// differ only in these values keep them in tables.
struct CellValues {
    // The font the inner text view shows; null leaves it unset.
    QLatin1String innerFontFamily;
    double innerFontSize = 0;
    QLatin1String familyName;
    std::optional<int> fontSize;
    QLatin1String textColorString;
    QLatin1String textHexColorString;
    QLatin1String colorString;
    QLatin1String backgroundHexColorString;
    QLatin1String hoverColorString;
    QLatin1String hoverTextColorString;
    // The inner text view's border line: "solid", "dashed" or "none".
    QLatin1String borderLine;
    std::optional<int> borderWidth;
    QLatin1String borderHexColorString;
    QLatin1String textAlignment;
    std::optional<int> verticalAlignment;
    QLatin1String link;
    QLatin1String linkOption;

    CellValues withInnerFont(QLatin1String family, double size) const
    {
        CellValues v = *this;
        v.innerFontFamily = family;
        v.innerFontSize = size;
        return v;
    }
    // The font the cell stores (familyName, fontSize).
    CellValues withFont(QLatin1String family, int size) const
    {
        CellValues v = *this;
        v.familyName = family;
        v.fontSize = size;
        return v;
    }
    CellValues withTextColorString(QLatin1String hex) const { return with(&CellValues::textColorString, hex); }
    // textColorString and textHexColorString.
    CellValues withTextColors(QLatin1String hex) const
    {
        return withTextColorString(hex).with(&CellValues::textHexColorString, hex);
    }
    CellValues withColorString(QLatin1String hex) const { return with(&CellValues::colorString, hex); }
    CellValues withBackgroundHexColorString(QLatin1String hex) const
    {
        return with(&CellValues::backgroundHexColorString, hex);
    }
    CellValues withHoverColorString(QLatin1String hex) const { return with(&CellValues::hoverColorString, hex); }
    CellValues withHoverTextColorString(QLatin1String hex) const
    {
        return with(&CellValues::hoverTextColorString, hex);
    }
    CellValues withBorder(QLatin1String line, int width, QLatin1String hex) const
    {
        CellValues v = *this;
        v.borderLine = line;
        v.borderWidth = width;
        v.borderHexColorString = hex;
        return v;
    }
    CellValues withTextAlignment(QLatin1String alignment) const
    {
        return with(&CellValues::textAlignment, alignment);
    }
    CellValues withVerticalAlignment(int alignment) const
    {
        CellValues v = *this;
        v.verticalAlignment = alignment;
        return v;
    }
    CellValues withLink(QLatin1String link, QLatin1String option) const
    {
        return with(&CellValues::link, link).with(&CellValues::linkOption, option);
    }

private:
    CellValues with(QLatin1String CellValues::*field, QLatin1String value) const
    {
        CellValues v = *this;
        v.*field = value;
        return v;
    }
};

// The cells every table-based element is made of: text records placed by
// row and column, styled by the factory that makes them.
class TableCells {
public:
    TableCells() = delete;

    // Values the cells of many factories share.
    static constexpr QLatin1String ShapeLinkType{"shape"};
    static constexpr QLatin1String LineBreaks{"Add Line Breaks"};
    static constexpr QLatin1String Actor{"Actor"};
    static constexpr QLatin1String JosefinSans{"Josefin Sans"};
    static constexpr QLatin1String CellTextColor{"4f4c4c"};
    static constexpr QLatin1String Clear = SKTGraphic::ClearColorToken;
    static constexpr QLatin1String SectionGreen{"228B22"};
    static constexpr QLatin1String HoverBlue{"33A1C9"};
    static constexpr QLatin1String LinkHoverBlue{"4682B4"};
    static constexpr QLatin1String Dashed{"dashed"};
    static constexpr QLatin1String Center{"center"};
    static constexpr double DefaultLineSpacing = 1.2;
    static constexpr int DefaultFontSize = 15;

    // The default cell: empty, Helvetica Neue 15 inside and as stored, the
    // standard settings, grey text on clear with a solid black 1-point
    // border, left aligned, line spacing 1.2, every margin and padding in
    // pixels, line breaks added. No spot and no size.
    static myTextViewPointer createNewTableCell();
    // A record with the standard settings and the text, nothing else.
    static myTextViewPointer plainCell(const QString &text);
    // Full opacity, no shadow, linked as a shape, no form.
    static void applyStandardSettings(myTextView &cell);
    // The cell's text: a text storage of the plain string.
    static void setText(myTextView &cell, const QString &text);
    static void setSpot(myTextView &cell, int row, int column);
    static void apply(const CellValues &values, myTextView &cell);
};
