/*
 * Translates between the inspector's controls and the keys they edit, driven by one static table
 * of rows. Toward the screen, shownValue turns a key's value into what the control displays, and
 * placeholders supplies the texts for when there is no single value to show. Toward the model,
 * writtenValue reads the control's state and passes it through keyValueFrom, which converts it to
 * the row's type or refuses it with an empty optional. rowsForKey looks up the same table by key,
 * since one key can have several controls. The table and its index are built on first use and stay
 * constant afterwards.
 */
#include "BindingRow.h"

#include "InspectorControls.h"
#include "canvas/QuibNSTextField.h"
#include "model/kinds/SKTTable.h"

#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <limits>

// Builds one row by aggregate initialisation, so the order here must match the order of
// BindingRow's data members. The lambda captures nothing, which lets it convert to the plain
// function pointer the row stores, and #control keeps the member's name as text for controlName. A
// misspelt control, binding name, type or option set fails to compile, but the key is a plain
// string that the compiler cannot check.
#define ROW(control, name, key, type, options)                                                                    \
    BindingRow                                                                                                    \
    {                                                                                                             \
        [](const InspectorControls &c) -> BindableControl * { return c.control; }, #control,                     \
            BindingRow::Name::name, key, BindingRow::Type::type, BindingRow::Options::options                     \
    }

namespace {

// Common entry for the numeric types: text goes through NumberField's own parser, and anything
// else through QVariant's conversion. An empty result means there is no number to write.
std::optional<double> numberFrom(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return NumberField::numberFromText(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    // An invalid or non-numeric variant clears ok. Infinity and NaN convert without complaint, so
    // they are refused separately.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
std::optional<int> wholeNumberFrom(const QVariant &value)
{
    const std::optional<double> number = numberFrom(value);
    // Must come before the cast, because converting a double outside int's range is undefined
    // behaviour. The test is symmetric, so the lowest int, -2147483648, is refused as well.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(std::trunc(*number));
}

// A font size is refused unless the text starts with a whole number of at
// least 1: 0 would make the text invisible.
std::optional<int> fontSizeFrom(const QVariant &value)
{
    std::optional<int> size;
    if (value.typeId() == QMetaType::QString) {
        // At most nine digits are captured, so the largest result, 999999999, still fits an int
        // and toInt cannot overflow. Leading spaces are skipped and whatever follows the digits is
        // ignored: "14 pt" gives 14 and "12.7" gives 12. "-5" and "pt 14" do not match and leave
        // size empty.
        static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d{1,9})"));
        const QRegularExpressionMatch match = leadingNumber.match(value.toString());
        if (match.hasMatch())
            size = match.captured(1).toInt();
    } else {
        size = wholeNumberFrom(value);
    }
    // Catches both a failed read and a size of 0, which the pattern itself accepts.
    if (!size || *size < 1)
        return std::nullopt;
    return size;
}

// A table keeps at least one row and one column, and a page keeps no more
// than the reader takes back.
std::optional<int> countFrom(const QVariant &value)
{
    const std::optional<int> count = wholeNumberFrom(value);
    // Tested after truncation: 3.7 counts as 3, while 0.9 has already become 0 and is refused.
    if (!count || *count < 1 || *count > SKTTable::MaxGridCount)
        return std::nullopt;
    return count;
}

// Converts what a control delivered into the C++ type stored for the key. The result is either a
// variant holding exactly that type or nothing, so a refused input never turns into a default such
// as 0.
std::optional<QVariant> keyValueFrom(BindingRow::Type type, const QVariant &value)
{
    switch (type) {
    case BindingRow::Type::Int:
        if (const std::optional<int> number = wholeNumberFrom(value))
            return QVariant(*number);
        return std::nullopt;
    case BindingRow::Type::FontSize:
        if (const std::optional<int> size = fontSizeFrom(value))
            return QVariant(*size);
        return std::nullopt;
    case BindingRow::Type::Count:
        if (const std::optional<int> count = countFrom(value))
            return QVariant(*count);
        return std::nullopt;
    case BindingRow::Type::Double:
        if (const std::optional<double> number = numberFrom(value))
            return QVariant(*number);
        return std::nullopt;
    case BindingRow::Type::Float:
        // Narrowed to float here so that the variant carries a float, not the double that
        // numberFrom works in.
        if (const std::optional<double> number = numberFrom(value))
            return QVariant(float(*number));
        return std::nullopt;
    case BindingRow::Type::String:
        // Text is taken as it is and never refused, so an empty string is a value that can be
        // written.
        return QVariant(value.toString());
    }
    // Reached only by a type outside the enumerators, since each case above returns. Leaving out a
    // default label lets the compiler warn when a new type has no case.
    return std::nullopt;
}

// Gives the text by which shownValue looks for a title, so it has to be spelt exactly as the
// titles are. A whole number held as a double prints without decimals (12.0 gives "12"), and
// QString::number keeps six significant digits by default.
QString keyText(BindingRow::Type type, const QVariant &value)
{
    switch (type) {
    case BindingRow::Type::Int:
    case BindingRow::Type::FontSize:
    case BindingRow::Type::Count:
        return QString::number(value.toInt());
    case BindingRow::Type::Double:
    case BindingRow::Type::Float:
        return QString::number(value.toDouble());
    case BindingRow::Type::String:
        break;
    }
    return value.toString();
}

// SelectedValue and SelectedLabel behave alike: the control works with an index while the key
// holds the title's text. Value and SelectedIndex pass the control's value through without a title
// lookup.
bool choosesByTitle(BindingRow::Name name)
{
    return name == BindingRow::Name::SelectedValue || name == BindingRow::Name::SelectedLabel;
}

} // namespace

QString BindingRow::linkPlaceholder() { return QStringLiteral("http://"); }

QString BindingRow::altTextPlaceholder() { return QStringLiteral("Image Tooltip Text"); }

// The counterpart of writtenValue. For a title binding the key's value becomes text and then that
// title's position: with titles "4", "6" and "12", an Int key of 6 becomes "6" and shows index 1.
QVariant BindingRow::shownValue(const BindableControl &control, const QVariant &keyValue) const
{
    if (!choosesByTitle(name))
        return keyValue;
    // An unset value would turn into "0" or an empty text in keyText and could match a real title,
    // so it is answered with -1 first.
    if (!keyValue.isValid())
        return -1;
    // indexOf compares whole titles, case included, and returns -1 when none matches, the same
    // answer as for an unset value. The cast makes the variant hold an int like the -1 above.
    return int(control.titles().indexOf(keyText(type, keyValue)));
}

// Reads the control, replaces an index by its title where the binding calls for it, and lets
// keyValueFrom decide whether the row's type accepts the result. With titles "4", "6" and "12",
// index 1 becomes "6" and is then parsed like typed text, so a String row would store the text and
// an Int row the number.
std::optional<QVariant> BindingRow::writtenValue(const BindableControl &control) const
{
    QVariant value = control.controlValue();
    if (choosesByTitle(name)) {
        const QStringList titles = control.titles();
        const int index = value.toInt();
        // An index of -1 means no item is chosen. The upper bound matters too, because at()
        // requires an index inside the list.
        if (index < 0 || index >= titles.size())
            return std::nullopt;
        value = titles.at(index);
    } else if (!value.isValid()) {
        // Stops an invalid value before keyValueFrom, where a String row would turn it into an
        // empty text and write that.
        return std::nullopt;
    }
    return keyValueFrom(type, value);
}

// The three fields are, in order, the texts for a mixed selection, for no selection and for an
// unset value. An empty third field means the unset value itself is shown rather than a text
// standing in for it.
BindingRow::Placeholders BindingRow::placeholders() const
{
    switch (options) {
    case Options::Empty:
        return {QString(), QString(), std::nullopt};
    case Options::Link:
        // The same text serves all three situations, so here an unset link shows the placeholder
        // too.
        return {linkPlaceholder(), linkPlaceholder(), linkPlaceholder()};
    case Options::AltText:
        return {altTextPlaceholder(), altTextPlaceholder(), altTextPlaceholder()};
    case Options::None:
    // Stepper has the same texts as None; its hiding and disabling is not done here.
    case Options::Stepper:
        break;
    }
    // Translated at each call rather than kept in a static, so the texts follow the translator
    // installed at that moment.
    return {QCoreApplication::translate("BindingRow", "Multiple Values"),
            QCoreApplication::translate("BindingRow", "No Selection"), std::nullopt};
}

const QList<BindingRow> &BindingRow::table()
{
    // Positions in this list are what rowsForKey hands out, so both must be used together. Keys
    // may repeat: "borderWidth" is bound by four rows, a slider and a text field for borders and
    // another pair for lines, and "fontSize" by a stepper and a text box. Rows sharing a key
    // should also share its type, or the stored type would depend on which control was used last.
    static const QList<BindingRow> rows{
        ROW(initialStateSegmentedControl, SelectedIndex, "initialLaunchStateFlag", Int, None),
        ROW(originXTextField, Value, "xPosition", Double, Empty),
        ROW(originYTextField, Value, "yPosition", Double, Empty),
        ROW(widthTextField, Value, "width", Double, Empty),
        ROW(heightTextField, Value, "height", Double, Empty),
        ROW(sectionIDTextField, Value, "sectionIDString", String, Empty),
        ROW(onClickHideTextField, Value, "onClickHideString", String, Empty),
        ROW(onClickShowTextField, Value, "onClickShowString", String, Empty),
        ROW(topPaddingTextField, Value, "topPadding", Int, Empty),
        ROW(bottomPaddingTextField, Value, "bottomPadding", Int, Empty),
        ROW(leftPaddingTextField, Value, "leftPadding", Int, Empty),
        ROW(rightPaddingTextField, Value, "rightPadding", Int, Empty),
        ROW(topMarginTextField, Value, "topMargin", Int, Empty),
        ROW(bottomMarginTextField, Value, "bottomMargin", Int, Empty),
        ROW(leftMarginTextField, Value, "leftMargin", Int, Empty),
        ROW(rightMarginTextField, Value, "rightMargin", Int, Empty),
        ROW(topPaddingPopupButton, SelectedValue, "topPaddingType", String, Empty),
        ROW(bottomPaddingPopupButton, SelectedValue, "bottomPaddingType", String, Empty),
        ROW(rightPaddingPopupButton, SelectedValue, "rightPaddingType", String, Empty),
        ROW(leftPaddingPopupButton, SelectedValue, "leftPaddingType", String, Empty),
        ROW(topMarginPopupButton, SelectedValue, "topMarginType", String, Empty),
        ROW(bottomMarginPopupButton, SelectedValue, "bottomMarginType", String, Empty),
        ROW(rightMarginPopupButton, SelectedValue, "rightMarginType", String, Empty),
        ROW(leftMarginPopupButton, SelectedValue, "leftMarginType", String, Empty),
        ROW(topPaddingLevelPopupButton, SelectedValue, "topPaddingLevelString", String, Empty),
        ROW(bottomPaddingLevelPopupButton, SelectedValue, "bottomPaddingLevelString", String, Empty),
        ROW(rightPaddingLevelPopupButton, SelectedValue, "rightPaddingLevelString", String, Empty),
        ROW(leftPaddingLevelPopupButton, SelectedValue, "leftPaddingLevelString", String, Empty),
        ROW(topMarginLevelPopupButton, SelectedValue, "topMarginLevelString", String, Empty),
        ROW(bottomMarginLevelPopupButton, SelectedValue, "bottomMarginLevelString", String, Empty),
        ROW(rightMarginLevelPopupButton, SelectedValue, "rightMarginLevelString", String, Empty),
        ROW(leftMarginLevelPopupButton, SelectedValue, "leftMarginLevelString", String, Empty),
        ROW(fontPopupButton, SelectedValue, "fontFamily", String, None),
        ROW(fontSizeStepper, Value, "fontSize", FontSize, Stepper),
        ROW(fontSizeTextbox, Value, "fontSize", FontSize, Empty),
        ROW(textAlignmentSegmentedControl, SelectedIndex, "fontAlignment", Int, None),
        ROW(verticalAlignmentSegmentedControl, SelectedIndex, "verticalAlignment", Int, None),
        ROW(borderSegmentedControl, SelectedLabel, "borderStyle", String, None),
        ROW(borderWidthSlider, Value, "borderWidth", Int, None),
        ROW(borderWidthTextField, Value, "borderWidth", Int, Empty),
        ROW(lineWidthSlider, Value, "borderWidth", Int, None),
        ROW(lineWidthTextField, Value, "borderWidth", Int, Empty),
        ROW(lineSegmentedControl, SelectedLabel, "borderStyle", String, None),
        ROW(cornerRadiusSlider, Value, "cornerRadius", Double, None),
        ROW(cornerRadiusTextField, Value, "cornerRadius", Double, Empty),
        ROW(opacitySlider, Value, "opacity", Double, None),
        ROW(opacityTextField, Value, "opacity", Double, Empty),
        ROW(backgroundOpacitySlider, Value, "backgroundOpacity", Double, None),
        ROW(backgroundOpacityTextField, Value, "backgroundOpacity", Double, Empty),
        ROW(reflectionSizeSlider, Value, "reflection", Double, None),
        ROW(reflectionSizeTextField, Value, "reflection", Double, Empty),
        ROW(lineSpacingSlider, Value, "lineSpacing", Float, None),
        ROW(shadowSegmentedControl, SelectedIndex, "shadowFlag", Int, None),
        ROW(hyperLinkTextField, Value, "link", String, Link),
        ROW(linkOptionSegmentedControl, SelectedLabel, "linkOption", String, None),
        ROW(altTextField, Value, "altText", String, AltText),
        ROW(scrollSegmentedControl, SelectedIndex, "scrollFlag", Int, None),
        ROW(lockSegmentedControl, SelectedIndex, "moveLock", Int, None),
        ROW(shadowBlurSlider, Value, "shadowRadius", Float, None),
        ROW(shadowBlurTextField, Value, "shadowRadius", Float, None),
        ROW(shadowHorizontalOffsetSlider, Value, "shadowHorizontalOffset", Float, None),
        ROW(shadowHorizontalOffsetTextField, Value, "shadowHorizontalOffset", Float, None),
        ROW(shadowVerticalOffsetSlider, Value, "shadowVerticalOffset", Float, None),
        ROW(shadowVerticalOffsetTextField, Value, "shadowVerticalOffset", Float, None),
        ROW(imageMaskApplyCheckmark, Value, "maskFlag", Int, None),
        ROW(rotationSlider, Value, "rotationAngle", Float, None),
        ROW(rotationAngleTextField, Value, "rotationAngle", Float, None),
        ROW(rotationApplyCheckmark, Value, "rotationAngle", Float, None),
        ROW(responsiveAlignmentControl, SelectedIndex, "responsiveAlignment", Int, None),
        ROW(responsiveSizeSegmentedControl, SelectedIndex, "responsiveResizeFlag", Int, None),
        ROW(largeScreenPopupButton, SelectedValue, "largeGridColumns", Int, Empty),
        ROW(mediumScreenPopupButton, SelectedValue, "mediumGridColumns", Int, Empty),
        ROW(smallScreenPopupButton, SelectedValue, "smallGridColumns", Int, Empty),
        ROW(extraSmallScreenPopupButton, SelectedValue, "xsGridColumns", Int, Empty),
        ROW(arrangeLargeScreenPopupButton, SelectedValue, "largeGridColumns_shift", Int, Empty),
        ROW(arrangeMediumScreenPopupButton, SelectedValue, "mediumGridColumns_shift", Int, Empty),
        ROW(arrangeSmallScreenPopupButton, SelectedValue, "smallGridColumns_shift", Int, Empty),
        ROW(arrangeExtraSmallScreenPopupButton, SelectedValue, "xsGridColumns_shift", Int, Empty),
        ROW(arrangeLargeScreenPopupButton_type, SelectedValue, "largeGridColumns_shiftType", String, Empty),
        ROW(arrangeMediumScreenPopupButton_type, SelectedValue, "mediumGridColumns_shiftType", String, Empty),
        ROW(arrangeSmallScreenPopupButton_type, SelectedValue, "smallGridColumns_shiftType", String, Empty),
        ROW(arrangeExtraSmallScreenPopupButton_type, SelectedValue, "xsGridColumns_shiftType", String, Empty),
        ROW(numOfTableColumnTextField, Value, "numOfColumns", Count, Empty),
        ROW(numOfTableRowTextField, Value, "numOfRows", Count, Empty),
        ROW(numOfTableColumnStepper, Value, "numOfColumns", Count, Empty),
        ROW(numOfTableRowStepper, Value, "numOfRows", Count, Empty),
        ROW(fixedToTopPopupButton, SelectedValue, "navbarFixedToTopFlag", String, Empty),
        ROW(navbarCenteredPopupButton, SelectedValue, "navbarCenteredFlag", String, Empty),
        ROW(hoverAnimationStylePopupButton, SelectedValue, "hoverPhotoCaptionStyle", String, Empty),
        ROW(parallaxScrollEffectPopupButton, SelectedValue, "parallaxScrollEffect", String, Empty),
        ROW(textLineBreakPopupButton, SelectedValue, "textLineBreakType", String, Empty),
        ROW(carouselIndicatorButton, SelectedIndex, "carouselIndicatorFlag", Int, None),
        ROW(carouselArrowButton, SelectedIndex, "carouselArrowFlag", Int, None),
        ROW(carouselAutoPlayButton, SelectedIndex, "carouselAutoPlayFlag", Int, None),
        ROW(carouselSpeedButton, SelectedValue, "carouselSpeed", Int, None),
        ROW(carouselArrowColorButton, SelectedValue, "carouselArrowColor", String, None),
        ROW(carouselIndicatorColorButton, SelectedValue, "carouselIndicatorColor", String, None),
        ROW(carouselArrowStyleButton, SelectedValue, "carouselStyle", String, None),
        ROW(navbarShadowButton, SelectedIndex, "navbarShadowFlag", Int, None),
        ROW(tableStyleButton, SelectedIndex, "tableStyleFlag", Int, None),
        ROW(maxWidthTextField, Value, "maxWidth", Int, None),
    };
    return rows;
}

// Returns positions in table(), in table order, not the rows themselves. "fontSize" gives 33 and
// 34, counting from 0, and a key no row binds gives an empty list.
const QList<int> &BindingRow::rowsForKey(const QString &key)
{
    // Filled once by a lambda that runs on the first call, which also builds the table if nothing
    // has asked for it yet.
    static const QHash<QString, QList<int>> rowsByKey = [] {
        QHash<QString, QList<int>> byKey;
        const QList<BindingRow> &rows = table();
        for (int i = 0; i < rows.size(); ++i)
            byKey[rows.at(i).keyName()] << i;
        return byKey;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const QList<int> none;
    // Looked up with constFind because QHash::value() would return a copy, and the returned
    // reference would then dangle. The hash never changes after it is built, so references into it
    // stay valid.
    const auto found = rowsByKey.constFind(key);
    return found == rowsByKey.constEnd() ? none : found.value();
}
