#include "InspectorColors.h"

#include "ColorPick.h"
#include "ColorPickState.h"
#include "InspectorControls.h"
#include "Localizable.h"
#include "SelectionProxy.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "model/datacentre/DataCentre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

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

QFont pixelFont(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

} // namespace

// Defers the dressing of the buttons a scope asks for to its end, once.
class InspectorColors::DressingOnce {
public:
    explicit DressingOnce(InspectorColors &colors) : colors_(colors) { ++colors_.dressingDeferred_; }
    ~DressingOnce()
    {
        if (--colors_.dressingDeferred_ == 0 && std::exchange(colors_.dressingPending_, false))
            colors_.refreshColorButtons();
    }
    DressingOnce(const DressingOnce &) = delete;
    DressingOnce &operator=(const DressingOnce &) = delete;

private:
    InspectorColors &colors_;
};

InspectorColors::InspectorColors(InspectorControls &controls, SelectionProxy &selection, PageColor page,
                                 SharedPopover &popover, QObject *parent)
    : QObject(parent), controls_(controls), selection_(selection), page_(std::move(page)), popover_(popover)
{
    for (QPointer<ColorSwatchButton> &button : buttons_) {
        auto *made = new ColorSwatchButton(controls_.holder());
        controls_.adopt(made);
        connect(made, &ColorSwatchButton::clicked, this, [this, made] { showColorSelectorPopOver(made); });
        button = made;
    }
}

InspectorColors::~InspectorColors()
{
    if (colorSelector())
        popover_.close();
}

// --- Colours ------------------------------------------------------------------------------

void InspectorColors::setSelectedTextColor(const QColor &color) { colors_[T::Text] = color; }
void InspectorColors::setSelectedShapeColor(const QColor &color) { colors_[T::Shape] = color; }
void InspectorColors::setSelectedHoverColor(const QColor &color) { colors_[T::HoverBackground] = color; }
void InspectorColors::setSelectedHoverTextColor(const QColor &color) { colors_[T::HoverText] = color; }
void InspectorColors::setSelectedBorderColor(const QColor &color) { colors_[T::Border] = color; }

QString InspectorColors::borderCaption()
{
    const QString border = Localizable::text(kCaptions[T::Border].key);
    if (!gBorderColorOption)
        return border;
    return QString::fromLatin1(kBorderAndLine).arg(border, Localizable::text(kLineKey));
}

QColor InspectorColors::colorOfHexText(const QString &hex)
{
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
            gColorPickerTarget = target;
            return;
        }
}

void InspectorColors::updateColorSelector(QObject *sender)
{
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
        disconnect(colorSegmentsAction_);
        colorSegmentsAction_ = connect(colorSegmentedControl->editSignals(), &EditSignals::edited, this,
                                       &InspectorColors::setTypeOfColorFlag);
    }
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

    refreshColorLabels();
    refreshColorButtons();
    if (ColorSwatchButton *text = selectedTextColorButton())
        text->raise();
}

int InspectorColors::inspectorWidth() const { return inspectorView_ ? inspectorView_->width() : 0; }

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
    button->setGeometry(kButtonX, kButtonY, qMax(0, inspectorWidth() - kButtonMargin), kButtonImageSize.height());
    button->update();
    return button;
}

QColor InspectorColors::returnInvertedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return QColor::fromRgbF(1 - rgb.redF(), 1 - rgb.greenF(), 1 - rgb.blueF(), rgb.alphaF());
}

void InspectorColors::refreshColorLabels()
{
    if (!colorView_)
        return;
    for (int target : kCaptionOrder) {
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
    refreshCanvasColor();
    if (gSidebarPaletteMode) {
        // Only the buttons the shown Format panels hold are in view.
        for (int target : kButtonOrder)
            if (ColorSwatchButton *button = colorButton(target); button && grabFormatIconView(button))
                createColorButton(colors_.at(size_t(target)), button);
        return;
    }
    if (dressingDeferred_ > 0) {
        dressingPending_ = true;
        return;
    }
    for (int target : kButtonOrder) {
        ColorSwatchButton *button = createColorButton(colors_.at(size_t(target)), colorButton(target));
        if (!button)
            continue;
        if (const QLabel *caption = colorLabel(target))
            button->setGeometry(caption->x(), caption->y() + caption->height() + kButtonGap,
                                kButtonImageSize.width(), kButtonImageSize.height());
        if (colorView_ && (!isHoverTarget(target) || gHoverColorOptions)) {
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
    const QString code = formatPanelCode(gColorPickerTarget);
    ColorSwatchButton *button = colorButton(gColorPickerTarget);
    if (code.isEmpty() || !button || !formatPanels_)
        return nullptr;
    QWidget *last = nullptr;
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
    gColorPickerTarget = *pressed;
    const bool clearNotAllowed = *pressed == T::Text || *pressed == T::Border;
    auto *grid = new ColorSelector(gColorPalette, clearNotAllowed, sender->text());
    connect(grid, &ColorSelector::pickedAColor, this, &InspectorColors::pickedAColor);
    QuibPopover *popover = popover_.replace(grid, sender->window());

    QWidget *anchor = gSidebarPaletteMode ? grabFormatIconView(sender) : colorView_.data();
    if (!anchor || !anchor->isAncestorOf(sender))
        anchor = sender;
    popover->showRelativeToRect(QRect(sender->mapTo(anchor, QPoint(0, 0)), sender->size()), anchor, Qt::LeftEdge);
}

void InspectorColors::pickedAColor(const ColorSelector::Swatch &swatch)
{
    const ColorPick pick(gColorPickerTarget, swatch.buttonColorString);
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
    const Colors shown = colors_;
    if (page) {
        UndoGroup group(page->undoManager());
        const ColorPickState before = ColorPickState::capture(*page, {});
        PageSettings &settings = page->pageSettings();
        // As a page file gives it: "CLEAR0" leaves the colour as it was.
        if (hex != SKTGraphic::ClearColorToken)
            settings.pageColor = color;
        settings.pageColorHexString = hex;
        registerRestore(this, *page, before, shown);
        page->undoManager().setActionName(ColorPick::undoName(T::Canvas));
    }
    if (page_.update)
        page_.update(color, hex);
    refreshColorButtons();
}

void InspectorColors::pickForSelection(SKTDocument *page, const ColorPick &pick)
{
    QList<SKTGraphic *> touched;
    for (SKTGraphic *graphic : selection_.selectedObjects())
        if (pick.touches(*graphic))
            touched << graphic;
    if (touched.isEmpty())
        return;

    std::optional<UndoGroup> group;
    std::optional<ColorPickState> before;
    if (page) {
        group.emplace(page->undoManager());
        before = ColorPickState::capture(*page, touched);
    }
    const Colors shown = colors_;
    {
        DressingOnce dressing(*this);
        for (SKTGraphic *graphic : std::as_const(touched)) {
            pick.applyTo(*graphic);
            graphic->refreshSelectedColors();
        }
    }
    // Registered after the changes, so that undoing runs it first and finds
    // the picked state to redo.
    if (page) {
        registerRestore(this, *page, *before, shown);
        page->undoManager().setActionName(ColorPick::undoName(pick.target()));
    }
}

// Undoing puts back what the pick changed and what the buttons showed;
// redoing the same, the other way round.
void InspectorColors::registerRestore(const QPointer<InspectorColors> &colors, SKTDocument &page,
                                      const ColorPickState &state, const Colors &shown)
{
    page.undoManager().registerUndo([colors, document = QPointer<SKTDocument>(&page), state, shown] {
        if (!document)
            return;
        const ColorPickState now = state.recapture(*document);
        const Colors shownNow = colors ? colors->colors_ : shown;
        state.restore(*document);
        if (colors)
            colors->showRestored(state, shown);
        registerRestore(colors, *document, now, shownNow);
    });
}

void InspectorColors::showRestored(const ColorPickState &state, const Colors &shown)
{
    colors_ = shown;
    if (page_.update)
        page_.update(state.pageColor(), state.pageColorHexString());
    refreshColorButtons();
    refreshInspectorPanel();
}
