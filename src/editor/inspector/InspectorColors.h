#pragma once

#include "ColorPick.h"
#include "ColorSelector.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ColorSwatchButton;
class InspectorControls;
class PopUpButton;
class QWidget;
class SegmentedControl;
class SelectionProxy;
class SharedPopover;
class SKTDocument;
class SKTGraphic;

// The colours of one editor window's inspector: its own colour target, the
// colours of the last selected element (followed through the selection's
// change signals) and of the page, the six colour buttons that show them
// (made once with the window, re-dressed in place), their captions on the
// Color page, the colour grid a button opens and what a picked swatch does.
// A pick is one undo step on the window's page. A button whose colour none
// of the selected elements takes is disabled.
class InspectorColors : public QObject {
    Q_OBJECT

public:
    // The window's page colour: its hex text, and how the window and its
    // canvas take a new one (updateDocumentColor).
    struct PageColor {
        std::function<QString()> hexString;
        std::function<void(const QColor &, const QString &)> update;
    };

    // One colour of each target, by target (an invalid colour: none yet).
    using Colors = std::array<QColor, 6>;

    // The buttons are handed back with the inspector's controls; the grid
    // opens in the window's shared popover.
    InspectorColors(InspectorControls &controls, SelectionProxy &selection, PageColor page, SharedPopover &popover,
                    QObject *parent = nullptr);
    ~InspectorColors() override;

    // The inspector column, whose width the colour buttons take.
    void setInspectorView(QWidget *inspectorView) { inspectorView_ = inspectorView; }
    // The side bar's shown Format panels whose code name is the given one,
    // in list order; the colour grid anchors to them and re-dresses their
    // buttons.
    using FormatPanels = std::function<QList<QWidget *>(const QString &codeName)>;
    void setFormatPanels(FormatPanels panels) { formatPanels_ = std::move(panels); }
    // The code name of the Format panel holding the target's button.
    static QString formatPanelCode(int target);

    // --- The selected element's and the page's colours ------------------------
    // By target (the last selected element's; they stay when nothing is
    // selected); the page's is the canvas colour.
    const Colors &selectedColors() const { return colors_; }
    QColor selectedCanvasColor() const { return colors_[ColorPick::Canvas]; }

    // --- Buttons and captions, by target ---------------------------------------
    ColorSwatchButton *colorButton(int target) const;
    QLabel *colorLabel(int target) const;
    ColorSwatchButton *selectedTextColorButton() const;
    ColorSwatchButton *selectedShapeColorButton() const;
    ColorSwatchButton *selectedHoverColorButton() const;
    ColorSwatchButton *selectedHoverTextColorButton() const;
    ColorSwatchButton *selectedBorderColorButton() const;
    ColorSwatchButton *canvasColorButton() const;

    // --- The colour target -------------------------------------------------------
    // What a picked swatch colours (ColorPick::Target); the fill at first.
    int target() const { return target_; }
    void setTarget(int target);
    // The target of the pop-up's chosen title; an unknown title keeps it.
    void setTypeOfColorFlag();
    // Chooses the pop-up item of a text, shape or hover button, then takes
    // the target from the pop-up.
    void updateColorSelector(QObject *sender);
    // The colour-target controls of a build, placed on no page: the
    // segmented control set up anew and a new pop-up, both sending
    // setTypeOfColorFlag; then the target follows the pop-up (Text).
    void configureColorTarget(SegmentedControl *colorSegmentedControl);
    PopUpButton *colorSelectButton() const { return colorSelectButton_.get(); }

    // --- The Color page ----------------------------------------------------------
    // The last picked colour's hex field with its caption, the captions and
    // the colour buttons, on a new page view.
    void buildColorPage(QWidget *colorView);
    QLineEdit *colorHexCodeTextField() const { return colorHexCodeTextField_; }
    // Dresses the button for the colour: a 200 x 30 picture of it framed in
    // black (the transparency pattern for none or clear), titled with its
    // hex text in the inverted colour ("Clear" in black, none for none),
    // borderless, at (20, 55) as wide as the column less 40.
    ColorSwatchButton *createColorButton(const QColor &color, ColorSwatchButton *button) const;
    // (1 - red, 1 - green, 1 - blue) with the same alpha.
    static QColor returnInvertedColor(const QColor &color);
    // New captions on the Color page (the hover ones only with hover colours).
    void refreshColorLabels();
    // The canvas colour from the page's, then every button dressed: without
    // side bar placed under its caption, with one only those the shown
    // Format panels hold.
    void refreshColorButtons();
    // The canvas colour from the page's alone.
    void refreshCanvasColor();
    void refreshInspectorPanel();

    // --- The colour grid ----------------------------------------------------------
    // Sets the target of the pressed colour button and opens a new grid
    // (the clear colour disabled for text and border) in the window's
    // shared popover, closing what it showed. The grid opens to the left of
    // the button: in side-bar editions within the format panel that holds
    // it, otherwise within the Color page, else beside the button itself.
    void showColorSelectorPopOver(ColorSwatchButton *sender);
    // The grid the shared popover shows (colorPanelSelectorView); none when
    // it shows something else or nothing.
    ColorSelector *colorSelector() const;
    // Applies the swatch to the target: the selected elements by their
    // kinds, or the page. The swatch is marked, its hex text shown.
    void pickedAColor(const ColorSelector::Swatch &swatch);
    // The shown Format panel that holds the colour button, and the shown
    // panels of the target's button, that button dressed anew for the
    // colour and put back into them, the last one answered. None without
    // such a panel (no side bar, another segment).
    QWidget *grabFormatIconView(const ColorSwatchButton *button) const;
    QWidget *grabFormatIconViewFromColorType(const QColor &color);

    // The hex text of a colour as shown: "CLEAR0", empty or none is clear.
    static QColor colorOfHexText(const QString &hex);
    // "Border", or with border colours for lines "Border / Line" (the
    // format "%@ / %@"), localised.
    static QString borderCaption();

signals:
    void targetChanged(int target);

private:
    // The buttons show the colours of the last selected element.
    void followSelection();
    void offerButtons();
    void pickPageColor(SKTDocument *page, const ColorPick &pick);
    void pickForSelection(SKTDocument *page, const ColorPick &pick);
    void showPageColor(const QColor &color, const QString &hex);
    int inspectorWidth() const;

    InspectorControls &controls_;
    SelectionProxy &selection_;
    PageColor page_;
    QPointer<QWidget> inspectorView_;
    QPointer<QWidget> colorView_;
    int target_ = ColorPick::Shape;
    Colors colors_;
    std::array<QPointer<ColorSwatchButton>, 6> buttons_;
    std::array<QPointer<QLabel>, 6> labels_;
    std::unique_ptr<PopUpButton> colorSelectButton_;
    QPointer<QLineEdit> colorHexCodeTextField_;
    QMetaObject::Connection colorSegmentsAction_;
    SharedPopover &popover_;
    FormatPanels formatPanels_;
};
