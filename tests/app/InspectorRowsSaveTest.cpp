#include "SavedPageTest.h"

#include "UserInput.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/HyperLinkViewController.h"
#include "canvas/PropertyPopovers.h"
#include "editor/EditorToolbar.h"
#include "editor/EditorWindowLayout.h"
#include "editor/FloatWindowController.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/PickerTile.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/BindingRow.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/ColorSelector.h"
#include "editor/inspector/InspectorControls.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "support/TestWait.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>

namespace {

// A control set as the user sets it.
struct Setting {
    const char *control;
    // A text field: the text typed. A pop-up, a slider: the key pressed
    // ("End", "Home", "Down"). Segments and steppers: the button pressed.
    // Check boxes are pressed with the space bar.
    const char *input;
};

// One inspector row set on an element of one kind, after the settings the
// row only has a meaning with (a border width needs a border).
struct RowCase {
    const char *control;
    const char *input;
    QList<Setting> first = {};
};

// Where an element's keys are read.
using Reading = std::function<QVariant(const SKTGraphic &, const QString &key)>;

struct KindCases {
    const char *edition;
    const char *kind;
    const char *package;
    std::function<bool(SKTWindowController *)> add;
    QList<RowCase> rows;
    // Selects the element the rows act on as the user does, the inspector
    // shown; by default the first element of the kind.
    std::function<SKTGraphic *(SKTWindowController *)> select = {};
    Reading read = [](const SKTGraphic &element, const QString &key) { return element.valueForKey(key); };
};

void PrintTo(const KindCases &kind, std::ostream *out)
{
    *out << kind.edition << ", " << kind.package;
}

// A click in the middle of the table's first cell, which makes it the
// current cell.
void clickFirstCell(SKTWindowController *window, SKTGraphic *element)
{
    SKTGraphicView *canvas = window->_graphicView();
    const QRectF cell = static_cast<SKTTable *>(element)->grabSelectedCellRect(0, 0);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, (cell.center() * canvas->viewScale()).toPoint());
}

// The first cell's link and target: a table keeps its link in its cells.
QVariant firstCellKey(const SKTGraphic &element, const QString &key)
{
    const myTextViewPointer cell = static_cast<const SKTTable &>(element).grabSelectedTableCellHelper(0, 0);
    if (!cell)
        return {};
    return (key == QLatin1String("link") ? cell->link() : cell->linkOption()).value_or(QString());
}

// The link of the slide the slideshow shows: a slideshow keeps its links
// in its slides.
QVariant currentSlideKey(const SKTGraphic &element, const QString &)
{
    const TransformViewPointer slide = static_cast<const SKTSlideshow &>(element).currentSlide();
    return slide ? slide->link().value_or(QString()) : QString("(no slide)");
}

// A colour button of the inspector: the target it sets and the element's
// key that keeps the target's colour (none for the page's colour).
struct ColorRow {
    const char *button;
    int target;
    const char *key;
};

const ColorRow *colorRowNamed(const char *button)
{
    static const ColorRow rows[] = {
        {"selectedTextColorButton", ColorPick::Text, "textHexColorString"},
        {"selectedShapeColorButton", ColorPick::Shape, "backgroundHexColorString"},
        {"selectedHoverColorButton", ColorPick::HoverBackground, "hoverColorString"},
        {"selectedHoverTextColorButton", ColorPick::HoverText, "hoverTextColorString"},
        {"selectedBorderColorButton", ColorPick::Border, "borderHexColorString"},
        {"canvasColorButton", ColorPick::Canvas, nullptr},
    };
    for (const ColorRow &row : rows)
        if (qstrcmp(row.button, button) == 0)
            return &row;
    return nullptr;
}

const BindingRow *rowNamed(const char *control)
{
    for (const BindingRow &row : BindingRow::table())
        if (qstrcmp(row.controlName, control) == 0)
            return &row;
    return nullptr;
}

// Comparable text of a key's value: numbers by their value.
std::string valueText(const QVariant &value)
{
    bool number = false;
    const double asNumber = value.toDouble(&number);
    if (number && value.typeId() != QMetaType::QString)
        return QString::number(asNumber, 'g', 6).toStdString();
    return value.toString().toStdString();
}

Qt::Key keyNamed(const QString &name)
{
    if (name == "End")
        return Qt::Key_End;
    if (name == "Home")
        return Qt::Key_Home;
    if (name == "Up")
        return Qt::Key_Up;
    return Qt::Key_Down;
}

QWidget *widgetOf(BindableControl *control) { return control->widget(); }
QWidget *widgetOf(QWidget *widget) { return widget; }

// The widget as the user brings it up, by a click on a segment of the
// inspector's page switch or of the side bar's switch; none when no page
// or panel offers it for the selection. Side-bar panels make some controls
// anew, so the widget is looked up after each click.
template <typename Find>
auto shownWidget(SKTWindowController *window, const InspectorControls &controls, Find find) -> decltype(find())
{
    SegmentedControl *switches[] = {controls.inspectorPanelSegmentedControl,
                                    window->sideBar().sidebarSwitchSegmentedControl()};
    for (SegmentedControl *pages : switches)
        for (int page = -1; pages && page < pages->segmentCount(); ++page) {
            if (page >= 0)
                QTest::mouseClick(pages->findChildren<QToolButton *>().at(page), Qt::LeftButton);
            if (auto *found = find(); found && widgetOf(found)->isVisible())
                return found;
        }
    return nullptr;
}

// The row's control as the user brings it up.
BindableControl *shownControl(SKTWindowController *window, const InspectorControls &controls, const BindingRow &row)
{
    return shownWidget(window, controls, [&] { return row.control(controls); });
}

FormattingInspector &inspectorIn(SKTWindowController *window)
{
    return static_cast<FormattingInspector &>(window->inspector());
}

// The colour button as the user brings it up; none when it is not shown
// or the selection cannot take its colour.
ColorSwatchButton *shownColorButton(SKTWindowController *window, const ColorRow &row)
{
    ColorSwatchButton *button = shownWidget(window, inspectorIn(window).controls(),
                                            [&] { return inspectorIn(window).colors().colorButton(row.target); });
    return button && button->isEnabled() ? button : nullptr;
}

// Presses the colour button and clicks the swatch of the hex text in the
// grid it opens, as the user picks a colour; false when the button is not
// offered or the grid has no such swatch.
bool pickColor(SKTWindowController *window, const ColorRow &row, const QString &hex)
{
    ColorSwatchButton *button = shownColorButton(window, row);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    ColorSelector *grid = inspectorIn(window).colors().colorSelector();
    if (!grid || !TestWait::exposed(grid->window()))
        return false;
    for (const ColorSelector::Swatch &swatch : grid->swatches())
        if (swatch.buttonColorString == hex) {
            QTest::mouseClick(grid, Qt::LeftButton, {}, swatch.frame.center());
            return true;
        }
    return false;
}

// Whether the row's control or colour button is shown and open to the user.
bool isOffered(SKTWindowController *window, const char *name)
{
    if (const ColorRow *color = colorRowNamed(name))
        return shownColorButton(window, *color) != nullptr;
    BindableControl *control = shownControl(window, inspectorIn(window).controls(), *rowNamed(name));
    return control && control->widget()->isEnabled();
}

// Sets the row's control as the user does: fields, pop-ups and sliders by
// the keyboard, segments and steppers by a click. The control set, none
// when it is not offered.
BindableControl *useControl(SKTWindowController *window, const InspectorControls &controls, const BindingRow &row,
                            const QString &input)
{
    BindableControl *control = shownControl(window, controls, row);
    if (!control)
        return nullptr;
    QWidget *widget = control->widget();
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        UserInput::typeInto(field, input);
    } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)) {
        QTest::keyClick(widget, keyNamed(input));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        const QList<QToolButton *> buttons = widget->findChildren<QToolButton *>();
        const int index = input.toInt();
        if (index < buttons.size())
            QTest::mouseClick(buttons.at(index), Qt::LeftButton);
    }
    return control;
}

// Each inspector row, set on an element through its control, changes the
// element, is saved in the page's package, and shows again in the
// inspector when the package is opened in a new window.
class InspectorRowsSaveTest : public SavedPageTest {
public:
    static QList<KindCases> kindCases();

protected:
    // Add New's command, and the first tile of the picker it opens ("...").
    static std::function<bool(SKTWindowController *)> fromMenu(const char *command, const char *item = "...")
    {
        return [command, item](SKTWindowController *window) {
            if (qstrcmp(item, "...") == 0)
                return choose(window, {"Add New", QLatin1String(command)}) && pick(window, 0);
            QStringList path{"Add New", QLatin1String(command)};
            if (item)
                path << QLatin1String(item);
            return choose(window, path);
        };
    }

    // Edit > Paste of a picture on the clipboard.
    static bool pasted(SKTWindowController *window)
    {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QApplication::clipboard()->setImage(photo);
        return choose(window, {"Edit", "Paste"});
    }

    static std::function<bool(SKTWindowController *)> fromTile(const char *title)
    {
        return [title](SKTWindowController *window) { return dropTile(window, QLatin1String(title), {300, 200}); };
    }

    // The first element of the kind on the page, handle bars aside.
    static SKTGraphic *elementOf(SKTWindowController *window, const char *kind)
    {
        for (const auto &graphic : window->_graphicView()->graphics())
            if (graphic->textType() != SKTGraphic::HandleBarTextType
                && qstrcmp(graphic->metaObject()->className(), kind) == 0)
                return graphic.get();
        return nullptr;
    }

    static SKTTable *sectionOf(SKTWindowController *window, bool section)
    {
        for (const auto &graphic : window->_graphicView()->graphics())
            if (auto *table = qobject_cast<SKTTable *>(graphic.get());
                table && table->textType() != SKTGraphic::HandleBarTextType
                && table->isGridType(SKTTable::SectionGridType) == section)
                return table;
        return nullptr;
    }

    // The first table that is no section, selected.
    static SKTGraphic *plainTable(SKTWindowController *window)
    {
        SKTTable *table = sectionOf(window, false);
        if (table)
            window->manuallySelectGraphic(table);
        return table;
    }

    // The first plain table, selected, its first cell made current.
    static SKTGraphic *tableWithFirstCellCurrent(SKTWindowController *window)
    {
        SKTGraphic *table = plainTable(window);
        if (table)
            clickFirstCell(window, table);
        return table;
    }

    // A cell of the page's first section, marked as the user marks it: a
    // click in an empty cell selects the section, the next marks the cell.
    static SKTGraphic *sectionCell(SKTWindowController *window)
    {
        SKTTable *section = sectionOf(window, true);
        if (!section)
            return nullptr;
        SKTGraphicView *canvas = window->_graphicView();
        const QRectF bounds = section->bounds();
        const QPointF middleOfFirstCell = bounds.topLeft() + QPointF(bounds.width() / 4, bounds.height() / 2);
        const QPoint spot = (middleOfFirstCell * canvas->viewScale()).toPoint();
        for (int click = 0; click < 2 && !section->isThereACellCurrentlySelected(); ++click)
            QTest::mouseClick(canvas, Qt::LeftButton, {}, spot);
        return section->isThereACellCurrentlySelected() ? section : nullptr;
    }

    static QString kindsOn(SKTWindowController *window)
    {
        QStringList kinds;
        for (const auto &graphic : window->_graphicView()->graphics())
            kinds << QString::fromLatin1(graphic->metaObject()->className());
        return kinds.join(QLatin1Char(' '));
    }

    static InspectorControls &inspectorOf(SKTWindowController *window)
    {
        if (!window->windowLayout()->isInspectorShown())
            window->toolbar()->item(QStringLiteral("Inspector"))->trigger();
        return static_cast<FormattingInspector &>(window->inspector()).controls();
    }

    static SKTGraphic *selected(SKTWindowController *window, const KindCases &kind)
    {
        if (kind.select)
            return kind.select(window);
        SKTGraphic *element = elementOf(window, kind.kind);
        if (element)
            window->manuallySelectGraphic(element);
        return element;
    }

    void walk(const KindCases &kind)
    {
        launch(QLatin1String(kind.edition));
        for (const RowCase &rowCase : kind.rows) {
            SCOPED_TRACE(std::string(kind.kind) + " " + rowCase.control);
            walkRow(kind, rowCase);
            closeEveryWindow();
        }
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }

    // The row's value as the element keeps it (the page, its colour).
    static std::string keptValue(SKTWindowController *window, const KindCases &kind, const SKTGraphic &element,
                                 const char *control)
    {
        if (const ColorRow *color = colorRowNamed(control))
            return color->key ? valueText(kind.read(element, QLatin1String(color->key)))
                              : window->document()->pageSettings().pageColorHexString.toStdString();
        return valueText(kind.read(element, rowNamed(control)->keyName()));
    }

    // Sets the row's control to the input as the user does; the value it
    // wrote, none when the control is not offered.
    static std::optional<std::string> setRow(SKTWindowController *window, const char *control, const QString &input)
    {
        if (const ColorRow *color = colorRowNamed(control))
            return pickColor(window, *color, input) ? std::optional(input.toStdString()) : std::nullopt;
        const BindingRow &row = *rowNamed(control);
        BindableControl *used = useControl(window, inspectorIn(window).controls(), row, input);
        if (!used)
            return std::nullopt;
        const std::optional<QVariant> written = row.writtenValue(*used);
        return written ? valueText(*written) : std::string("(the control writes nothing)");
    }

    // What the row's control shows (a colour button, its hex title); none
    // when it is not offered.
    static std::optional<std::string> shownValue(SKTWindowController *window, const char *control)
    {
        if (const ColorRow *color = colorRowNamed(control)) {
            const ColorSwatchButton *button = shownColorButton(window, *color);
            return button ? std::optional(button->text().toStdString()) : std::nullopt;
        }
        const BindingRow &row = *rowNamed(control);
        BindableControl *shown = shownControl(window, inspectorIn(window).controls(), row);
        if (!shown)
            return std::nullopt;
        const std::optional<QVariant> value = row.writtenValue(*shown);
        return value ? valueText(*value) : std::string();
    }

    void walkRow(const KindCases &kind, const RowCase &rowCase)
    {
        ASSERT_TRUE(rowNamed(rowCase.control) || colorRowNamed(rowCase.control));
        SKTWindowController *window = openNewPage();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(kind.add(window));
        inspectorOf(window);
        SKTGraphic *element = selected(window, kind);
        ASSERT_NE(element, nullptr) << kindsOn(window).toStdString();
        for (const Setting &setting : rowCase.first)
            ASSERT_TRUE(setRow(window, setting.control, QLatin1String(setting.input)).has_value())
                << setting.control << " is not offered";
        const std::string before = keptValue(window, kind, *element, rowCase.control);

        const std::optional<std::string> set = setRow(window, rowCase.control, QLatin1String(rowCase.input));
        ASSERT_TRUE(set.has_value()) << "not offered";
        EXPECT_EQ(keptValue(window, kind, *element, rowCase.control), *set);
        EXPECT_NE(*set, before) << "the control changed nothing";
        window->_graphicView()->repaint();

        const QString package = saveAs(window, QLatin1String(kind.package));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
        SKTWindowController *opened = reopen(window, package);
        QFile::remove(package);
        ASSERT_NE(opened, nullptr);
        inspectorOf(opened);
        SKTGraphic *reopened = selected(opened, kind);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(keptValue(opened, kind, *reopened, rowCase.control), *set) << "saved and read";
        ASSERT_TRUE(shownValue(opened, rowCase.control).has_value()) << "not offered after reopening";
        EXPECT_TRUE(TestWait::until([&] { return shownValue(opened, rowCase.control) == set; }))
            << "the inspector shows what was set: " << shownValue(opened, rowCase.control).value_or("");
    }

    // Closes the windows a row left, their changes not saved.
    void closeEveryWindow()
    {
        DocumentController &documents = delegate->documentController();
        for (int tries = 0; tries < 3 && !documents.documents().isEmpty(); ++tries) {
            dialogs.alertAnswers = {1};
            if (SKTWindowController *window = documents.mainWindowController())
                window->close();
            if (!TestWait::until([&documents] { return documents.documents().isEmpty(); }))
                continue;
        }
        EXPECT_TRUE(documents.documents().isEmpty());
        dialogs.alerts.clear();
    }

    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

// Every element kind of every edition family, with the rows its inspector
// offers.
QList<KindCases> InspectorRowsSaveTest::kindCases()
{
    const QList<RowCase> position = {
        {"originXTextField", "140"}, {"originYTextField", "90"}, {"widthTextField", "230"},
        {"heightTextField", "120"},  {"lockSegmentedControl", "1"},
    };
    const QList<RowCase> look = {
        {"opacitySlider", "Home"},
        {"opacityTextField", "0.5"},
        {"borderSegmentedControl", "1"},
        {"borderWidthSlider", "End", {{"borderSegmentedControl", "1"}}},
        {"borderWidthTextField", "3", {{"borderSegmentedControl", "1"}}},
        {"shadowSegmentedControl", "1"},
        {"scrollSegmentedControl", "1"},
    };
    // A slideshow's link is its current slide's, whose target is fixed.
    const QList<RowCase> hyperlink = {{"hyperLinkTextField", "http://example.com/a"}};
    const QList<RowCase> link = hyperlink
                                + QList<RowCase>{{"linkOptionSegmentedControl", "1",
                                                  {{"hyperLinkTextField", "http://example.com/a"}}}};
    const QList<RowCase> shape = {
        {"cornerRadiusSlider", "End"},
        {"cornerRadiusTextField", "9"},
        {"textAlignmentSegmentedControl", "2"},
        {"lineSpacingSlider", "End"},
    };
    const QList<RowCase> text = {
        {"fontPopupButton", "Down"},
        {"fontSizeTextbox", "28"},
        {"fontSizeStepper", "0"},
    };
    const QList<RowCase> tooltip = {{"altTextField", "A blue field"}};
    const QList<RowCase> picture = QList<RowCase>{{"reflectionSizeSlider", "End"}} + tooltip;
    const QList<RowCase> responsiveText = {
        {"verticalAlignmentSegmentedControl", "2"},
        {"backgroundOpacityTextField", "0.4"},
        {"backgroundOpacitySlider", "Home"},
        {"topPaddingLevelPopupButton", "End"},
        {"bottomPaddingLevelPopupButton", "End"},
        {"leftPaddingLevelPopupButton", "End"},
        {"rightPaddingLevelPopupButton", "End"},
        {"topMarginLevelPopupButton", "End"},
        {"bottomMarginLevelPopupButton", "End"},
        {"leftMarginLevelPopupButton", "End"},
        {"rightMarginLevelPopupButton", "End"},
        {"responsiveAlignmentControl", "2"},
        {"maxWidthTextField", "700"},
        {"textLineBreakPopupButton", "End"},
    };
    const QList<RowCase> section = {
        {"sectionIDTextField", "intro"},
        {"initialStateSegmentedControl", "1"},
        {"parallaxScrollEffectPopupButton", "End"},
        {"topPaddingLevelPopupButton", "End"},
        {"topMarginLevelPopupButton", "End"},
    };
    const QList<RowCase> carousel = {
        {"carouselIndicatorButton", "Up"},      {"carouselArrowButton", "Up"},
        {"carouselAutoPlayButton", "Up"},       {"carouselSpeedButton", "End"},
        {"carouselArrowColorButton", "Down"},   {"carouselIndicatorColorButton", "Down"},
        {"carouselArrowStyleButton", "End"},
    };
    const QList<RowCase> navbar = {
        {"fixedToTopPopupButton", "Home"}, {"navbarCenteredPopupButton", "Home"}, {"navbarShadowButton", "End"},
        {"numOfTableColumnTextField", "4"},
    };
    const QList<RowCase> dropdown = {
        {"fixedToTopPopupButton", "Home"}, {"navbarCenteredPopupButton", "End"}, {"navbarShadowButton", "End"},
        {"numOfTableColumnTextField", "5"}, {"numOfTableRowTextField", "4"},
    };
    const QList<RowCase> textCarousel = {
        {"carouselIndicatorButton", "Up"},      {"carouselArrowButton", "Up"},
        {"carouselAutoPlayButton", "Up"},       {"carouselSpeedButton", "End"},
        {"carouselArrowColorButton", "Up"},     {"carouselIndicatorColorButton", "Up"},
        {"carouselArrowStyleButton", "End"},
    };
    const QList<RowCase> caption = {{"hoverAnimationStylePopupButton", "End"}};
    // A new slideshow's border is already dashed.
    const QList<RowCase> slideshowLook = {
        {"opacitySlider", "Home"},
        {"opacityTextField", "0.5"},
        {"borderSegmentedControl", "0"},
        {"borderWidthSlider", "End", {{"borderSegmentedControl", "0"}}},
        {"borderWidthTextField", "3", {{"borderSegmentedControl", "0"}}},
        {"shadowSegmentedControl", "1"},
        {"scrollSegmentedControl", "1"},
    };
    const QList<RowCase> galleryLook = {
        {"opacityTextField", "0.5"},
        {"borderSegmentedControl", "1"},
        {"borderWidthSlider", "End", {{"borderSegmentedControl", "1"}}},
        {"borderWidthTextField", "3", {{"borderSegmentedControl", "1"}}},
        {"scrollSegmentedControl", "1"},
    };
    const QList<RowCase> detailedShadow = {
        {"shadowBlurSlider", "End"},
        {"shadowBlurTextField", "6"},
        {"shadowHorizontalOffsetSlider", "End"},
        {"shadowHorizontalOffsetTextField", "-4"},
        {"shadowVerticalOffsetSlider", "Home"},
        {"shadowVerticalOffsetTextField", "5"},
    };
    const QList<RowCase> rotation = {
        {"rotationSlider", "Up"},
        {"rotationAngleTextField", "30"},
        {"rotationApplyCheckmark", "Space"},
    };
    const QList<RowCase> mask = {{"imageMaskApplyCheckmark", "Space"}};
    // A solid line is made dotted.
    const QList<RowCase> line = {
        {"lineWidthSlider", "Home"},
        {"lineWidthTextField", "4"},
        {"lineSegmentedControl", "2"},
    };
    const QList<RowCase> table = {
        {"numOfTableColumnTextField", "3"},
        {"numOfTableRowTextField", "3"},
        {"numOfTableColumnStepper", "0"},
        {"numOfTableRowStepper", "0"},
        {"tableStyleButton", "End"},
    };
    const QList<RowCase> sectionGrid = {
        {"largeScreenPopupButton", "Home"},
        {"mediumScreenPopupButton", "Home"},
        {"smallScreenPopupButton", "Home"},
        {"extraSmallScreenPopupButton", "Home"},
        {"arrangeLargeScreenPopupButton", "End"},
        {"arrangeMediumScreenPopupButton", "End"},
        {"arrangeSmallScreenPopupButton", "End"},
        {"arrangeExtraSmallScreenPopupButton", "End"},
        {"arrangeLargeScreenPopupButton_type", "End"},
        {"arrangeMediumScreenPopupButton_type", "End"},
        {"arrangeSmallScreenPopupButton_type", "End"},
        {"arrangeExtraSmallScreenPopupButton_type", "End"},
    };
    // The Color page's buttons: a swatch of every edition's palette picked
    // in the grid each opens. The page's colour is the background's.
    const QList<RowCase> borderColor = {{"selectedBorderColorButton", "C71585"}};
    const QList<RowCase> pageColor = {{"canvasColorButton", "FF1493"}};
    // The side bar shows the page's colour only with nothing selected.
    const QList<RowCase> textColors = QList<RowCase>{{"selectedTextColorButton", "DC143C"},
                                                     {"selectedShapeColorButton", "FF00FF"},
                                                     {"selectedHoverColorButton", "8B008B"},
                                                     {"selectedHoverTextColorButton", "DDA0DD"}}
                                      + borderColor;
    const QList<RowCase> colors = textColors + pageColor;
    const QList<RowCase> responsiveLook = {
        {"textAlignmentSegmentedControl", "2"},
        {"borderSegmentedControl", "1"},
        {"borderWidthTextField", "3", {{"borderSegmentedControl", "1"}}},
        {"cornerRadiusTextField", "9"},
        {"opacityTextField", "0.5"},
        {"lineSpacingSlider", "End"},
    };
    // The e-mail designer offers no hover colours, and a picture only its
    // alignment and opacity (responsivePicture).
    const QList<RowCase> mailText = QList<RowCase>{{"verticalAlignmentSegmentedControl", "2"},
                                                   {"topPaddingLevelPopupButton", "End"},
                                                   {"topMarginLevelPopupButton", "End"},
                                                   {"responsiveAlignmentControl", "2"},
                                                   {"selectedTextColorButton", "DC143C"},
                                                   {"selectedShapeColorButton", "FF00FF"}}
                                    + borderColor;
    // A pasted picture starts centred.
    const QList<RowCase> responsivePicture = {
        {"responsiveAlignmentControl", "1"},
        {"opacityTextField", "0.5"},
    };
    return {
        {"HTML Quib Pro", "SKTText", "text.vorezevu", fromMenu("Text Box..."),
         position + look + link + shape + text + colors},
        {"HTML Quib Pro", "SKTImage", "picture.vorezevu", pasted,
         position + look + link + picture + borderColor + pageColor},
        {"HTML Quib Pro", "SKTText", "shape.vorezevu", fromMenu("Shape..."), position + look + link + shape + text},
        {"HTML Quib Pro", "SKTTable", "table.vorezevu", fromMenu("Table", "Table"), position + look + shape + colors},
        {"HTML Quib Pro", "SKTTable", "linked-table.vorezevu", fromMenu("Table", "Table"), link,
         tableWithFirstCellCurrent, firstCellKey},
        {"HTML Quib Pro", "SKTSlideshow", "slideshow.vorezevu", fromMenu("Slideshow", nullptr),
         slideshowLook + pageColor},
        {"HTML Quib Pro", "SKTSlideshow", "linked-slideshow.vorezevu", fromMenu("Slideshow", nullptr),
         hyperlink, {}, currentSlideKey},
        {"HTML Quib Pro", "SKTGalleryGrid", "gallery.vorezevu", fromMenu("Gallery", nullptr), galleryLook},
        {"Tarnel", "SKTTable", "menu.zvp", fromTile("Menu"), navbar},
        {"Tarnel", "SKTTable", "dropdown.zvp", fromTile("Dropdown Menu"), dropdown},
        {"Tarnel", "SKTTable", "quotes.zvp", fromTile("Text Carousel"), textCarousel},
        {"Tarnel", "SKTTable", "caption.zvp", fromTile("Image With Hover Caption"), caption},
        {"Tarnel", "SKTText", "text.zvp", fromTile("Bulleted List"),
         responsiveText + responsiveLook + link + textColors},
        {"Tarnel", "SKTImage", "picture.zvp", pasted, responsivePicture + link + tooltip},
        {"Brask Responsive Email Zezuvavi", "SKTText", "button.zvm", fromTile("Button"),
         mailText + responsiveLook + text},
        {"Brask Responsive Email Zezuvavi", "SKTImage", "picture.zvm", pasted, responsivePicture},
        {"Calvent Pro", "SKTText", "field.vorezevu", fromMenu("Form Field", "Text Field"),
         position + look + shape + text + colors},
        {"Tarnel", "SKTText", "button.zvp", fromTile("Button"), responsiveText},
        {"Tarnel", "SKTTable", "section.zvp", fromTile("Button"), section},
        {"Tarnel", "SKTSlideshow", "carousel.zvp", fromTile("Carousel"), carousel},
        {"Tarnel", "SKTText", "numbered.zvp", fromTile("Numbered List"), text},
        {"Tarnel", "SKTTable", "table.zvp", fromTile("Table: 1x2"), table, plainTable},
        {"Tarnel", "SKTTable", "cell.zvp", fromTile("Section - 2 Columns"), sectionGrid, sectionCell},
        {"Zantic Mails Pro 2", "SKTText", "text.zanticmails", fromTile("Text Box"), detailedShadow + rotation},
        {"Zantic Mails Pro 2", "SKTImage", "picture.zanticmails", pasted, detailedShadow + rotation + mask},
        {"Zantic Mails Pro 2", "SKTLine", "line.zanticmails", fromTile("Line - Solid"), line},
        {"Pelloran Pro 2", "SKTLine", "line.zephyl", fromMenu("Line", "Solid Line"), line},
    };
}

class InspectorKindRowsTest : public InspectorRowsSaveTest, public testing::WithParamInterface<KindCases> {
};

// One case a kind, so a slow machine never holds every kind within one
// test's time.
TEST_P(InspectorKindRowsTest, EveryRowIsSavedAndReopened)
{
    walk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(InspectorRowsSaveTest, InspectorKindRowsTest,
                         testing::ValuesIn(InspectorRowsSaveTest::kindCases()),
                         [](const testing::TestParamInfo<KindCases> &info) {
                             std::string name = info.param.package;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// The inspector's pages offer a row only while a selected element keeps
// what it sets. A slideshow and a gallery keep no text style, corner
// radius, line spacing, reflection, tooltip or colour but the page's, and
// only a slideshow a link (its current slide's);
// a picture no text style, radius, line spacing or colour but its border's;
// a text box no reflection or tooltip. With nothing selected, or a text box
// and a picture among the selected, each row is offered.
TEST_F(InspectorRowsSaveTest, ARowIsOfferedWhileASelectedElementKeepsIt)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fromMenu("Text Box...")(window));
    ASSERT_TRUE(fromMenu("Slideshow", nullptr)(window));
    ASSERT_TRUE(fromMenu("Gallery", nullptr)(window));
    ASSERT_TRUE(pasted(window));
    inspectorOf(window);
    const char *const rows[] = {
        "fontPopupButton",         "fontSizeTextbox",          "textAlignmentSegmentedControl",
        "cornerRadiusTextField",   "lineSpacingSlider",        "reflectionSizeSlider",
        "altTextField",            "hyperLinkTextField",       "selectedTextColorButton",
        "selectedShapeColorButton", "selectedHoverColorButton", "selectedHoverTextColorButton",
        "selectedBorderColorButton", "canvasColorButton",
    };
    const auto offered = [&] {
        QStringList names;
        for (const char *name : rows)
            if (isOffered(window, name))
                names << QLatin1String(name);
        return names.join(QLatin1Char(' ')).toStdString();
    };
    const std::string every = QStringList(std::begin(rows), std::end(rows)).join(QLatin1Char(' ')).toStdString();
    const struct {
        const char *kind;
        std::string offered;
    } cases[] = {
        {"SKTSlideshow", "hyperLinkTextField canvasColorButton"},
        {"SKTGalleryGrid", "canvasColorButton"},
        {"SKTImage",
         "reflectionSizeSlider altTextField hyperLinkTextField selectedBorderColorButton canvasColorButton"},
        {"SKTText",
         "fontPopupButton fontSizeTextbox textAlignmentSegmentedControl cornerRadiusTextField lineSpacingSlider "
         "hyperLinkTextField selectedTextColorButton selectedShapeColorButton selectedHoverColorButton "
         "selectedHoverTextColorButton selectedBorderColorButton canvasColorButton"},
        {nullptr, every},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind ? c.kind : "nothing");
        window->_graphicView()->deselectAll();
        if (c.kind)
            window->manuallySelectGraphic(elementOf(window, c.kind));
        // The inspector follows the selection once the event loop turns.
        EXPECT_TRUE(TestWait::until([&] { return offered() == c.offered; })) << offered();
    }
    ASSERT_TRUE(choose(window, {"Edit", "Select All"}));
    EXPECT_TRUE(TestWait::until([&] { return offered() == every; })) << offered();
    closeEveryWindow();
}

// No inspector page or panel offers the on-click show and hide lists, for
// any kind: they are edited in the link popover, which keeps a table's in
// its current cell, and the cell keeps them through save and reopen.
TEST_F(InspectorRowsSaveTest, ATablesOnClickListsAreItsCurrentCellsAndKept)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fromMenu("Table", "Table")(window));
    inspectorOf(window);
    SKTGraphic *table = tableWithFirstCellCurrent(window);
    ASSERT_NE(table, nullptr);
    for (const char *field : {"onClickShowTextField", "onClickHideTextField"})
        EXPECT_EQ(shownControl(window, inspectorIn(window).controls(), *rowNamed(field)), nullptr)
            << field << " is offered";

    SKTGraphicView *canvas = window->_graphicView();
    const QPoint inFirstCell =
        (static_cast<SKTTable *>(table)->grabSelectedCellRect(0, 0).center() * canvas->viewScale()).toPoint();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inFirstCell, canvas->mapToGlobal(inFirstCell));
    QCoreApplication::sendEvent(canvas, &rightClick);
    QAction *linkItem = canvas->contextMenu()->itemForCommand(QStringLiteral("applyLinkPopOver"));
    ASSERT_TRUE(linkItem && linkItem->isVisible());
    linkItem->trigger();
    canvas->contextMenu()->close();
    HyperLinkViewController *popover = canvas->propertyPopovers().hyperLinkViewController();
    ASSERT_NE(popover, nullptr);
    popover->onClickShowTextField()->setText(QStringLiteral("menu,panel"));
    popover->onClickHideTextField()->setText(QStringLiteral("intro"));
    QTest::mouseClick(popover->saveLinkButton(), Qt::LeftButton);

    const auto onClickOfFirstCell = [](const SKTGraphic &element) {
        const myTextViewPointer cell = static_cast<const SKTTable &>(element).grabSelectedTableCellHelper(0, 0);
        if (!cell)
            return QStringLiteral("(no cell)");
        return cell->onClickShowString().value_or(QString()) + " / " + cell->onClickHideString().value_or(QString());
    };
    EXPECT_EQ(onClickOfFirstCell(*table), "menu,panel / intro");
    EXPECT_EQ(table->onClickShowString().value_or(QString()), "") << "the table keeps none of its own";

    const QString package = saveAs(window, QStringLiteral("on-click.vorezevu"));
    SKTWindowController *opened = reopen(window, package);
    QFile::remove(package);
    ASSERT_NE(opened, nullptr);
    SKTGraphic *reopened = elementOf(opened, "SKTTable");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(onClickOfFirstCell(*reopened), "menu,panel / intro");
    closeEveryWindow();
}

// A slideshow's link row edits the slide it shows, each edit one undo
// step, and follows a click on an arrow that shows another slide.
TEST_F(InspectorRowsSaveTest, ASlideshowsLinkIsItsShownSlides)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fromMenu("Slideshow", nullptr)(window));
    auto *slideshow = qobject_cast<SKTSlideshow *>(elementOf(window, "SKTSlideshow"));
    ASSERT_NE(slideshow, nullptr);
    ASSERT_GE(slideshow->totalNumofSlides(), 2);
    ASSERT_EQ(slideshow->currentImageIndex(), 0);
    InspectorControls &controls = inspectorOf(window);
    window->manuallySelectGraphic(slideshow);
    const BindingRow &linkRow = *rowNamed("hyperLinkTextField");
    BindableControl *control = shownControl(window, controls, linkRow);
    ASSERT_NE(control, nullptr);
    auto *field = qobject_cast<QLineEdit *>(control->widget());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(TestWait::until([&] { return field->isEnabled(); }));
    const auto linkOf = [&](int slide) {
        return slideshow->imageArray().at(slide)->link().value_or(QString()).toStdString();
    };

    ASSERT_NE(useControl(window, controls, linkRow, QStringLiteral("http://a.example/")), nullptr);
    EXPECT_EQ(linkOf(0), "http://a.example/");
    EXPECT_EQ(slideshow->link().value_or(QString()), "") << "the slideshow keeps none of its own";
    EXPECT_EQ(window->document()->undoManager().undoActionName(), "Change of Link");

    SKTGraphicView *canvas = window->_graphicView();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, (slideshow->nextArrowBox().center() * canvas->viewScale()).toPoint());
    ASSERT_EQ(slideshow->currentImageIndex(), 1);
    EXPECT_TRUE(TestWait::until([&] { return field->text().isEmpty(); })) << "the next slide has no link";
    ASSERT_NE(useControl(window, controls, linkRow, QStringLiteral("http://b.example/")), nullptr);
    EXPECT_EQ(linkOf(1), "http://b.example/");
    EXPECT_EQ(linkOf(0), "http://a.example/");

    ASSERT_TRUE(choose(window, {"Edit", "Undo Change of Link"}));
    EXPECT_EQ(linkOf(1), "");
    EXPECT_TRUE(TestWait::until([&] { return field->text().isEmpty(); })) << "the inspector follows undo";
    EXPECT_EQ(linkOf(0), "http://a.example/");
    closeEveryWindow();
}

// A table's link rows edit its current cell, the cell last clicked, each
// edit one undo step; with no current cell they are not offered.
TEST_F(InspectorRowsSaveTest, ATablesLinkIsItsCurrentCells)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(choose(window, {"Add New", "Table", "Table"}));
    auto *table = qobject_cast<SKTTable *>(elementOf(window, "SKTTable"));
    ASSERT_NE(table, nullptr);
    SKTGraphicView *canvas = window->_graphicView();
    const auto clickCell = [&](int row, int column) {
        const QRectF cell = table->grabSelectedCellRect(row, column);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, (cell.center() * canvas->viewScale()).toPoint());
    };
    const auto linkOf = [&](int row, int column) {
        const myTextViewPointer cell = table->grabSelectedTableCellHelper(row, column);
        return cell ? cell->link().value_or(QString()).toStdString() : std::string("(no cell)");
    };
    // The last cell, the other one used.
    const int row = table->numOfRows() - 1, column = table->numOfColumns() - 1;
    ASSERT_GT(row + column, 0);
    const BindingRow &linkRow = *rowNamed("hyperLinkTextField");
    const auto setLink = [&](const char *link) {
        ASSERT_NE(useControl(window, static_cast<FormattingInspector &>(window->inspector()).controls(), linkRow,
                             QLatin1String(link)),
                  nullptr);
    };
    const auto undoItem = [&] { return "Undo " + window->document()->undoManager().undoActionName(); };

    canvas->setLastTouchPoint(table->bounds().bottomRight() + QPointF(40, 40));
    InspectorControls &controls = inspectorOf(window);
    window->manuallySelectGraphic(table);
    BindableControl *control = shownControl(window, controls, linkRow);
    ASSERT_NE(control, nullptr);
    auto *field = qobject_cast<QLineEdit *>(control->widget());
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isEnabled()) << "no current cell";

    clickCell(0, 0);
    ASSERT_TRUE(TestWait::until([&] { return field->isEnabled(); }));
    setLink("http://a.example/");
    EXPECT_EQ(linkOf(0, 0), "http://a.example/");
    EXPECT_EQ(undoItem(), "Undo Change of Link");

    clickCell(row, column);
    EXPECT_TRUE(TestWait::until([&] { return field->text().isEmpty(); })) << "the other cell has no link";
    setLink("http://b.example/");
    EXPECT_EQ(linkOf(row, column), "http://b.example/");
    EXPECT_EQ(linkOf(0, 0), "http://a.example/");
    clickCell(0, 0);
    EXPECT_TRUE(TestWait::until([&] { return field->text() == "http://a.example/"; }));

    ASSERT_TRUE(choose(window, {"Edit", undoItem()}));
    EXPECT_EQ(linkOf(row, column), "");
    EXPECT_EQ(linkOf(0, 0), "http://a.example/");
    ASSERT_TRUE(choose(window, {"Edit", undoItem()}));
    EXPECT_EQ(linkOf(0, 0), "");
    EXPECT_TRUE(TestWait::until([&] { return field->text().isEmpty(); })) << "the inspector follows undo";
    ASSERT_TRUE(choose(window, {"Edit", "Redo Change of Link"}));
    EXPECT_EQ(linkOf(0, 0), "http://a.example/");
    EXPECT_TRUE(TestWait::until([&] { return field->text() == "http://a.example/"; }));
    closeEveryWindow();
}

} // namespace
