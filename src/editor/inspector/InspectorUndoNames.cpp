/*
 * Turns an attribute key into the translated name of the change for undo. A constant table pairs
 * keys with English names, and the first lookup copies it into a hash that later lookups share.
 * The hash holds the English text, and translation happens at the end of each lookup. A key
 * outside the table gives no value, which leaves the choice of a fallback to the caller.
 */
#include "InspectorUndoNames.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Both members point at string literals, which live as long as the program, so the pointers can be
// copied into the hash without owning anything.
struct KeyName {
    const char *key;
    const char *name;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's string extraction under
// the context "UndoStrings". The mark is needed because nameForKey() passes the text to
// translate() as a variable, which the extraction tool cannot read. Keys match whole and by case,
// so "topPadding", "topPaddingType" and "topPaddingLevelString" each need an entry of their own. A
// key need not resemble its name: "shadowRadius" gives "Shadow Blur" and "altText" gives "Tooltip
// Text".
constexpr KeyName kNames[] = {
    {"initialLaunchStateFlag", QT_TRANSLATE_NOOP("UndoStrings", "Initial State")},
    {"topPadding", QT_TRANSLATE_NOOP("UndoStrings", "Top Padding")},
    {"bottomPadding", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Padding")},
    {"leftPadding", QT_TRANSLATE_NOOP("UndoStrings", "Left Padding")},
    {"rightPadding", QT_TRANSLATE_NOOP("UndoStrings", "Right Padding")},
    {"topMargin", QT_TRANSLATE_NOOP("UndoStrings", "Top Margin")},
    {"bottomMargin", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Margin")},
    {"leftMargin", QT_TRANSLATE_NOOP("UndoStrings", "Left Margin")},
    {"rightMargin", QT_TRANSLATE_NOOP("UndoStrings", "Right Margin")},
    {"fontSize", QT_TRANSLATE_NOOP("UndoStrings", "Font Size")},
    {"fontAlignment", QT_TRANSLATE_NOOP("UndoStrings", "Text Alignment")},
    {"verticalAlignment", QT_TRANSLATE_NOOP("UndoStrings", "Vertical Alignment")},
    {"borderWidth", QT_TRANSLATE_NOOP("UndoStrings", "Border Width")},
    {"shadowFlag", QT_TRANSLATE_NOOP("UndoStrings", "Shadow")},
    {"scrollFlag", QT_TRANSLATE_NOOP("UndoStrings", "Scrolling")},
    {"moveLock", QT_TRANSLATE_NOOP("UndoStrings", "Lock")},
    {"maskFlag", QT_TRANSLATE_NOOP("UndoStrings", "Image Mask")},
    {"responsiveAlignment", QT_TRANSLATE_NOOP("UndoStrings", "Responsive Alignment")},
    {"responsiveResizeFlag", QT_TRANSLATE_NOOP("UndoStrings", "Responsive Resizing")},
    {"largeGridColumns", QT_TRANSLATE_NOOP("UndoStrings", "Large Screen Columns")},
    {"mediumGridColumns", QT_TRANSLATE_NOOP("UndoStrings", "Medium Screen Columns")},
    {"smallGridColumns", QT_TRANSLATE_NOOP("UndoStrings", "Small Screen Columns")},
    {"xsGridColumns", QT_TRANSLATE_NOOP("UndoStrings", "Extra Small Screen Columns")},
    {"largeGridColumns_shift", QT_TRANSLATE_NOOP("UndoStrings", "Large Screen Column Offset")},
    {"mediumGridColumns_shift", QT_TRANSLATE_NOOP("UndoStrings", "Medium Screen Column Offset")},
    {"smallGridColumns_shift", QT_TRANSLATE_NOOP("UndoStrings", "Small Screen Column Offset")},
    {"xsGridColumns_shift", QT_TRANSLATE_NOOP("UndoStrings", "Extra Small Screen Column Offset")},
    {"largeGridColumns_shiftType", QT_TRANSLATE_NOOP("UndoStrings", "Large Screen Offset Kind")},
    {"mediumGridColumns_shiftType", QT_TRANSLATE_NOOP("UndoStrings", "Medium Screen Offset Kind")},
    {"smallGridColumns_shiftType", QT_TRANSLATE_NOOP("UndoStrings", "Small Screen Offset Kind")},
    {"xsGridColumns_shiftType", QT_TRANSLATE_NOOP("UndoStrings", "Extra Small Screen Offset Kind")},
    {"numOfColumns", QT_TRANSLATE_NOOP("UndoStrings", "Number of Columns")},
    {"numOfRows", QT_TRANSLATE_NOOP("UndoStrings", "Number of Rows")},
    {"carouselIndicatorFlag", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Indicators")},
    {"carouselArrowFlag", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Arrows")},
    {"carouselAutoPlayFlag", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Auto-Play")},
    {"carouselSpeed", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Speed")},
    {"navbarShadowFlag", QT_TRANSLATE_NOOP("UndoStrings", "Navigation Bar Shadow")},
    {"tableStyleFlag", QT_TRANSLATE_NOOP("UndoStrings", "Table Style")},
    {"maxWidth", QT_TRANSLATE_NOOP("UndoStrings", "Maximum Width")},
    {"cornerRadius", QT_TRANSLATE_NOOP("UndoStrings", "Corner Radius")},
    {"opacity", QT_TRANSLATE_NOOP("UndoStrings", "Opacity")},
    {"backgroundOpacity", QT_TRANSLATE_NOOP("UndoStrings", "Background Opacity")},
    {"reflection", QT_TRANSLATE_NOOP("UndoStrings", "Reflection")},
    {"lineSpacing", QT_TRANSLATE_NOOP("UndoStrings", "Line Spacing")},
    {"shadowRadius", QT_TRANSLATE_NOOP("UndoStrings", "Shadow Blur")},
    {"shadowHorizontalOffset", QT_TRANSLATE_NOOP("UndoStrings", "Shadow Horizontal Offset")},
    {"shadowVerticalOffset", QT_TRANSLATE_NOOP("UndoStrings", "Shadow Vertical Offset")},
    {"rotationAngle", QT_TRANSLATE_NOOP("UndoStrings", "Rotation")},
    {"sectionIDString", QT_TRANSLATE_NOOP("UndoStrings", "Section ID")},
    {"onClickHideString", QT_TRANSLATE_NOOP("UndoStrings", "Hide on Click")},
    {"onClickShowString", QT_TRANSLATE_NOOP("UndoStrings", "Show on Click")},
    {"topPaddingType", QT_TRANSLATE_NOOP("UndoStrings", "Top Padding Unit")},
    {"bottomPaddingType", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Padding Unit")},
    {"leftPaddingType", QT_TRANSLATE_NOOP("UndoStrings", "Left Padding Unit")},
    {"rightPaddingType", QT_TRANSLATE_NOOP("UndoStrings", "Right Padding Unit")},
    {"topMarginType", QT_TRANSLATE_NOOP("UndoStrings", "Top Margin Unit")},
    {"bottomMarginType", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Margin Unit")},
    {"leftMarginType", QT_TRANSLATE_NOOP("UndoStrings", "Left Margin Unit")},
    {"rightMarginType", QT_TRANSLATE_NOOP("UndoStrings", "Right Margin Unit")},
    {"topPaddingLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Top Padding Level")},
    {"bottomPaddingLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Padding Level")},
    {"leftPaddingLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Left Padding Level")},
    {"rightPaddingLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Right Padding Level")},
    {"topMarginLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Top Margin Level")},
    {"bottomMarginLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Bottom Margin Level")},
    {"leftMarginLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Left Margin Level")},
    {"rightMarginLevelString", QT_TRANSLATE_NOOP("UndoStrings", "Right Margin Level")},
    {"fontFamily", QT_TRANSLATE_NOOP("UndoStrings", "Font")},
    {"borderStyle", QT_TRANSLATE_NOOP("UndoStrings", "Border Style")},
    {"link", QT_TRANSLATE_NOOP("UndoStrings", "Link")},
    {"linkOption", QT_TRANSLATE_NOOP("UndoStrings", "Link Target")},
    {"altText", QT_TRANSLATE_NOOP("UndoStrings", "Tooltip Text")},
    {"navbarFixedToTopFlag", QT_TRANSLATE_NOOP("UndoStrings", "Fixed to Top")},
    {"navbarCenteredFlag", QT_TRANSLATE_NOOP("UndoStrings", "Centered Navigation Bar")},
    {"hoverPhotoCaptionStyle", QT_TRANSLATE_NOOP("UndoStrings", "Caption Animation")},
    {"parallaxScrollEffect", QT_TRANSLATE_NOOP("UndoStrings", "Parallax Scrolling")},
    {"textLineBreakType", QT_TRANSLATE_NOOP("UndoStrings", "Line Breaks")},
    {"carouselArrowColor", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Arrow Color")},
    {"carouselIndicatorColor", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Indicator Color")},
    {"carouselStyle", QT_TRANSLATE_NOOP("UndoStrings", "Carousel Style")},
};

} // namespace

// For example, "moveLock" gives "Lock" in the current language, while "movelock" or an empty key
// gives std::nullopt.
std::optional<QString> InspectorUndoNames::nameForKey(const QString &key)
{
    // A function-local static is initialised once, on the first call, and C++ makes concurrent
    // first calls wait for it. The hash is const from then on, so lookups only read it.
    static const QHash<QString, const char *> names = [] {
        QHash<QString, const char *> table;
        // insert() replaces the value of a key already present, so if a key were listed twice in
        // kNames the later entry would win without any warning. Keys are widened from Latin-1, so
        // they have to stay within that character set.
        for (const KeyName &entry : kNames)
            table.insert(QString::fromLatin1(entry.key), entry.name);
        return table;
    }();
    const auto found = names.constFind(key);
    // An absent key is reported as no value and not as an empty string, so the caller can tell it
    // from a real name. A new attribute therefore has no name here until it gets a row in kNames.
    if (found == names.constEnd())
        return std::nullopt;
    // The context must be spelled exactly as in the table's marks, or no translation is found.
    // Without a match translate() returns the English text itself, so a known key still yields a
    // readable name. Translating on every call instead of storing the result lets a translator
    // installed later take effect, although the hash is built only once.
    return QCoreApplication::translate("UndoStrings", found.value());
}
