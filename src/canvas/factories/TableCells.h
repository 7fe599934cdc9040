#pragma once

#include "model/records/myTextView.h"

#include <QLatin1String>
#include <QString>

#include <optional>

// What a factory gives a table cell beyond the standard settings, written
// as a chain of values (CellValues().withFont(...).withBorder(...)). A text
// left null and a number left unset keep what the cell has; the factories
// that differ only in these values keep them in tables.
struct CellValues {
    // The font the inner text view shows; null leaves it unset.
    const char *innerFontFamily = nullptr;
    double innerFontSize = 0;
    const char *familyName = nullptr;
    std::optional<int> fontSize;
    const char *textColorString = nullptr;
    const char *textHexColorString = nullptr;
    const char *colorString = nullptr;
    const char *backgroundHexColorString = nullptr;
    const char *hoverColorString = nullptr;
    const char *hoverTextColorString = nullptr;
    // The inner text view's border line: "solid", "dashed" or "none".
    const char *borderLine = nullptr;
    std::optional<int> borderWidth;
    const char *borderHexColorString = nullptr;
    const char *textAlignment = nullptr;
    std::optional<int> verticalAlignment;
    const char *link = nullptr;
    const char *linkOption = nullptr;

    CellValues withInnerFont(const char *family, double size) const
    {
        CellValues v = *this;
        v.innerFontFamily = family;
        v.innerFontSize = size;
        return v;
    }
    // The font the cell stores (familyName, fontSize).
    CellValues withFont(const char *family, int size) const
    {
        CellValues v = *this;
        v.familyName = family;
        v.fontSize = size;
        return v;
    }
    CellValues withTextColorString(const char *hex) const { return with(&CellValues::textColorString, hex); }
    // textColorString and textHexColorString.
    CellValues withTextColors(const char *hex) const
    {
        return withTextColorString(hex).with(&CellValues::textHexColorString, hex);
    }
    CellValues withColorString(const char *hex) const { return with(&CellValues::colorString, hex); }
    CellValues withBackgroundHexColorString(const char *hex) const
    {
        return with(&CellValues::backgroundHexColorString, hex);
    }
    CellValues withHoverColorString(const char *hex) const { return with(&CellValues::hoverColorString, hex); }
    CellValues withHoverTextColorString(const char *hex) const
    {
        return with(&CellValues::hoverTextColorString, hex);
    }
    CellValues withBorder(const char *line, int width, const char *hex) const
    {
        CellValues v = *this;
        v.borderLine = line;
        v.borderWidth = width;
        v.borderHexColorString = hex;
        return v;
    }
    CellValues withTextAlignment(const char *alignment) const { return with(&CellValues::textAlignment, alignment); }
    CellValues withVerticalAlignment(int alignment) const
    {
        CellValues v = *this;
        v.verticalAlignment = alignment;
        return v;
    }
    CellValues withLink(const char *link, const char *option) const
    {
        return with(&CellValues::link, link).with(&CellValues::linkOption, option);
    }

private:
    CellValues with(const char *CellValues::*field, const char *value) const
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
    static constexpr QLatin1String CellTextColor{"4f4c4c"};
    static constexpr QLatin1String LineBreaks{"Add Line Breaks"};
    static constexpr QLatin1String Actor{"Actor"};
    static constexpr QLatin1String JosefinSans{"Josefin Sans"};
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
