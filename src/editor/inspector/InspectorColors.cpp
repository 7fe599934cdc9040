/*
 * Shows a selection's colours and the page's colour on swatch buttons, and carries a colour picked
 * in a grid back to them. Buttons, labels and colours are arrays indexed by ColorPick::Target, and
 * target_ says which one the next pick is for. Selection changes run through followSelection()
 * into colors_, and refreshColorButtons() dresses the buttons from there. A press runs through
 * showColorSelectorPopOver(), which sets target_ before it opens the grid; pickedAColor() then
 * writes to the page or the selected elements, inside an undo group when there is a document.
 * Buttons move between the Color page and Format panels.
 */
#include "InspectorColors.h"

#include "CellColors.h"
#include "ColorPick.h"
#include "InspectorControls.h"
#include "Localizable.h"
#include "SelectionProxy.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTTable.h"
#include "platform/RecordEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

using T = ColorPick::Target;

constexpr QSize kButtonImageSize{200, 30};
constexpr double kButtonOutlineWidth = 2.0;
constexpr int kButtonX = 20;
constexpr int kButtonY = 55;
constexpr int kButtonMargin = 40;
constexpr int kButtonGap = 5;
constexpr QRect kCaptionFrame{35, 0, 200, 20};
constexpr int kCaptionFontSize = 10;
constexpr const char *kCaptionFont = "Heiti TC";
constexpr QLatin1String kOutlineHex{"000000"};

// The captions of the Color page by target, and their y.
struct Caption {
    const char *key;
    int y;
};
// Read as kCaptions[target], so the entries must stay in the order of the target values, which is
// also that of kTargetTitles and kFormatPanelCodes. The y values follow the page from top to
// bottom instead, 65 apart: Text at 30, Shape at 95, Border at 160, Background at 225, Hover Text
// at 290, Hover Shape at 355.
constexpr Caption kCaptions[] = {
    {QT_TRANSLATE_NOOP("Localizable", "Shape"), 95},       {QT_TRANSLATE_NOOP("Localizable", "Text"), 30},
    {QT_TRANSLATE_NOOP("Localizable", "Hover Shape"), 355}, {QT_TRANSLATE_NOOP("Localizable", "Hover Text"), 290},
    {QT_TRANSLATE_NOOP("Localizable", "Background"), 225},  {QT_TRANSLATE_NOOP("Localizable", "Border"), 160},
};
constexpr const char *kLineKey = QT_TRANSLATE_NOOP("Localizable", "Line");
constexpr const char *kBorderAndLine = "%1 / %2";
// The order captions are made in, and buttons dressed in.
constexpr int kCaptionOrder[] = {T::Text, T::Shape, T::Border, T::Canvas, T::HoverText, T::HoverBackground};
constexpr int kButtonOrder[] = {T::Text, T::Shape, T::HoverText, T::HoverBackground, T::Border, T::Canvas};
// The order a pressed button is recognised in.
constexpr int kPressOrder[] = {T::Shape, T::Text, T::HoverBackground, T::HoverText, T::Canvas, T::Border};

// The colour-target pop-up's titles, which name the targets unlocalised.
constexpr const char *kTargetTitles[] = {"Shape", "Text", "Hover Background", "Hover Text", "Canvas", "Border"};
// The pop-up lists Text first, unlike kTargetTitles, so an item's index is not its target: the
// title is what setTypeOfColorFlag() matches. updateColorSelector() relies on the first four
// positions here.
QStringList popUpTitles()
{
    return {"Text", "Shape", "Hover Background", "Hover Text", "Canvas",
            Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Border"))};
}
const QRect kColorSelectFrame(3, 350, 250, 60);
const QRect kColorSegmentsFrame(5, 350, 300, 60);
constexpr const char *kColorSegmentTitles[] = {"Shape", "Text", "Canvas", "Hover"};
constexpr int kColorSegmentWidth = 60;

const QRect kHexCaptionFrame(50, 10, 250, 20);
const QRect kHexFieldFrame(160, 10, 250, 20);
constexpr int kHexFontSize = 10;
constexpr const char *kHexCaption = "Last Color Hex Code:";

// The code names of the Format panels holding the buttons, by target.
constexpr const char *kFormatPanelCodes[] = {"selectedShapeColorButton",     "selectedTextColorButton",
                                             "selectedHoverColorButton",     "selectedHoverTextColorButton",
                                             "canvasColorButton",            "selectedBorderColorButton"};

bool isHoverTarget(int target) { return target == T::HoverBackground || target == T::HoverText; }

// The keys of an element's colours the buttons show.
bool isColorKey(const QString &key)
{
    using A = SKTGraphic::Attribute;
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (A attribute : {A::TextHexColorString, A::FillColor, A::BackgroundHexColorString, A::HoverColorString,
                            A::HoverTextColorString, A::BorderHexColorString})
            all << SKTGraphic::attributeInfo(attribute).key;
        return all;
    }();
    return keys.contains(key);
}

// The page's colour and its hex text, which the page's undo records cannot see.
struct PageColorValue {
    QColor color;
    QString hex;
    bool operator==(const PageColorValue &) const = default;
};

QFont pixelFont(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

} // namespace

InspectorColors::InspectorColors(InspectorControls &controls, SelectionProxy &selection, PageColor page,
                                 SharedPopover &popover, QObject *parent)
    : QObject(parent), controls_(controls), selection_(selection), page_(std::move(page)), popover_(popover)
{
    // One button per target, made before there is a page to show it; refreshColorButtons() or
    // grabFormatIconViewFromColorType() later moves it to its place. The slots are QPointers, so a
    // button deleted along with a parent it was moved to reads as null.
    for (QPointer<ColorSwatchButton> &button : buttons_) {
        auto *made = new ColorSwatchButton(controls_.holder());
        controls_.adopt(made);
        connect(made, &ColorSwatchButton::clicked, this, [this, made] { showColorSelectorPopOver(made); });
        button = made;
    }
    connect(&selection_, &SelectionProxy::selectionChanged, this, &InspectorColors::followSelection);
    connect(&selection_, &SelectionProxy::selectionChanged, this, &InspectorColors::offerButtons);
    connect(&selection_, &SelectionProxy::keysChanged, this, [this](const QSet<QString> &keys) {
        if (std::any_of(keys.begin(), keys.end(), isColorKey))
            followSelection();
    });
}

InspectorColors::~InspectorColors()
{
    // The popover is shared, so it is closed only while it shows a colour grid, whose picks come
    // to this object; other content stays open.
    if (colorSelector())
        popover_.close();
}

// --- Colours ------------------------------------------------------------------------------

void InspectorColors::followSelection()
{
    // The last selected element speaks for the whole selection. With nothing selected the earlier
    // colours stay on the buttons. The canvas colour is not set here, as it belongs to the page
    // and refreshColorButtons() reads it.
    const QList<SKTGraphic *> selected = selection_.selectedObjects();
    if (selected.isEmpty())
        return;
    const SKTGraphic &graphic = *selected.last();
    const auto shown = [](const OptionalText &hex) { return colorOfHexText(hex.value_or(QString())); };
    colors_[T::Text] = shown(graphic.textHexColorString());
    // Without a background text the shape shows no fill.
    const QString background = graphic.backgroundHexColorString().value_or(QString());
    colors_[T::Shape] = background.isEmpty() || background == SKTGraphic::ClearColorToken ? QColor(Qt::transparent)
                                                                                           : graphic.fillColor();
    colors_[T::HoverBackground] = shown(graphic.hoverColorString());
    colors_[T::HoverText] = shown(graphic.hoverTextColorString());
    colors_[T::Border] = shown(graphic.borderHexColorString());
    refreshColorButtons();
    refreshInspectorPanel();
}

// A pick for a colour that no selected element takes would change nothing
// (slideshows and galleries take none, lines and images only the border),
// so its button is not offered. With nothing selected all stay offered.
void InspectorColors::offerButtons()
{
    // The canvas button is passed over because its colour goes to the page, whatever is selected.
    // For the others one element that takes the colour is enough: an image selected beside a shape
    // does not disable the Text button if the shape takes a text colour.
    const QList<SKTGraphic *> selected = selection_.selectedObjects();
    for (int target = 0; target < int(buttons_.size()); ++target) {
        ColorSwatchButton *button = buttons_.at(size_t(target));
        if (!button || target == T::Canvas)
            continue;
        button->setEnabled(selected.isEmpty()
                           || std::any_of(selected.begin(), selected.end(), [target](const SKTGraphic *graphic) {
                                  return ColorPick::takes(target, *graphic);
                              }));
    }
}

QString InspectorColors::borderCaption()
{
    const QString border = Localizable::text(kCaptions[T::Border].key);
    if (!gBorderColorOption)
        return border;
    return QString::fromLatin1(kBorderAndLine).arg(border, Localizable::text(kLineKey));
}

QColor InspectorColors::colorOfHexText(const QString &hex)
{
    // Both an empty text and the clear token mean no colour, and come out as transparent rather
    // than going through the hex parser.
    if (hex.isEmpty() || hex == SKTGraphic::ClearColorToken)
        return QColor(Qt::transparent);
    return DataCentre::colorWithHexString(hex);
}

ColorSwatchButton *InspectorColors::colorButton(int target) const
{
    return target >= 0 && target < int(buttons_.size()) ? buttons_.at(size_t(target)).data() : nullptr;
}

QLabel *InspectorColors::colorLabel(int target) const
{
    return target >= 0 && target < int(labels_.size()) ? labels_.at(size_t(target)).data() : nullptr;
}

ColorSwatchButton *InspectorColors::selectedTextColorButton() const { return colorButton(T::Text); }
ColorSwatchButton *InspectorColors::selectedShapeColorButton() const { return colorButton(T::Shape); }
ColorSwatchButton *InspectorColors::selectedHoverColorButton() const { return colorButton(T::HoverBackground); }
ColorSwatchButton *InspectorColors::selectedHoverTextColorButton() const { return colorButton(T::HoverText); }
ColorSwatchButton *InspectorColors::selectedBorderColorButton() const { return colorButton(T::Border); }
ColorSwatchButton *InspectorColors::canvasColorButton() const { return colorButton(T::Canvas); }

// --- The colour target ------------------------------------------------------------------------

void InspectorColors::setTypeOfColorFlag()
{
    const QString title = colorSelectButton_ ? colorSelectButton_->titleOfSelectedItem() : QString();
    for (int target = 0; target < int(std::size(kTargetTitles)); ++target)
        if (title == QLatin1String(kTargetTitles[target])) {
            setTarget(target);
            return;
        }
}

void InspectorColors::setTarget(int target)
{
    if (std::exchange(target_, target) != target)
        emit targetChanged(target);
}

void InspectorColors::updateColorSelector(QObject *sender)
{
    // Each pair gives a target and its position in popUpTitles(). Pressing the hover text button
    // selects item 3, "Hover Text", and the call below turns that title back into T::HoverText.
    constexpr int itemOf[][2] = {
        {T::Text, 0}, {T::Shape, 1}, {T::HoverBackground, 2}, {T::HoverText, 3}};
    for (const auto &[target, item] : itemOf)
        if (colorSelectButton_ && sender && sender == colorButton(target))
            colorSelectButton_->selectItemAtIndex(item);
    setTypeOfColorFlag();
}

void InspectorColors::configureColorTarget(SegmentedControl *colorSegmentedControl)
{
    if (colorSegmentedControl) {
        colorSegmentedControl->setGeometry(kColorSegmentsFrame);
        colorSegmentedControl->setSegmentCount(int(std::size(kColorSegmentTitles)));
        for (int segment = 0; segment < int(std::size(kColorSegmentTitles)); ++segment) {
            colorSegmentedControl->setLabel(segment, QString::fromLatin1(kColorSegmentTitles[segment]));
            colorSegmentedControl->setSegmentWidth(segment, kColorSegmentWidth);
        }
        colorSegmentedControl->setSelectedSegment(0);
        // Drops the connection of an earlier call, so that configuring twice does not run the slot
        // twice for one edit.
        disconnect(colorSegmentsAction_);
        colorSegmentsAction_ = connect(colorSegmentedControl->editSignals(), &EditSignals::edited, this,
                                       &InspectorColors::setTypeOfColorFlag);
    }
    // A new pop-up replaces, and deletes, the one from an earlier call. Item 0 is "Text", so the
    // closing setTypeOfColorFlag() makes Text the target.
    colorSelectButton_ = std::make_unique<PopUpButton>();
    colorSelectButton_->setGeometry(kColorSelectFrame);
    colorSelectButton_->addItemsWithTitles(popUpTitles());
    colorSelectButton_->selectItemAtIndex(0);
    connect(colorSelectButton_->editSignals(), &EditSignals::edited, this, &InspectorColors::setTypeOfColorFlag);
    setTypeOfColorFlag();
}

// --- The Color page ----------------------------------------------------------------------------

void InspectorColors::buildColorPage(QWidget *colorView)
{
    colorView_ = colorView;
    if (!colorView)
        return;
    auto *hexCaption = new QLabel(QString::fromLatin1(kHexCaption), colorView);
    hexCaption->setFont(pixelFont(hexCaption->font(), kHexFontSize));
    hexCaption->setGeometry(kHexCaptionFrame);
    hexCaption->show();

    // Shows the last picked colour's hex code, to copy, not to edit.
    auto *hexField = new QLineEdit(colorView);
    hexField->setObjectName(QStringLiteral("colorHexCodeTextField"));
    hexField->setFont(pixelFont(hexField->font(), kHexFontSize));
    hexField->setFrame(false);
    hexField->setReadOnly(true);
    hexField->setStyleSheet(QStringLiteral("background: transparent"));
    hexField->setGeometry(kHexFieldFrame);
    hexField->show();
    colorHexCodeTextField_ = hexField;

    // Labels come first, because refreshColorButtons() places each button under its caption.
    refreshColorLabels();
    refreshColorButtons();
    if (ColorSwatchButton *text = selectedTextColorButton())
        text->raise();
}

int InspectorColors::inspectorWidth() const { return inspectorView_ ? inspectorView_->width() : 0; }

// Dresses the button in one of three ways: an invalid colour gives the grid image with no text, a
// clear one the same grid with "Clear" in black, and another colour a filled image with its hex
// code in the inverted colour. A null button gives null back, which refreshColorButtons() uses to
// skip a target that has lost its button.
ColorSwatchButton *InspectorColors::createColorButton(const QColor &color, ColorSwatchButton *button) const
{
    if (!button)
        return nullptr;
    const bool clear = SKTGraphic::isClearColor(color);
    if (!color.isValid() || clear) {
        button->setImage(InspectorArtwork::namedImage(InspectorArtwork::LongClearGrid));
    } else {
        QPixmap image(kButtonImageSize);
        image.fill(color);
        QPainter painter(&image);
        // Along the edge: one point of the frame shows inside.
        painter.setPen(QPen(DataCentre::colorWithHexString(kOutlineHex), kButtonOutlineWidth));
        painter.drawRect(QRectF(QPointF(0, 0), QSizeF(kButtonImageSize)));
        painter.end();
        button->setImage(image);
    }
    if (!color.isValid()) {
        button->setText(QString());
    } else if (clear) {
        button->setText(Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Clear")));
        button->setTitleColor(Qt::black);
    } else {
        button->setText(DataCentre::asHexString(color).value_or(QString()));
        button->setTitleColor(returnInvertedColor(color));
    }
    // The frame for a button in a Format panel, as wide as the inspector less 40: an inspector 300
    // wide gives 260, and without one the width is 0. On the Color page refreshColorButtons()
    // overwrites it when the target has a caption.
    button->setGeometry(kButtonX, kButtonY, qMax(0, inspectorWidth() - kButtonMargin), kButtonImageSize.height());
    button->update();
    return button;
}

QColor InspectorColors::returnInvertedColor(const QColor &color)
{
    // Each channel is taken from 1 and alpha is kept, so an opaque yellow (1, 1, 0) gives an
    // opaque blue (0, 0, 1) for its text.
    const QColor rgb = color.toRgb();
    return QColor::fromRgbF(1 - rgb.redF(), 1 - rgb.greenF(), 1 - rgb.blueF(), rgb.alphaF());
}

void InspectorColors::refreshColorLabels()
{
    if (!colorView_)
        return;
    for (int target : kCaptionOrder) {
        // Labels are made anew so that a changed border caption or hover option shows. The
        // QPointer is null for a label that was not made yet or went with its page, and deleting
        // null does nothing.
        delete labels_.at(size_t(target)).data();
        const QString text = target == T::Border ? borderCaption() : Localizable::text(kCaptions[target].key);
        auto *label = new QLabel(text, colorView_);
        label->setGeometry(kCaptionFrame.translated(0, kCaptions[target].y));
        label->setFont(pixelFont(QFont(QString::fromLatin1(kCaptionFont)), kCaptionFontSize));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::darkGray);
        label->setPalette(palette);
        labels_.at(size_t(target)) = label;
        label->setVisible(!isHoverTarget(target) || gHoverColorOptions);
    }
}

void InspectorColors::refreshCanvasColor()
{
    colors_[T::Canvas] = colorOfHexText(page_.hexString ? page_.hexString() : QString());
}

void InspectorColors::refreshColorButtons()
{
    // followSelection() fills the other five colours, so the page's is read again on each refresh.
    refreshCanvasColor();
    if (gSidebarPaletteMode) {
        // Only the buttons the shown Format panels hold are in view.
        for (int target : kButtonOrder)
            if (ColorSwatchButton *button = colorButton(target); button && grabFormatIconView(button))
                createColorButton(colors_.at(size_t(target)), button);
        return;
    }
    for (int target : kButtonOrder) {
        ColorSwatchButton *button = createColorButton(colors_.at(size_t(target)), colorButton(target));
        if (!button)
            continue;
        // Text's caption has y 30 and height 20, so with the gap of 5 its button starts at 55 and,
        // 30 high, ends at 85, above the Shape caption at 95. Before the page is built there is no
        // caption and the button keeps the frame from createColorButton().
        if (const QLabel *caption = colorLabel(target))
            button->setGeometry(caption->x(), caption->y() + caption->height() + kButtonGap,
                                kButtonImageSize.width(), kButtonImageSize.height());
        if (colorView_ && (!isHoverTarget(target) || gHoverColorOptions)) {
            // setParent() hides a widget, hence the show() after it; a button already on the page
            // is not moved, which keeps its place in the stacking order.
            if (button->parentWidget() != colorView_)
                button->setParent(colorView_);
            button->show();
        }
    }
}

void InspectorColors::refreshInspectorPanel()
{
    if (colorView_)
        colorView_->update();
}

// --- The colour grid ----------------------------------------------------------------------------

ColorSelector *InspectorColors::colorSelector() const
{
    // Null both when there is no popover and when the shared one shows something other than a
    // colour grid.
    const QuibPopover *popover = popover_.quibPopOver();
    return popover ? qobject_cast<ColorSelector *>(popover->contentView()) : nullptr;
}

QString InspectorColors::formatPanelCode(int target)
{
    if (target < 0 || target >= int(std::size(kFormatPanelCodes)))
        return {};
    return QString::fromLatin1(kFormatPanelCodes[target]);
}

QWidget *InspectorColors::grabFormatIconView(const ColorSwatchButton *button) const
{
    // The button is matched by identity, and the panels are then asked for by its target's code
    // name. If several of them contain the button, the last one listed wins; a button lying in
    // none gives null, which makes refreshColorButtons() skip it in sidebar mode.
    const auto *target = std::find_if(std::begin(kPressOrder), std::end(kPressOrder),
                                      [this, button](int t) { return button && colorButton(t) == button; });
    if (target == std::end(kPressOrder) || !formatPanels_)
        return nullptr;
    QWidget *holder = nullptr;
    for (QWidget *panel : formatPanels_(formatPanelCode(*target)))
        if (panel && panel->isAncestorOf(button))
            holder = panel;
    return holder;
}

QWidget *InspectorColors::grabFormatIconViewFromColorType(const QColor &color)
{
    const QString code = formatPanelCode(target_);
    ColorSwatchButton *button = colorButton(target_);
    if (code.isEmpty() || !button || !formatPanels_)
        return nullptr;
    QWidget *last = nullptr;
    // A widget has one parent, so with several panels the button moves from one to the next and
    // stays in the last, which is the one returned. It is shown after each move because
    // setParent() hides it.
    for (QWidget *panel : formatPanels_(code)) {
        if (!panel)
            continue;
        createColorButton(color, button);
        button->setParent(panel);
        button->show();
        last = panel;
    }
    return last;
}

void InspectorColors::showColorSelectorPopOver(ColorSwatchButton *sender)
{
    const int *pressed = std::find_if(std::begin(kPressOrder), std::end(kPressOrder),
                                      [this, sender](int target) { return sender && colorButton(target) == sender; });
    if (pressed == std::end(kPressOrder))
        return;
    // Set before the grid exists, since pickedAColor() takes the target from target_ and not from
    // the button.
    setTarget(*pressed);
    const bool clearNotAllowed = *pressed == T::Text || *pressed == T::Border;
    auto *grid = new ColorSelector(gColorPalette, clearNotAllowed, sender->text());
    connect(grid, &ColorSelector::pickedAColor, this, &InspectorColors::pickedAColor);
    QuibPopover *popover = popover_.replace(grid, sender->window());

    // mapTo() needs an ancestor of the button, so when the panel or page does not contain it the
    // button is its own anchor and the rectangle starts at (0, 0).
    QWidget *anchor = gSidebarPaletteMode ? grabFormatIconView(sender) : colorView_.data();
    if (!anchor || !anchor->isAncestorOf(sender))
        anchor = sender;
    popover->showRelativeToRect(QRect(sender->mapTo(anchor, QPoint(0, 0)), sender->size()), anchor, Qt::LeftEdge);
}

// The order matters: a pick that is not allowed is dropped before it changes anything, then the
// grid and the hex field show it, then it is written, and last the button in the target's Format
// panel is dressed in the new colour.
void InspectorColors::pickedAColor(const ColorSelector::Swatch &swatch)
{
    const ColorPick pick(target_, swatch.buttonColorString);
    if (!pick.isAllowed())
        return;
    if (ColorSelector *grid = colorSelector()) {
        grid->resetAllColorButtons();
        grid->markSwatch(swatch);
    }
    if (colorHexCodeTextField_)
        colorHexCodeTextField_->setText(pick.hex());

    SKTDocument *page = selection_.document();
    if (pick.target() == T::Canvas)
        pickPageColor(page, pick);
    else
        pickForSelection(page, pick);
    if (QWidget *panel = grabFormatIconViewFromColorType(pick.color()))
        panel->update();
}

void InspectorColors::pickPageColor(SKTDocument *page, const ColorPick &pick)
{
    const QString hex = pick.hex();
    const QColor color = pick.color();
    if (!page) {
        showPageColor(color, hex);
        return;
    }
    // An undo can run after the inspector or the document has gone, so the closures hold
    // QPointers. Without the inspector the page settings are still put back, and only the display
    // is left out.
    const QPointer<SKTDocument> guarded(page);
    const QPointer<InspectorColors> colors(this);
    const RecordEdit<PageColorValue> edit(
        [guarded] {
            return guarded ? PageColorValue{guarded->pageSettings().pageColor, guarded->pageSettings().pageColorHexString}
                           : PageColorValue{};
        },
        [guarded, colors](const PageColorValue &value) {
            if (!guarded)
                return;
            guarded->pageSettings().pageColor = value.color;
            guarded->pageSettings().pageColorHexString = value.hex;
            if (colors)
                colors->showPageColor(value.color, value.hex);
        },
        ColorPick::undoName(T::Canvas));
    const UndoGroup group(page->undoManager());
    PageSettings &settings = page->pageSettings();
    // As a page file gives it: "CLEAR0" leaves the colour as it was.
    if (hex != SKTGraphic::ClearColorToken)
        settings.pageColor = color;
    // Set for a clear pick too: the text then says clear while pageColor keeps the earlier colour.
    settings.pageColorHexString = hex;
    edit.registerOn(page->undoManager());
    showPageColor(color, hex);
}

void InspectorColors::showPageColor(const QColor &color, const QString &hex)
{
    // The callback goes first, because refreshColorButtons() reads the canvas colour back through
    // page_.hexString.
    if (page_.update)
        page_.update(color, hex);
    refreshColorButtons();
}

void InspectorColors::pickForSelection(SKTDocument *page, const ColorPick &pick)
{
    QList<SKTGraphic *> touched;
    QList<QPointer<SKTTable>> tables;
    QList<myTextViewPointer> cells;
    // Touched elements are gathered before anything is written, so that a pick which touches none
    // leaves no undo step. Tables also give their cells here, since cell colours are recorded
    // apart from the elements.
    for (SKTGraphic *graphic : selection_.selectedObjects())
        if (pick.touches(*graphic)) {
            touched << graphic;
            if (auto *table = qobject_cast<SKTTable *>(graphic)) {
                tables << table;
                cells << table->cellHelperArray();
            }
        }
    if (touched.isEmpty())
        return;
    if (!page) {
        for (SKTGraphic *graphic : std::as_const(touched))
            pick.applyTo(*graphic);
        return;
    }

    // The page records what the pick changes on the elements; the cells'
    // colours are this edit's.
    const RecordEdit<CellColors> cellEdit([before = CellColors::of(cells)] { return before.now(); },
                                          [tables](const CellColors &colors) {
                                              // Puts the cells' colours back first, then lays out
                                              // each table that still exists; a table deleted
                                              // since is a null QPointer and is passed over.
                                              colors.restore();
                                              for (const QPointer<SKTTable> &table : tables)
                                                  if (table)
                                                      table->refreshLayout();
                                          });
    // The cells' earlier colours are already held by cellEdit, whose closure is made above, so
    // applyTo() may now change them.
    selection_.beginEdit();
    for (SKTGraphic *graphic : std::as_const(touched))
        pick.applyTo(*graphic);
    // Registered before endEdit(), so the cells and the elements are undone in one step under one
    // name.
    cellEdit.registerOn(page->undoManager());
    page->undoManager().setActionName(ColorPick::undoName(pick.target()));
    selection_.endEdit();
}
