/*
 * Fills three empty page widgets with controls that live longer than the pages. The usual order
 * for a control is to set its look, range and segments, attach the action name if it has one, then
 * place it on the page and bind it. The Style and Effects controls come from InspectorControls,
 * the colour controls through InspectorColors. Centring runs last because it replaces the x of
 * frames given earlier. A control may be null, so the helpers that take one return early. Plain
 * labels are created on each build and belong to the page, so build needs fresh pages.
 */
#include "TabbedInspectorPages.h"

#include "ColorPick.h"
#include "InspectorBindings.h"
#include "InspectorColors.h"
#include "InspectorControls.h"
#include "Localizable.h"
#include "canvas/QuibNSTextField.h"
#include "TabbedInspector.h"

#include "editions/EditionSettings.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"

#include <QLabel>

namespace {

using FieldFormat = NumberField::Format;

constexpr int kTickMarks = 10;
constexpr int kPageLabelFontSize = 12;
constexpr int kHintFontSize = 10;
constexpr int kFontSizeFontSize = 20;
constexpr const char *kFontSizeFont = "Helvetica Neue";
constexpr int kAltTextFontSize = 14;
// These limits go to the stepper; the size field beside it gets no range on this page.
constexpr double kFontSizeMinimum = 1;
constexpr double kFontSizeMaximum = 295;
constexpr double kBorderWidthMaximum = 10;
constexpr double kBorderAndLineWidthMaximum = 30;
constexpr double kCornerRadiusMaximum = 100;
// The minimum is below zero, so whatever reads the line-spacing slider has to accept small
// negative values.
constexpr double kLineSpacingMinimum = -0.1;
constexpr double kLineSpacingMaximum = 3;
constexpr const char *kScrollHint = "*Preview to see scroll effects";

// One text segment: a Latin-1 label and its width. Its place in the array is its segment index.
struct Segment {
    const char *label;
    int width;
};
// The widths add up to 63 + 63 + 62 + 62 = 250, which leaves 5 of the 255-wide frame. Reordering
// the entries changes which index stands for which style.
constexpr Segment kBorderStyles[] = {{"solid", 63}, {"dashed", 63}, {"dotted", 62}, {"none", 62}};
constexpr Segment kLinkTargets[] = {{"_self", 83}, {"_blank", 83}, {"_parent", 83}};
constexpr Segment kScrolling[] = {{"Scrolling", 125}, {"Non Scrolling", 125}};
constexpr int kAlignmentSegmentWidth = 35;
constexpr int kShadowSegmentWidth = 125;
// Index 0 is left and index 3 is justify; four segments of 35 take 140 of the 170-wide frame.
const QLatin1String kAlignmentImages[] = {InspectorArtwork::AlignLeft, InspectorArtwork::AlignCenter,
                                          InspectorArtwork::AlignRight, InspectorArtwork::AlignJustify};
const QLatin1String kShadowImages[] = {InspectorArtwork::EffectsDelete, InspectorArtwork::EffectsAdd};

// N is deduced from the array, so the segment count follows the table: kLinkTargets gives 3. The
// count is set first, so that indexes 0 to N - 1 exist when the labels and widths are written.
template <size_t N>
void setSegments(SegmentedControl *control, const Segment (&segments)[N])
{
    if (!control)
        return;
    control->setSegmentCount(int(N));
    for (int i = 0; i < int(N); ++i) {
        control->setLabel(i, QString::fromLatin1(segments[i].label));
        control->setSegmentWidth(i, segments[i].width);
    }
}

template <size_t N>
void setImageSegments(SegmentedControl *control, const QLatin1String (&images)[N], int width)
{
    if (!control)
        return;
    control->setSegmentCount(int(N));
    for (int i = 0; i < int(N); ++i) {
        control->setIcon(i, QIcon(InspectorArtwork::namedImage(images[i])));
        control->setSegmentWidth(i, width);
    }
}

// Stores the action as a string property, so a misspelt name still compiles. A control that never
// passes through here gets no action name from this builder; the border width and corner radius
// rows are examples.
void setAction(QWidget *control, const char *action)
{
    if (control)
        control->setProperty(TabbedInspectorPages::ActionProperty, QString::fromLatin1(action));
}

// Without a family the control's own font is copied and only its size changes. With a family a new
// font is built, so a weight or slant the control had before is dropped.
void setFontSize(QWidget *control, int pixels, const char *family = nullptr)
{
    if (!control)
        return;
    QFont font = family ? QFont(QString::fromLatin1(family)) : control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

// A static text: no frame, no background, not editable, dark grey.
void styleAsLabel(QLabel *label, int fontSize = kPageLabelFontSize, QColor color = Qt::darkGray)
{
    if (!label)
        return;
    setFontSize(label, fontSize);
    // The palette is copied, changed in one role and set back, so the label's other colours stay
    // as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The label is a child of the page and is deleted with it, so nothing else keeps track of it. The
// explicit show is needed because Qt leaves a child hidden when it is added to a parent that is
// already visible.
void addLabel(QWidget *page, const QString &text, const QRect &frame)
{
    auto *label = new QLabel(text, page);
    styleAsLabel(label);
    label->setGeometry(frame);
    label->show();
}

void setSlider(ValueSlider *slider, double minimum, double maximum)
{
    if (!slider)
        return;
    slider->setRange(minimum, maximum);
    slider->setNumberOfTickMarks(kTickMarks);
}

void setField(NumberField *field, FieldFormat format)
{
    if (!field)
        return;
    field->setFormat(format);
    field->setAlignment(Qt::AlignCenter);
}

// Shown, never edited.
void setDisplayOnly(NumberField *field)
{
    if (!field)
        return;
    // Read-only stops typing; disabling also keeps mouse and keyboard input away from the field.
    field->setReadOnly(true);
    field->setEnabled(false);
}

} // namespace

// Only references are kept, so the three objects must outlive this builder.
TabbedInspectorPages::TabbedInspectorPages(InspectorControls &controls, InspectorBindings &bindings,
                                           InspectorColors &colors)
    : controls_(controls), bindings_(bindings), colors_(colors)
{
}

// The colour code gets the column and its target control before it builds its page. The centring
// step must follow all three pages, because it works from the widths the controls were given when
// placed.
void TabbedInspectorPages::build(QWidget *inspectorView, QWidget *fontView, QWidget *colorView,
                                 QWidget *effectsView)
{
    colors_.setInspectorView(inspectorView);
    buildStylePage(fontView);
    colors_.configureColorTarget(controls_.colorSegmentedControl);
    colors_.buildColorPage(colorView);
    buildEffectsPage(effectsView);
    centre(inspectorView);
}

// Rows run downwards from y 10 to 380, and a caption sits 20 above its control: "Opacity" at 180,
// its slider at 200. Slider rows share two columns, the slider from 5 to 210 and the field from
// 215 to 260.
void TabbedInspectorPages::buildStylePage(QWidget *page)
{
    InspectorControls &c = controls_;

    if (PopUpButton *font = c.fontPopupButton) {
        setAction(font, "updateFontFamily");
        c.place(font, page, {0, 10, 255, 30});
        bindings_.bindControl(font);
    }
    if (SegmentedControl *alignment = c.textAlignmentSegmentedControl) {
        setImageSegments(alignment, kAlignmentImages, kAlignmentSegmentWidth);
        setAction(alignment, "updateTextAlignment");
        c.place(alignment, page, {10, 40, 170, 40});
        bindings_.bindControl(alignment);
    }
    if (NumberField *size = c.fontSizeTextbox) {
        size->setAlignment(Qt::AlignCenter);
        setFontSize(size, kFontSizeFontSize, kFontSizeFont);
        setAction(size, "updateTextViewFontSize");
        c.place(size, page, {190, 45, 50, 30});
        bindings_.bindControl(size);
    }
    // Over the size field's right edge, in front of it.
    if (Stepper *stepper = c.fontSizeStepper) {
        // The size field spans 190 to 240 and the stepper starts at 230, so they overlap by 10;
        // this block has to stay after the field's. The range is set before binding, so the limits
        // already hold when a bound value arrives.
        stepper->setRange(kFontSizeMinimum, kFontSizeMaximum);
        setAction(stepper, "updateFontSize");
        c.place(stepper, page, {230, 45, 40, 25});
        bindings_.bindControl(stepper);
    }

    addLabel(page, InspectorColors::borderCaption(), {5, 80, 100, 20});
    if (SegmentedControl *border = c.borderSegmentedControl) {
        setSegments(border, kBorderStyles);
        setAction(border, "updateBorder");
        c.place(border, page, {5, 100, 255, 25});
        bindings_.bindControl(border);
    }
    // The upper limit depends on the edition: 30 with gBorderColorOption, otherwise 10.
    setSlider(c.borderWidthSlider, 0, gBorderColorOption ? kBorderAndLineWidthMaximum : kBorderWidthMaximum);
    c.place(c.borderWidthSlider, page, {5, 140, 205, 20});
    bindings_.bindControl(c.borderWidthSlider);
    setField(c.borderWidthTextField, FieldFormat::Integer);
    c.place(c.borderWidthTextField, page, {215, 140, 45, 25});
    bindings_.bindControl(c.borderWidthTextField);

    // Opacity is a fraction from 0 to 1, hence the decimal field, where border width and radius
    // use whole numbers. Slider and field name the same action, so an edit of either leads to the
    // same update.
    setSlider(c.opacitySlider, 0, 1);
    setAction(c.opacitySlider, "updateOpacity");
    c.place(c.opacitySlider, page, {5, 200, 205, 20});
    bindings_.bindControl(c.opacitySlider);
    setField(c.opacityTextField, FieldFormat::Decimal);
    setAction(c.opacityTextField, "updateOpacity");
    c.place(c.opacityTextField, page, {215, 200, 45, 25});
    bindings_.bindControl(c.opacityTextField);

    setSlider(c.cornerRadiusSlider, 0, kCornerRadiusMaximum);
    c.place(c.cornerRadiusSlider, page, {5, 250, 205, 20});
    bindings_.bindControl(c.cornerRadiusSlider);
    setField(c.cornerRadiusTextField, FieldFormat::Integer);
    c.place(c.cornerRadiusTextField, page, {215, 250, 45, 25});
    bindings_.bindControl(c.cornerRadiusTextField);

    addLabel(page, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Opacity")), {5, 180, 60, 20});
    addLabel(page, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Radius")), {5, 230, 100, 20});

    // Unlike the captions from addLabel, this label is one of the borrowed controls. It goes
    // through place rather than being created, and its text and style are set again on each build.
    if (QLabel *linkLabel = c.linkTextFieldLabel) {
        linkLabel->setText(Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Hyperlink")));
        styleAsLabel(linkLabel);
        c.place(linkLabel, page, {5, 290, 100, 20});
    }
    setSegments(c.linkOptionSegmentedControl, kLinkTargets);
    c.place(c.linkOptionSegmentedControl, page, {5, 340, 255, 40});
    bindings_.bindControl(c.linkOptionSegmentedControl);
    if (QuibNSTextField *link = c.hyperLinkTextField) {
        link->setCellPlaceholder(QStringLiteral("http://"));
        setFontSize(link, kPageLabelFontSize);
        c.place(link, page, {5, 310, 255, 30});
        bindings_.bindControl(link);
    }
}

void TabbedInspectorPages::buildEffectsPage(QWidget *page)
{
    InspectorControls &c = controls_;

    addLabel(page, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Shadow")), {5, 5, 100, 20});
    if (SegmentedControl *shadow = c.shadowSegmentedControl) {
        setImageSegments(shadow, kShadowImages, kShadowSegmentWidth);
        setAction(shadow, "updateShadow");
        c.place(shadow, page, {5, 25, 255, 25});
        bindings_.bindControl(shadow);
    }

    addLabel(page, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Image Reflection")), {5, 60, 200, 20});
    setSlider(c.reflectionSizeSlider, 0, 1);
    setAction(c.reflectionSizeSlider, "updateReflection");
    c.place(c.reflectionSizeSlider, page, {10, 90, 185, 20});
    bindings_.bindControl(c.reflectionSizeSlider);
    setField(c.reflectionSizeTextField, FieldFormat::Text);
    // The slider beside it is the input and this field only shows the result. It is still bound,
    // unlike the line-spacing field below.
    setDisplayOnly(c.reflectionSizeTextField);
    c.place(c.reflectionSizeTextField, page, {195, 90, 60, 25});
    bindings_.bindControl(c.reflectionSizeTextField);

    addLabel(page, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Paragraph Line Spacing")),
             {5, 130, 200, 20});
    // Written by the line-spacing action, not bound.
    setField(c.lineSpacingTextField, FieldFormat::Text);
    setDisplayOnly(c.lineSpacingTextField);
    c.place(c.lineSpacingTextField, page, {195, 160, 60, 25});
    setSlider(c.lineSpacingSlider, kLineSpacingMinimum, kLineSpacingMaximum);
    setAction(c.lineSpacingSlider, "updateLineSpacing");
    c.place(c.lineSpacingSlider, page, {10, 160, 185, 20});
    bindings_.bindControl(c.lineSpacingSlider);

    // This NumberField holds free text: it gets a placeholder and a font size but no number format
    // here.
    if (NumberField *altText = c.altTextField) {
        altText->setCellPlaceholder(Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Image Tooltip Text")));
        setFontSize(altText, kAltTextFontSize);
        c.place(altText, page, {5, 200, 255, 30});
        bindings_.bindControl(altText);
    }
    setSegments(c.scrollSegmentedControl, kScrolling);
    c.place(c.scrollSegmentedControl, page, {5, 240, 255, 25});
    bindings_.bindControl(c.scrollSegmentedControl);
    if (QLabel *hint = c.scrollTextFieldLabel) {
        hint->setText(QString::fromLatin1(kScrollHint));
        styleAsLabel(hint, kHintFontSize, Qt::gray);
        c.place(hint, page, {10, 270, 150, 20});
    }
}

void TabbedInspectorPages::centre(QWidget *inspectorView)
{
    const InspectorControls &c = controls_;
    using T = ColorPick::Target;
    // Only controls with a row to themselves belong here. Alignment and font size, or a slider and
    // its field, share a row, and centring them would put one on top of the other. The lock and
    // the page switch are centred too, though they are not placed by this class.
    QWidget *views[] = {
        c.lockSegmentedControl,         c.inspectorPanelSegmentedControl,
        c.fontPopupButton,              c.borderSegmentedControl,
        c.hyperLinkTextField,           c.linkOptionSegmentedControl,
        c.shadowSegmentedControl,       c.scrollSegmentedControl,
        c.altTextField,                 c.scrollTextFieldLabel,
        colors_.colorButton(T::Border), colors_.colorLabel(T::Border),
        colors_.colorLabel(T::Canvas),  colors_.colorButton(T::Canvas),
        colors_.colorButton(T::HoverBackground), colors_.colorLabel(T::HoverBackground),
        colors_.colorButton(T::HoverText), colors_.colorLabel(T::HoverText),
        colors_.colorButton(T::Shape),  colors_.colorLabel(T::Shape),
        colors_.colorButton(T::Text),   colors_.colorLabel(T::Text),
    };
    // Only x changes. In a column 270 wide the 150-wide scroll hint moves from x 10 to (270 - 150)
    // / 2 = 60. Null entries are passed over by centerInView.
    for (QWidget *view : views)
        TabbedInspector::centerInView(inspectorView, view);
}
