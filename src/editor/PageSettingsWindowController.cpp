/*
 * Builds a window-modal settings dialog and keeps its dependent controls in step. The constructor
 * creates and lays out the widgets, then wires the base-template switches, the width control and
 * Cancel; the other buttons get no connection there. Refreshing works from state: the flags go
 * into the switches, then the switches and the file name field decide what is shown, locked or
 * greyed. The handlers answer the user's clicks, so code that sets flags, switches or the file
 * name must call the update methods itself.
 */
#include "PageSettingsWindowController.h"

#include "editor/controls/EditSignals.h"
#include "editor/controls/SegmentedControl.h"

#include "model/core/SKTGraphic.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Blue marks the base-template controls; light grey is for a fixed file name, the darker grey for
// locked metadata and an automatic width.
const QString kSwitchStyle = QStringLiteral("color: blue;");
const QString kGreyText = QStringLiteral("color: lightgray;");
const QString kGreyField = QStringLiteral("color: gray;");

// Finds a value's index in one of the segment tables, or gives the fallback. The match is exact:
// among 500, 1000, 1500, 2000 and 5000, the value 1500 gives 2, while 1200 gives the fallback and
// not the nearest size.
template <typename Values, typename Value>
int segmentOf(const Values &values, const Value &value, int otherwise)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? otherwise : int(found - values.begin());
}

QLabel *caption(const QString &text, const QString &toolTip, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setToolTip(toolTip);
    return label;
}

// The order of the labels fixes the segment numbers, so it has to match the order of the value
// tables in the header.
SegmentedControl *segments(const QStringList &labels, QWidget *parent)
{
    auto *control = new SegmentedControl(parent);
    control->setSegmentCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        control->setLabel(i, labels.at(i));
    return control;
}

// Without wrapping, a long line of code stays on one line and scrolls sideways.
QPlainTextEdit *codeBox(QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// Read-only leaves the text selectable, so it can still be copied; an empty style sheet brings
// back the normal look.
void setFieldEditable(QLineEdit *field, bool editable, const QString &greyStyle)
{
    field->setReadOnly(!editable);
    field->setStyleSheet(editable ? QString() : greyStyle);
}

} // namespace

// The table's names are matched, not the labels: "Win-1251" gives 2, but the label's
// "Windows-1251" gives -1. Letter case counts.
int PageSettingsWindowController::encodingSegment(const QString &encoding)
{
    return segmentOf(EncodingSegments, encoding, -1);
}

// Anything but the exact text "PNG" counts as JPEG, so an empty string or "png" gives 1.
int PageSettingsWindowController::imageTypeSegment(const QString &imageType)
{
    return imageType == QLatin1String(ImageTypeSegments.front()) ? 0 : 1;
}

// With five sizes the fallback is segment 4, so 0 or 1200 shows as 5000.
int PageSettingsWindowController::imageMaxSizeSegment(int maxSize)
{
    return segmentOf(ImageMaxSizeSegments, maxSize, int(ImageMaxSizeSegments.size()) - 1);
}

// Exact comparison works for 1.0, 0.75 and 0.5 because binary floating point holds them without
// rounding: 0.75 gives 1, while 0.7 falls back to 0.
int PageSettingsWindowController::backgroundQualitySegment(double quality)
{
    return segmentOf(BackgroundQualitySegments, quality, 0);
}

// Each widget is created with the dialog as its parent, which deletes it, so the members are plain
// pointers that need no clean-up.
PageSettingsWindowController::PageSettingsWindowController(QWidget *window)
    : QDialog(window), pageTitleTextField_(new QLineEdit(this)), pageFileNameTextField_(new QLineEdit(this)),
      publishExtTextField_(new QLineEdit(this)), pageFileExtensionTextField_(new QLineEdit(this)),
      metaKeywordsField_(new QLineEdit(this)), metaDescriptionField_(new QLineEdit(this)),
      pageWidthField_(new QLineEdit(this)), headerTextView_(codeBox(this)), baseHeaderTextView_(codeBox(this)),
      pageWidthManualSegmentControl_(segments({tr("Automatic"), tr("Manual")}, this)),
      encodingControl_(segments({tr("UTF-8"), tr("UTF-16"), tr("Windows-1251")}, this)),
      imageTypeControl_(segments({tr("PNG"), tr("JPEG")}, this)),
      imageMaxSizeControl_(segments({tr("500"), tr("1000"), tr("1500"), tr("2000"), tr("5000")}, this)),
      backgroundQualityControl_(segments({tr("High"), tr("Medium"), tr("Low")}, this)),
      retinaCheckbox_(new QCheckBox(tr("HD Graphics"), this)),
      centerPageCheckbox_(new QCheckBox(tr("Center Page"), this)),
      baseTemplateSwitch_(new QCheckBox(tr("Use Base Template"), this)),
      inheritMetadataSwitch_(new QCheckBox(tr("Inherit Metadata"), this)),
      inheritCustomHeaderCodeSwitch_(new QCheckBox(tr("Inherit Custom Header Code"), this)),
      saveButton_(new QPushButton(tr("Save"), this)), cancelButton_(new QPushButton(tr("Cancel"), this)),
      recalculateButton_(new QPushButton(tr("Compress"), this)),
      fileNameHelpButton_(new QPushButton(tr("?"), this)), imageMaxSizeHelpButton_(new QPushButton(tr("?"), this)),
      applyImageButton_(new QPushButton(tr("Background Image…"), this)),
      removeBackgroundButton_(new QPushButton(tr("Remove Background"), this)), backgroundImageView_(new QLabel(this)),
      backgroundQualityLabel_(new QLabel(this)),
      pageTitleTextFieldLabel_(caption(tr("Page Title:"),
                                       tr("This is the title of your web page, it will appear on the top toolbar in "
                                          "web browsers.\n\nExample: My Web Page"),
                                       this)),
      pageFileNameTextFieldLabel_(caption(tr("File Name:"),
                                          tr("This is the file name of your web page, not to be confused with the "
                                             "title.\n\nExample: index.html"),
                                          this)),
      metaKeywordsFieldLabel_(caption(tr("Meta Keywords:"),
                                      tr("Meta Keywords should be a list of comma delimited keywords that best "
                                         "represent your website content.\n\nThis information helps search engines "
                                         "index your website."),
                                      this)),
      metaDescriptionFieldLabel_(caption(tr("Meta Description:"),
                                         tr("Meta Description should be a short description of your website.\n\nThis "
                                            "information helps search engines index your website."),
                                         this)),
      headerTextViewLabel_(caption(tr("Page Specific Custom Header Code"),
                                   tr("Custom Header Code is used to insert custom HTML source code into the <head> "
                                      "tag of your web page.\n\nThis is an advanced field reserved for users with "
                                      "programming experience."),
                                   this)),
      baseHeaderTextViewLabel_(caption(tr("Inherited Base Template Custom Header Code"), QString(), this))
{
    // Blocks the parent window and those above it, leaving unrelated windows of the application
    // usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Page Preferences"));
    // The user can read the extension but not type it; code can still set it.
    pageFileExtensionTextField_->setEnabled(false);
    baseHeaderTextView_->setReadOnly(true);
    baseHeaderTextView_->setStyleSheet(kSwitchStyle);
    for (QCheckBox *box : {baseTemplateSwitch_, inheritMetadataSwitch_, inheritCustomHeaderCodeSwitch_})
        box->setStyleSheet(kSwitchStyle);
    baseTemplateSwitch_->setFont(QFont(QStringLiteral("Heiti TC"), 16));
    // The fixed size also settles what showBackground scales to: size() is then 96 by 96 even
    // before the dialog is first laid out.
    backgroundImageView_->setFixedSize(96, 96);
    backgroundImageView_->setFrameShape(QFrame::StyledPanel);
    backgroundImageView_->setAlignment(Qt::AlignCenter);
    // Return in a one-line field presses this button.
    saveButton_->setDefault(true);

    // The row layouts start without a parent; adding them to another layout hands over their
    // ownership, in the end to the dialog's own layout below.
    auto *fields = new QFormLayout;
    fields->addRow(pageTitleTextFieldLabel_, pageTitleTextField_);
    auto *names = new QHBoxLayout;
    names->addWidget(pageFileNameTextField_, 3);
    names->addWidget(pageFileExtensionTextField_, 1);
    names->addWidget(fileNameHelpButton_);
    fields->addRow(pageFileNameTextFieldLabel_, names);
    fields->addRow(tr("Publish Extension:"), publishExtTextField_);
    fields->addRow(metaKeywordsFieldLabel_, metaKeywordsField_);
    fields->addRow(metaDescriptionFieldLabel_, metaDescriptionField_);
    fields->addRow(tr("Encoding:"), encodingControl_);
    auto *width = new QHBoxLayout;
    width->addWidget(pageWidthManualSegmentControl_);
    width->addWidget(pageWidthField_);
    width->addWidget(centerPageCheckbox_);
    fields->addRow(tr("Page Width:"), width);

    auto *switches = new QHBoxLayout;
    for (QCheckBox *box : {baseTemplateSwitch_, inheritMetadataSwitch_, inheritCustomHeaderCodeSwitch_})
        switches->addWidget(box);

    auto *background = new QHBoxLayout;
    background->addWidget(backgroundImageView_);
    auto *backgroundButtons = new QVBoxLayout;
    backgroundButtons->addWidget(applyImageButton_);
    backgroundButtons->addWidget(removeBackgroundButton_);
    backgroundButtons->addWidget(backgroundQualityLabel_);
    backgroundButtons->addWidget(backgroundQualityControl_);
    background->addLayout(backgroundButtons);

    auto *images = new QFormLayout;
    images->addRow(tr("Image Type:"), imageTypeControl_);
    auto *maxSize = new QHBoxLayout;
    maxSize->addWidget(imageMaxSizeControl_);
    maxSize->addWidget(recalculateButton_);
    maxSize->addWidget(imageMaxSizeHelpButton_);
    images->addRow(tr("Max. Image Size:"), maxSize);
    images->addRow(QString(), retinaCheckbox_);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(switches);
    layout->addWidget(baseHeaderTextViewLabel_);
    layout->addWidget(baseHeaderTextView_);
    layout->addWidget(headerTextViewLabel_);
    // The stretch of 1 gives the page's own code box the spare height when the dialog grows.
    layout->addWidget(headerTextView_, 1);
    layout->addLayout(background);
    layout->addLayout(images);
    layout->addLayout(buttons);

    // Unlike toggled, clicked is not emitted by setChecked, so the update methods can set the
    // switches without running each other's handlers.
    connect(baseTemplateSwitch_, &QCheckBox::clicked, this,
            &PageSettingsWindowController::updateBaseTemplateTextFields);
    connect(inheritMetadataSwitch_, &QCheckBox::clicked, this,
            &PageSettingsWindowController::updateMetadataSwitchValue);
    connect(inheritCustomHeaderCodeSwitch_, &QCheckBox::clicked, this,
            &PageSettingsWindowController::adjustCustomHeaderObjects);
    connect(pageWidthManualSegmentControl_->editSignals(), &EditSignals::edited, this,
            &PageSettingsWindowController::changePageWidthCalculateSetting);
    connect(cancelButton_, &QPushButton::clicked, this, &PageSettingsWindowController::endSheet);
}

void PageSettingsWindowController::setFileNameEditable(bool editable)
{
    setFieldEditable(pageFileNameTextField_, editable, kGreyText);
}

// A null image clears the preview. Others are fitted into the box with their proportions kept: 960
// by 480 becomes 96 by 48, and a smaller image is enlarged.
void PageSettingsWindowController::showBackground(const QImage &image)
{
    backgroundImageView_->setPixmap(
        image.isNull() ? QPixmap()
                       : QPixmap::fromImage(image).scaled(backgroundImageView_->size(), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation));
}

void PageSettingsWindowController::takeBaseTemplateFlags()
{
    // Only 1 checks a switch; another value, such as 0 or -1, unchecks it. This runs one way:
    // clicking a switch does not change its flag. No handler runs either, so the dependent
    // controls need a separate update.
    baseTemplateSwitch_->setChecked(useBaseTemplateFlag_ == 1);
    inheritMetadataSwitch_->setChecked(inheritMetadataFlag_ == 1);
    inheritCustomHeaderCodeSwitch_->setChecked(inheritCustomHeaderCodeFlag_ == 1);
}

// Reads the name from the field as it stands, so the file name and the exist flag must both be set
// before the update methods are called. While the flag has its initial false, the answer is no
// whatever the name.
bool PageSettingsWindowController::baseTemplateControlsApply() const
{
    return baseTemplateExistFlag_ && pageFileNameTextField_->text() != SKTGraphic::BaseTemplateName;
}

void PageSettingsWindowController::updateBaseTemplateTextFields()
{
    if (!baseTemplateControlsApply()) {
        // The list type is spelled out because the elements are of different widget classes, from
        // which no common type would be deduced.
        for (QWidget *control : std::initializer_list<QWidget *>{baseTemplateSwitch_, inheritMetadataSwitch_,
                                                                 inheritCustomHeaderCodeSwitch_, baseHeaderTextView_,
                                                                 baseHeaderTextViewLabel_})
            control->setVisible(false);
        backgroundQualityLabel_->setText(tr("Background Image Quality (JPEG)"));
        adjustCustomHeaderObjects();
        return;
    }
    // The main switch decides the rest. When on, the background controls are hidden and the two
    // lower switches are shown and checked; when off, it is the other way round.
    const bool inherits = baseTemplateSwitch_->isChecked();
    baseTemplateSwitch_->setVisible(true);
    for (QWidget *control :
         std::initializer_list<QWidget *>{applyImageButton_, removeBackgroundButton_, backgroundQualityControl_})
        control->setVisible(!inherits);
    backgroundQualityLabel_->setText(inherits ? tr("Inherited from Base Template")
                                              : tr("Background Image Quality (JPEG)"));
    // Both take the main switch's state, overwriting what takeBaseTemplateFlags or the user set
    // before. Afterwards the user can turn each one off separately.
    for (QCheckBox *box : {inheritMetadataSwitch_, inheritCustomHeaderCodeSwitch_}) {
        box->setChecked(inherits);
        box->setVisible(inherits);
    }
    // No click handler has run for the change above, so the fields are locked or unlocked here.
    // Their texts stay as they are; updateMetadataSwitchValue is what fills in the base
    // template's.
    setMetaFieldsInherited(inheritMetadataSwitch_->isChecked());
    // Comes last because it reads the checked state and visibility just given to the header code
    // switch.
    adjustCustomHeaderObjects();
}

// Switching on replaces both texts with the base template's without keeping the previous ones.
// Switching off just unlocks the fields, with the inherited texts still in them.
void PageSettingsWindowController::updateMetadataSwitchValue()
{
    const bool inherited = inheritMetadataSwitch_->isChecked();
    setMetaFieldsInherited(inherited);
    if (inherited) {
        metaDescriptionField_->setText(baseTemplateMetaDescription_);
        metaKeywordsField_->setText(baseTemplateMetaKeywords_);
    }
}

void PageSettingsWindowController::setMetaFieldsInherited(bool inherited)
{
    for (QLineEdit *field : {metaKeywordsField_, metaDescriptionField_}) {
        // Disabled as well as read-only, so unlike a fixed file name, inherited metadata cannot
        // take the focus.
        field->setEnabled(!inherited);
        setFieldEditable(field, !inherited, kGreyField);
    }
}

void PageSettingsWindowController::changePageWidthCalculateSetting()
{
    // A width already typed stays in the field while automatic is selected; the field is only
    // disabled and greyed.
    const bool manual = pageWidthManualSegmentControl_->selectedSegment() == ManualWidthSegment;
    pageWidthField_->setEnabled(manual);
    pageWidthField_->setStyleSheet(manual ? QString() : kGreyField);
}

void PageSettingsWindowController::adjustCustomHeaderObjects()
{
    // isVisibleTo tells whether the switch would show once the dialog does. isVisible is false for
    // controls of a dialog not yet opened, so with it the code box would stay hidden when the
    // settings are filled in beforehand.
    const bool shown = baseTemplateControlsApply() && inheritCustomHeaderCodeSwitch_->isChecked()
                       && inheritCustomHeaderCodeSwitch_->isVisibleTo(this);
    baseHeaderTextView_->setVisible(shown);
    baseHeaderTextViewLabel_->setVisible(shown);
}
