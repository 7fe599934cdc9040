/*
 * Fills the panels of the side bar's Format list from static tables instead of one function per
 * panel. Rows and captions each name their panel; fill() walks both tables, sets up the matching
 * widgets with apply(), has InspectorControls place them, and then adds the extras the tables do
 * not hold. The row widgets come from the shared InspectorControls and are set up again on each
 * fill, while captions and Apply buttons are made new as children of the view. A control's action
 * name travels as a property on the widget, and a click on a plain push button reads it back and
 * passes it to sendAction_. Call prepare() before filling, since fill() takes its widgets from the
 * outlets and skips a null one.
 */
#include "FormatPanelControls.h"

#include "canvas/QuibNSTextField.h"
#include "editions/EditionSettings.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/Localizable.h"
#include "editor/inspector/TabbedInspectorPages.h"

#include <QLabel>
#include <QPushButton>

// Expands to two initialisers, so C(lineWidthSlider) gives the name "lineWidthSlider" and a
// function that returns that outlet. The lambda captures nothing and reads the outlet when called,
// so the static table can be built before the widgets exist and follows an outlet that is replaced
// later. Designated initialisers must keep declaration order, so name has to come directly before
// control in the struct.
#define C(outlet) .name = #outlet, .control = [](const InspectorControls &c) -> QWidget * { return c.outlet; }

namespace {

using P = FormatPanelCatalogue::Panel;
using Row = FormatPanelControls::Row;
using Field = FormatPanelControls::Field;
using Look = FormatPanelControls::SegmentLook;
using T = ColorPick::Target;

// The ceiling of the border and line width sliders while gBorderColorOption is off; widthMaximum()
// chooses between this value and the next.
constexpr double kWidthMaximum = 10;
constexpr double kBorderAndLineWidthMaximum = 30;
constexpr int kTickMarks = 10;
constexpr int kCaptionFontSize = 12;
constexpr int kLinkFontSize = 12;
constexpr int kAltTextFontSize = 14;
constexpr int kFontSizeFontSize = 20;
constexpr QLatin1String kFontSizeFont{"Helvetica Neue"};
constexpr const char *kApplyTitle = "Apply";
// Sits beside the Max Width and Section ID fields: those run from x 15 to 155, which leaves a gap
// of 15 before the button.
const QRect kApplyFrame(170, 60, 80, 25);
// The platform's grey (half white) and dark grey (a third white).
const QColor kGray(0x80, 0x80, 0x80);
const QColor kDarkGray(0x55, 0x55, 0x55);

// Both ends are included: numbers(1, 3) gives "1", "2", "3". If first is greater than last the
// list is empty.
QStringList numbers(int first, int last)
{
    QStringList titles;
    for (int n = first; n <= last; ++n)
        titles << QString::number(n);
    return titles;
}

const QStringList kLevels{"None", "Tiny", "Small", "Medium", "Large", "XL", "XXL"};
const QStringList kColumns = numbers(1, 12);
// Starts at 0, unlike kColumns, so here an item's index equals its number, while in kColumns it is
// one less.
const QStringList kShifts = numbers(0, 12);
const QStringList kShiftTypes{"None", "Push", "Pull"};
// The same words as kYesNo in the opposite order: "Yes" is item 1 here and item 0 there. Swapping
// the lists changes what an item index means in the pop-ups that use them.
const QStringList kNoYes{"No", "Yes"};
const QStringList kYesNo{"Yes", "No"};
const QStringList kLightDark{"Light", "Dark"};
// Fifteen items, in steps of one up to 10 and then in tens. An index gives the speed only for the
// first ten: item 9 is "10", but item 10 is "20". Work from the title, not the index.
const QStringList kSpeeds = numbers(1, 10) + QStringList{"20", "30", "40", "50", "60"};
// The widths add up to 250, which is what the frame {10, 60, -20, 25} comes to in a side bar 270
// wide. The labels are shown as written, as the rows using this list ask for no other look.
const QList<FormatPanelControls::Segment> kBorderStyles{{"solid", 63}, {"dashed", 63}, {"dotted", 62}, {"none", 62}};

// A caption a panel makes anew on every build.
struct Caption {
    P panel;
    // The literal to show, or the key to look up when localized is set. Only the pointer is kept,
    // so it must point to text that lives as long as the program, as string literals do.
    const char *text;
    QRect frame;
    bool localized;
    // Chooses kDarkGray for the text; otherwise kGray is used.
    bool darkGray;
    // Centres the text across the frame; otherwise it starts at the left. It is centred vertically
    // in both cases.
    bool centred;
};

// Built once, on the first call, and shared from then on. It holds text and frames only;
// addCaptions() makes the labels from it. QT_TRANSLATE_NOOP merely marks a string for the
// translation tools, and the lookup waits until a label is made.
const QList<Caption> &captions()
{
    static const QList<Caption> list = [] {
        QList<Caption> c{
            {P::PositionAndSize, "X", {20, 45, 50, 20}, false, false, true},
            {P::PositionAndSize, "Y", {80, 45, 50, 20}, false, false, true},
            {P::PositionAndSize, QT_TRANSLATE_NOOP("Localizable", "Width"), {140, 45, 50, 20}, true, false, true},
            {P::PositionAndSize, QT_TRANSLATE_NOOP("Localizable", "Height"), {200, 45, 50, 20}, true, false, true},
        };
        // Padding and Margin share one layout. Each caption lies 20 above its pop-up and 10 to its
        // left: "Bottom" at (140, 50) belongs to the pop-up at (150, 70) in levelFrames. Move the
        // two together.
        for (P panel : {P::Padding, P::Margin})
            c << Caption{panel, "Top", {10, 50, 50, 20}, false, false, false}
              << Caption{panel, "Bottom", {140, 50, 50, 20}, false, false, false}
              << Caption{panel, QT_TRANSLATE_NOOP("Localizable", "Left"), {10, 100, 50, 20}, true, false, false}
              << Caption{panel, QT_TRANSLATE_NOOP("Localizable", "Right"), {140, 100, 50, 20}, true, false, false};
        // The captions are 35 apart, each starting 5 below the top of its pop-up: 55 beside 50, 90
        // beside 85, and so on.
        c << Caption{P::ResponsiveGridSettings, QT_TRANSLATE_NOOP("Localizable", "Large Screen >=1200px"),
                     {20, 55, 150, 30}, true, true, false}
          << Caption{P::ResponsiveGridSettings, QT_TRANSLATE_NOOP("Localizable", "Medium Screen >=992px"),
                     {20, 90, 150, 30}, true, true, false}
          << Caption{P::ResponsiveGridSettings, QT_TRANSLATE_NOOP("Localizable", "Small Screen >=768px"),
                     {20, 125, 150, 30}, true, true, false}
          << Caption{P::ResponsiveGridSettings, QT_TRANSLATE_NOOP("Localizable", "Extra Small <768px"),
                     {20, 160, 150, 30}, true, true, false};
        c << Caption{P::RearrangeColumnOrder, QT_TRANSLATE_NOOP("Localizable", "Large Screen"), {20, 55, 100, 30},
                     true, true, false}
          << Caption{P::RearrangeColumnOrder, QT_TRANSLATE_NOOP("Localizable", "Medium Screen"), {20, 85, 100, 30},
                     true, true, false}
          << Caption{P::RearrangeColumnOrder, QT_TRANSLATE_NOOP("Localizable", "Small Screen"), {20, 125, 100, 30},
                     true, true, false}
          << Caption{P::RearrangeColumnOrder, QT_TRANSLATE_NOOP("Localizable", "Extra Small Screen"),
                     {20, 160, 100, 30}, true, true, false};
        c << Caption{P::NavigationMenuSettings, QT_TRANSLATE_NOOP("Localizable", "Fixed to top"), {20, 55, 150, 30},
                     true, true, false}
          << Caption{P::NavigationMenuSettings, QT_TRANSLATE_NOOP("Localizable", "Centered"), {20, 105, 150, 30},
                     true, true, false}
          << Caption{P::NavigationMenuSettings, QT_TRANSLATE_NOOP("Localizable", "Shadow"), {20, 155, 150, 30}, true,
                     true, false};
        // The order must match popUps in carouselRows(), because a caption and its pop-up are
        // paired only by their position. Entry 2, "Navigation Arrows", lands at y 155, beside the
        // third pop-up at y 150.
        const char *carousel[] = {QT_TRANSLATE_NOOP("Localizable", "Auto Play"),
                                  QT_TRANSLATE_NOOP("Localizable", "Speed (in sec)"),
                                  QT_TRANSLATE_NOOP("Localizable", "Navigation Arrows"),
                                  QT_TRANSLATE_NOOP("Localizable", "Arrow Color"),
                                  QT_TRANSLATE_NOOP("Localizable", "Arrow Style"),
                                  QT_TRANSLATE_NOOP("Localizable", "Slide Indicators"),
                                  QT_TRANSLATE_NOOP("Localizable", "Indicator Color")};
        // The height comes from the index, so an entry inserted in the middle moves all later
        // captions down by 50. The same entry is then needed at the same place in carouselRows().
        for (int r = 0; r < int(std::size(carousel)); ++r)
            c << Caption{P::CarouselSettings, carousel[r], {20, 55 + 50 * r, 150, 30}, true, true, false};
        return c;
    }();
    return list;
}

// The rows of the carousel panel: a pop-up a row, 50 apart.
QList<Row> carouselRows()
{
    // A local type with just the columns that differ between the pop-ups. Its first two members
    // stand in the order that C() writes them; the panel and the frame are filled in by the loop
    // below.
    const struct {
        const char *name;
        QWidget *(*control)(const InspectorControls &);
        QStringList items;
    } popUps[] = {
        {C(carouselAutoPlayButton), .items = kNoYes},
        {C(carouselSpeedButton), .items = kSpeeds},
        {C(carouselArrowButton), .items = kNoYes},
        {C(carouselArrowColorButton), .items = kLightDark},
        {C(carouselArrowStyleButton), .items = {"Default", "Arrow", "Circle Arrow", "Triangle", "Chevron"}},
        {C(carouselIndicatorButton), .items = kNoYes},
        {C(carouselIndicatorColorButton), .items = kLightDark},
    };
    QList<Row> rows;
    // The frame follows from the index: pop-up 3 gets y 50 + 50 * 3 = 200, and its caption sits at
    // 205.
    for (int r = 0; r < int(std::size(popUps)); ++r)
        rows << Row{.panel = P::CarouselSettings,
                    .name = popUps[r].name,
                    .control = popUps[r].control,
                    .frame = {150, 50 + 50 * r, 100, 30},
                    .items = popUps[r].items};
    return rows;
}

// Gives the control one segment per entry. What a label means depends on look: the name of a
// picture, a key to translate, or text to show as it stands.
void setSegments(SegmentedControl &control, const QList<FormatPanelControls::Segment> &segments, Look look)
{
    // The count is set first so that the indices used in the loop refer to segments of this list,
    // whatever the control held before.
    control.setSegmentCount(int(segments.size()));
    for (int i = 0; i < int(segments.size()); ++i) {
        const FormatPanelControls::Segment &segment = segments.at(i);
        if (look == Look::Image)
            control.setIcon(i, QIcon(InspectorArtwork::namedImage(QString::fromLatin1(segment.label))));
        else
            control.setLabel(i, look == Look::LocalizedText ? Localizable::text(segment.label)
                                                            : QString::fromLatin1(segment.label));
        control.setSegmentWidth(i, segment.width);
    }
}

// Centres the text and then applies what the kind asks for. apply() does not call this for
// Field::None, so such a field keeps its own alignment too.
void setField(NumberField &field, Field kind)
{
    field.setAlignment(Qt::AlignCenter);
    switch (kind) {
    case Field::Integer:
        field.setFormat(NumberField::Format::Integer);
        break;
    case Field::Decimal:
        field.setFormat(NumberField::Format::Decimal);
        break;
    // For values that are shown but not typed, such as line spacing and reflection, where the
    // slider beside the field is the input.
    case Field::DisplayOnly:
        field.setReadOnly(true);
        field.setEnabled(false);
        break;
    case Field::None:
    // Text fields are centred but get no number format, so this code puts no numeric limit on what
    // is typed, even for the table's row and column counts.
    case Field::Text:
        break;
    }
}

// Sets the size in pixels, not points, so it fits the fixed pixel frames. A null control is
// ignored.
void setPixelFont(QWidget *control, int size, const QString &family = {})
{
    if (!control)
        return;
    // Without a family the control's present font is kept and only its size changes. With a family
    // a fresh QFont is built, so weight, italics and other settings of the old font are dropped.
    QFont font = family.isEmpty() ? control->font() : QFont(family);
    font.setPixelSize(size);
    control->setFont(font);
}

// A width of zero or less is an amount to add to the side bar's width, which lets a control
// stretch with it. In a side bar 270 wide, {10, 60, -20, 25} becomes 250 wide and ends at x 260.
// The x position is not subtracted, so {20, 50, -20, 40} is also 250 wide and ends at 270.
QRect frameFor(const QRect &frame, int sideBarWidth)
{
    return frame.width() > 0 ? frame : QRect(frame.x(), frame.y(), sideBarWidth + frame.width(), frame.height());
}

} // namespace

// The table is built on the first call and stays unchanged. It copies kLevels, kBorderStyles and
// other constants of this file, so it must not first be called from another file's static
// initialiser, when they may still be empty. Controls of one panel are placed in table order.
const QList<Row> &FormatPanelControls::rows()
{
    static const QList<Row> table = [] {
        QList<Row> r{
            {.panel = P::PositionAndSize, C(originXTextField), .frame = {20, 60, 50, 25}, .field = Field::Integer},
            {.panel = P::PositionAndSize, C(originYTextField), .frame = {80, 60, 50, 25}, .field = Field::Integer},
            {.panel = P::PositionAndSize, C(widthTextField), .frame = {140, 60, 50, 25}, .field = Field::Integer},
            {.panel = P::PositionAndSize, C(heightTextField), .frame = {200, 60, 50, 25}, .field = Field::Integer},

            {.panel = P::FontStyle, C(fontPopupButton), .frame = {10, 50, 160, 30}, .action = "updateFontFamily"},
            {.panel = P::FontStyle, C(fontSizeTextbox), .frame = {180, 50, 50, 30}, .field = Field::Text,
             .action = "updateTextViewFontSize"},
            {.panel = P::FontStyle, C(fontSizeStepper), .frame = {230, 50, 20, 25}, .minimum = 1, .maximum = 295,
             .action = "updateFontSize"},

            {.panel = P::TextAlignment, C(textAlignmentSegmentedControl), .frame = {20, 50, -20, 40},
             .segments = {{"align_left", 55}, {"align_center", 55}, {"align_right", 55}, {"align_justify", 55}},
             .look = Look::Image, .action = "updateTextAlignment"},
            {.panel = P::TextVerticalAlignment, C(verticalAlignmentSegmentedControl), .frame = {20, 50, -20, 40},
             .segments = {{"align_horizontal_top_black", 75},
                          {"align_horizontal_center_black", 75},
                          {"align_horizontal_bottom_black", 75}},
             .look = Look::Image, .action = "updateTextAlignment"},

            {.panel = P::BorderType, C(borderSegmentedControl), .frame = {10, 60, -20, 25}, .segments = kBorderStyles,
             .action = "updateBorder"},
            {.panel = P::BorderThickness, C(borderWidthSlider), .frame = {5, 60, 185, 20}, .tickMarks = kTickMarks,
             .widthRange = true},
            {.panel = P::BorderThickness, C(borderWidthTextField), .frame = {200, 60, 65, 25},
             .field = Field::Integer},
            {.panel = P::LineThickness, C(lineWidthSlider), .frame = {5, 60, 205, 20}, .tickMarks = kTickMarks,
             .widthRange = true},
            {.panel = P::LineThickness, C(lineWidthTextField), .frame = {220, 60, 45, 25}, .field = Field::Integer},
            {.panel = P::LinePattern, C(lineSegmentedControl), .frame = {10, 60, -20, 25}, .segments = kBorderStyles,
             .action = "updateBorder"},
        };

        // One frame per side in the order top, bottom, left, right, in two columns and two rows.
        // Padding and Margin both use it.
        const QRect levelFrames[] = {{20, 70, 110, 30}, {150, 70, 110, 30}, {20, 120, 110, 30}, {150, 120, 110, 30}};
        // Only the panel and the outlet are given here. Each group of four must keep the order of
        // levelFrames, since the loop chooses the frame by index alone.
        const Row padding[] = {
            {.panel = P::Padding, C(topPaddingLevelPopupButton)},
            {.panel = P::Padding, C(bottomPaddingLevelPopupButton)},
            {.panel = P::Padding, C(leftPaddingLevelPopupButton)},
            {.panel = P::Padding, C(rightPaddingLevelPopupButton)},
            {.panel = P::Margin, C(topMarginLevelPopupButton)},
            {.panel = P::Margin, C(bottomMarginLevelPopupButton)},
            {.panel = P::Margin, C(leftMarginLevelPopupButton)},
            {.panel = P::Margin, C(rightMarginLevelPopupButton)},
        };
        for (int i = 0; i < int(std::size(padding)); ++i) {
            Row level = padding[i];
            // The remainder starts the frames again for Margin: entry 6,
            // leftMarginLevelPopupButton, gets frame 6 % 4 = 2, at (20, 120).
            level.frame = levelFrames[i % 4];
            level.items = kLevels;
            level.action = "updateMarginAndPadding";
            r << level;
        }

        // The pop-ups of the two grid panels with their places. Their items and their common
        // action are added in the loop below.
        const Row columns[] = {
            {.panel = P::ResponsiveGridSettings, C(largeScreenPopupButton), .frame = {180, 50, 50, 30}},
            {.panel = P::ResponsiveGridSettings, C(mediumScreenPopupButton), .frame = {180, 85, 50, 30}},
            {.panel = P::ResponsiveGridSettings, C(smallScreenPopupButton), .frame = {180, 120, 50, 30}},
            {.panel = P::ResponsiveGridSettings, C(extraSmallScreenPopupButton), .frame = {180, 155, 50, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeLargeScreenPopupButton_type), .frame = {130, 50, 60, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeLargeScreenPopupButton), .frame = {195, 50, 40, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeMediumScreenPopupButton_type), .frame = {130, 85, 60, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeMediumScreenPopupButton), .frame = {195, 85, 40, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeSmallScreenPopupButton_type), .frame = {130, 120, 60, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeSmallScreenPopupButton), .frame = {195, 120, 40, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeExtraSmallScreenPopupButton_type),
             .frame = {130, 155, 60, 30}},
            {.panel = P::RearrangeColumnOrder, C(arrangeExtraSmallScreenPopupButton), .frame = {195, 155, 40, 30}},
        };
        for (const Row &column : columns) {
            Row grid = column;
            // The outlet's name decides the list: arrangeLargeScreenPopupButton_type gets None,
            // Push and Pull, and arrangeLargeScreenPopupButton gets 0 to 12. Renaming an outlet so
            // that it gains or loses "_type" would change its items.
            const bool shiftType = QByteArray(grid.name).endsWith("_type");
            // The panel is tested first, so the responsive grid pop-ups offer 1 to 12 whatever
            // their names end with.
            grid.items = grid.panel == P::ResponsiveGridSettings ? kColumns : shiftType ? kShiftTypes : kShifts;
            grid.action = "updateSectionGridSettings";
            r << grid;
        }

        // A count's text field and its stepper send the same action, so either one leads to the
        // same refresh. The limits of 1 and 99 are set on the stepper alone.
        r << Row{.panel = P::NumberOfColumns, C(numOfTableColumnTextField), .frame = {80, 60, 100, 25},
                 .field = Field::Text, .action = "refreshTable"}
          << Row{.panel = P::NumberOfColumns, C(numOfTableColumnStepper), .frame = {200, 60, 40, 25}, .minimum = 1,
                 .maximum = 99, .action = "refreshTable"}
          << Row{.panel = P::AnimationStyle, C(hoverAnimationStylePopupButton), .frame = {30, 50, 150, 30},
                 .items = {"Slide", "Fade"}}
          << Row{.panel = P::NumberOfRows, C(numOfTableRowTextField), .frame = {80, 60, 100, 25},
                 .field = Field::Text, .action = "refreshTable"}
          << Row{.panel = P::NumberOfRows, C(numOfTableRowStepper), .frame = {200, 60, 40, 25}, .minimum = 1,
                 .maximum = 99, .action = "refreshTable"}
          << Row{.panel = P::TableCodeGeneration, C(tableStyleButton), .frame = {60, 50, 150, 30},
                 .items = {"Cell-based", "Default"}}
          << Row{.panel = P::NavigationMenuSettings, C(fixedToTopPopupButton), .frame = {180, 50, 50, 30},
                 .items = kYesNo}
          << Row{.panel = P::NavigationMenuSettings, C(navbarCenteredPopupButton), .frame = {180, 100, 50, 30},
                 .items = kYesNo}
          << Row{.panel = P::NavigationMenuSettings, C(navbarShadowButton), .frame = {180, 150, 50, 30},
                 .items = kNoYes};
        r << carouselRows();
        // Max Width and Section ID name no action here. Their panels get an Apply button from
        // fill(), and that button carries the action instead.
        r << Row{.panel = P::MaxWidth, C(maxWidthTextField), .frame = {15, 60, 140, 25}, .field = Field::Text}
          << Row{.panel = P::SectionID, C(sectionIDTextField), .frame = {15, 60, 140, 25}, .field = Field::Text}
          << Row{.panel = P::InitialLaunchState, C(initialStateSegmentedControl), .frame = {5, 60, 255, 25},
                 .segments = {{QT_TRANSLATE_NOOP("Localizable", "Shown"), 125},
                              {QT_TRANSLATE_NOOP("Localizable", "Hidden"), 125}},
                 .look = Look::LocalizedText}
          << Row{.panel = P::ParallaxScrollingEffect, C(parallaxScrollEffectPopupButton), .frame = {30, 60, 150, 30},
                 .items = {"None", "Scroll"}}
          << Row{.panel = P::Alignment, C(responsiveAlignmentControl), .frame = {10, 60, 245, 25},
                 .segments = {{QT_TRANSLATE_NOOP("Localizable", "Auto"), 60},
                              {QT_TRANSLATE_NOOP("Localizable", "Left"), 60},
                              {QT_TRANSLATE_NOOP("Localizable", "Center"), 60},
                              {QT_TRANSLATE_NOOP("Localizable", "Right"), 60}},
                 .look = Look::LocalizedText, .action = "updateResponsiveAlignment"}
          << Row{.panel = P::ImageMask, C(imageMaskApplyCheckmark), .frame = {20, 55, 100, 25}, .title = "Apply Mask",
                 .action = "adjustMaskFilter"}
          << Row{.panel = P::ImageMask, C(imageMaskButton), .frame = {150, 55, 100, 25}, .title = "Mask Shape",
                 .action = "selectMaskImage"}
          << Row{.panel = P::PositionLock, C(lockSegmentedControl), .frame = {5, 60, 255, 25},
                 .segments = {{QT_TRANSLATE_NOOP("Localizable", "Unlock"), 125},
                              {QT_TRANSLATE_NOOP("Localizable", "Lock"), 125}},
                 .look = Look::LocalizedText}
          << Row{.panel = P::TextLineBreaks, C(textLineBreakPopupButton), .frame = {30, 50, 150, 30},
                 .items = {"Add Line Breaks", "Ignore Line Breaks"}}
          << Row{.panel = P::LineSpacing, C(lineSpacingSlider), .frame = {5, 60, 185, 20}, .minimum = -0.1,
                 .maximum = 3.0, .tickMarks = kTickMarks, .action = "updateLineSpacing"}
          << Row{.panel = P::LineSpacing, C(lineSpacingTextField), .frame = {200, 60, 65, 25},
                 .field = Field::DisplayOnly}
          << Row{.panel = P::CornerRadius, C(cornerRadiusSlider), .frame = {5, 60, 185, 20}, .maximum = 100,
                 .tickMarks = kTickMarks}
          << Row{.panel = P::CornerRadius, C(cornerRadiusTextField), .frame = {200, 60, 65, 25},
                 .field = Field::Integer}
          << Row{.panel = P::Opacity, C(opacitySlider), .frame = {5, 60, 185, 20}, .maximum = 1,
                 .tickMarks = kTickMarks, .action = "updateOpacity"}
          << Row{.panel = P::Opacity, C(opacityTextField), .frame = {200, 60, 65, 25}, .field = Field::Decimal,
                 .action = "updateOpacity"}
          << Row{.panel = P::BackgroundOpacity, C(backgroundOpacitySlider), .frame = {5, 60, 185, 20},
                 .maximum = 1, .tickMarks = kTickMarks}
          << Row{.panel = P::BackgroundOpacity, C(backgroundOpacityTextField), .frame = {200, 60, 65, 25},
                 .field = Field::Decimal}
          << Row{.panel = P::ReflectionLevel, C(reflectionSizeSlider), .frame = {5, 60, 185, 20}, .maximum = 1,
                 .tickMarks = kTickMarks, .action = "updateReflection"}
          << Row{.panel = P::ReflectionLevel, C(reflectionSizeTextField), .frame = {200, 60, 65, 25},
                 .field = Field::DisplayOnly}
          << Row{.panel = P::Shadow, C(shadowSegmentedControl), .frame = {5, 55, 255, 25},
                 .segments = {{"effects_delete", 125}, {"effects_add", 125}}, .look = Look::Image,
                 .action = "updateShadow"}
          << Row{.panel = P::ShadowBlur, C(shadowBlurSlider), .frame = {5, 60, 185, 20}, .maximum = 10,
                 .tickMarks = kTickMarks, .action = "updateDetailedShadow"}
          << Row{.panel = P::ShadowBlur, C(shadowBlurTextField), .frame = {200, 60, 65, 25}, .field = Field::Integer}
          << Row{.panel = P::ShadowHorizontalDistance, C(shadowHorizontalOffsetSlider), .frame = {5, 60, 185, 20},
                 .minimum = -10, .maximum = 10, .tickMarks = 1, .action = "updateDetailedShadow"}
          << Row{.panel = P::ShadowHorizontalDistance, C(shadowHorizontalOffsetTextField),
                 .frame = {200, 60, 65, 25}, .field = Field::Integer}
          << Row{.panel = P::ShadowVerticalDistance, C(shadowVerticalOffsetSlider), .frame = {5, 60, 185, 20},
                 .minimum = -10, .maximum = 10, .tickMarks = 1, .action = "updateDetailedShadow"}
          << Row{.panel = P::ShadowVerticalDistance, C(shadowVerticalOffsetTextField), .frame = {200, 60, 65, 25},
                 .field = Field::Integer}
          << Row{.panel = P::Hyperlink, C(hyperLinkTextField), .frame = {5, 55, 255, 30}}
          << Row{.panel = P::LinkLaunchWindow, C(linkOptionSegmentedControl), .frame = {0, 55, 255, 40},
                 .segments = {{"_self", 83}, {"_blank", 83}, {"_parent", 83}}}
          << Row{.panel = P::ImageTooltip, C(altTextField), .frame = {5, 55, 255, 30}}
          << Row{.panel = P::ScrollLock, C(scrollSegmentedControl), .frame = {5, 60, 255, 25},
                 .segments = {{"Scrolling", 125}, {"Non Scrolling", 125}}}
          << Row{.panel = P::Rotation, C(rotationApplyCheckmark), .frame = {20, 55, 110, 25},
                 .title = "Apply Rotation", .action = "resetRotation"}
          << Row{.panel = P::Rotation, C(rotationSlider), .frame = {165, 58, 28, 30}, .maximum = 360,
                 .action = "updateRotation"}
          << Row{.panel = P::Rotation, C(rotationAngleTextField), .frame = {200, 60, 65, 25},
                 .field = Field::Integer};
        return r;
    }();
    return table;
}

// clicks_ is an empty QObject that serves as the context of the click connections, which lets this
// class receive signals without being a QObject itself.
FormatPanelControls::FormatPanelControls(InspectorControls &controls, InspectorColors &colors,
                                         SendAction sendAction)
    : controls_(controls), colors_(colors), sendAction_(std::move(sendAction)), clicks_(std::make_unique<QObject>())
{
}

// Destroying clicks_ breaks the connections made by connectOnce(). Buttons that outlive this
// object can then still be clicked without running a lambda that holds a dangling this.
FormatPanelControls::~FormatPanelControls() = default;

// The option is read on each call, not stored. A change to it reaches a width slider when its
// panel is next filled and apply() sets the range again.
double FormatPanelControls::widthMaximum()
{
    return gBorderColorOption ? kBorderAndLineWidthMaximum : kWidthMaximum;
}

// Gives an empty string for a null control and for one that carries no action.
QString FormatPanelControls::actionOf(const QWidget *control)
{
    return control ? control->property(TabbedInspectorPages::ActionProperty).toString() : QString();
}

void FormatPanelControls::prepare()
{
    controls_.makeFormatPanelControls();
    colors_.refreshCanvasColor();
}

// Captions come first, then the table's controls, then the extras in the switch. Captions and
// Apply buttons are created on each call, so pass a view that has not been filled before; a second
// fill of the same view would stack another set on top of the first.
void FormatPanelControls::fill(FormatPanelCatalogue::Panel panel, QWidget *view, int sideBarWidth)
{
    addCaptions(panel, view);
    for (const Row &row : rows()) {
        if (row.panel != panel)
            continue;
        QWidget *control = row.control(controls_);
        // An outlet without a widget is left out, and the rest of the panel is still built.
        if (!control)
            continue;
        apply(row, control);
        controls_.place(control, view, frameFor(row.frame, sideBarWidth));
    }

    // The extras run after the rows, so the fonts and placeholders set here go on top of what
    // apply() did.
    switch (panel) {
    case P::FontStyle:
        setPixelFont(controls_.fontSizeTextbox, kFontSizeFontSize, kFontSizeFont);
        break;
    // The six colour panels have no rows in the table; their content is the one button added here.
    case P::ColorText:
        addColorButton(T::Text, view);
        break;
    case P::ColorShape:
        addColorButton(T::Shape, view);
        break;
    case P::ColorHoverText:
        addColorButton(T::HoverText, view);
        break;
    case P::ColorHoverShape:
        addColorButton(T::HoverBackground, view);
        break;
    case P::ColorBorder:
        addColorButton(T::Border, view);
        break;
    case P::ColorBackground:
        addColorButton(T::Canvas, view);
        break;
    case P::MaxWidth:
        // The name is sent when the button is clicked, through the same route as the actions in
        // the table.
        addApplyButton("resignMaxWidthTextField", view);
        break;
    case P::SectionID:
        addApplyButton("resignSectionIDTextField", view);
        break;
    case P::Hyperlink:
        if (QuibNSTextField *link = controls_.hyperLinkTextField) {
            // Shown as written, whereas the tooltip's placeholder below goes through the
            // localisation table.
            link->setCellPlaceholder(QStringLiteral("http://"));
            setPixelFont(link, kLinkFontSize);
        }
        break;
    case P::ImageTooltip:
        if (NumberField *altText = controls_.altTextField) {
            altText->setCellPlaceholder(Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Image Tooltip Text")));
            setPixelFont(altText, kAltTextFontSize);
        }
        break;
    default:
        break;
    }
}

// Picks the set-up by the widget's real class, and the first match in the chain wins. Columns that
// do not concern that class are ignored, such as items on a slider. The control must not be null;
// fill() checks that.
void FormatPanelControls::apply(const Row &row, QWidget *control)
{
    // Written even when the row has no action: an invalid QVariant removes a dynamic property, so
    // a reused control does not keep an action from earlier.
    control->setProperty(TabbedInspectorPages::ActionProperty,
                         row.action ? QVariant(QString::fromLatin1(row.action)) : QVariant());
    if (auto *slider = qobject_cast<ValueSlider *>(control)) {
        // With widthRange set, row.maximum is ignored and the upper end is 30 or 10, depending on
        // gBorderColorOption.
        slider->setRange(row.minimum, row.widthRange ? widthMaximum() : row.maximum);
        slider->setNumberOfTickMarks(row.tickMarks);
    } else if (auto *stepper = qobject_cast<Stepper *>(control)) {
        stepper->setRange(row.minimum, row.maximum);
    } else if (auto *dial = qobject_cast<DialControl *>(control)) {
        // The dial takes whole numbers, so a fraction in the row would be cut off. The rotation
        // row's maximum of 360 passes unchanged.
        dial->setRange(int(row.minimum), int(row.maximum));
    } else if (auto *popUp = qobject_cast<PopUpButton *>(control)) {
        popUp->addItemsWithTitles(row.items);
    } else if (auto *segmented = qobject_cast<SegmentedControl *>(control); segmented && !row.segments.isEmpty()) {
        setSegments(*segmented, row.segments, row.look);
    } else if (auto *field = qobject_cast<NumberField *>(control); field && row.field != Field::None) {
        setField(*field, row.field);
    }
    // Stands outside the chain above, so a button of any class can take a title. Without one its
    // present text stays.
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && row.title)
        button->setText(QString::fromLatin1(row.title));
    // A plain button has no binding to send its action after.
    if (auto *button = qobject_cast<QPushButton *>(control); button && row.action)
        connectOnce(button);
}

// Makes a label for each caption of the panel. The view is the parent and deletes them, so no
// pointer is kept here.
void FormatPanelControls::addCaptions(FormatPanelCatalogue::Panel panel, QWidget *view) const
{
    for (const Caption &caption : captions()) {
        if (caption.panel != panel)
            continue;
        auto *label = new QLabel(caption.localized ? Localizable::text(caption.text) : QString::fromLatin1(caption.text),
                                 view);
        label->setGeometry(caption.frame);
        setPixelFont(label, kCaptionFontSize);
        // Changes only the text colour in a copy of the label's palette; the other colours stay as
        // they were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, caption.darkGray ? kDarkGray : kGray);
        label->setPalette(palette);
        label->setAlignment((caption.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        // Needed when the view is already visible, because Qt does not show a child added to a
        // visible parent by itself.
        label->show();
    }
}

// The target is used twice: as the index of the current colour in selectedColors() and to find the
// button for that colour. It must therefore be a valid index, as the ColorPick targets passed by
// fill() are meant to be.
void FormatPanelControls::addColorButton(int target, QWidget *view)
{
    ColorSwatchButton *button = colors_.createColorButton(colors_.selectedColors().at(size_t(target)),
                                                          colors_.colorButton(target));
    // With no button to show, the panel keeps only its captions, if it has some.
    if (!button)
        return;
    button->setParent(view);
    // Moving a widget to a new parent hides it, so it has to be shown again after setParent().
    button->show();
}

// Makes a new button on each call, owned by the view. It carries its action in the same property
// as the table's controls, so connectOnce() can treat both alike.
void FormatPanelControls::addApplyButton(const char *action, QWidget *view)
{
    auto *apply = new QPushButton(QString::fromLatin1(kApplyTitle), view);
    apply->setGeometry(kApplyFrame);
    apply->setProperty(TabbedInspectorPages::ActionProperty, QString::fromLatin1(action));
    connectOnce(apply);
    apply->show();
}

// The table's buttons are reused, so apply() brings the same button here on each fill. Without the
// check, a panel filled three times would send its action three times for one click.
void FormatPanelControls::connectOnce(QAbstractButton *button)
{
    // Null entries are dropped before the search, so they do not pile up in the list as panels are
    // rebuilt.
    connected_.removeAll(nullptr);
    if (connected_.contains(button))
        return;
    connected_ << button;
    // The action is read at the moment of the click, not captured, so a name that apply() sets
    // later takes effect without a new connection. Holding the plain button pointer is enough,
    // since the connection ends when the button is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, clicks_.get(), [this, button] {
        // With an empty callback a click does nothing.
        if (sendAction_)
            sendAction_(actionOf(button), button);
    });
}
