/*
 * Builds the add-page sheet and keeps its fields consistent while the user edits them. The
 * constructor creates and lays out the controls; basicSetup then connects them, and from there
 * edits and clicks run the small rule methods, which write the file name, enable its field or
 * clear the opposing box. The editor window reads the result through chosenFileName and the
 * accessors.
 */
#include "AddNewPageViewController.h"

#include "editor/controls/EditSignals.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The controls have the dialog as parent, so Qt deletes them with it. The template and cancel
// buttons stay without text until basicSetup runs.
AddNewPageViewController::AddNewPageViewController(QWidget *window)
    : QDialog(window), pageTitleTextField_(new QLineEdit(this)), pageFileNameTextField_(new QLineEdit(this)),
      fileNameGenerationSegmentedControl_(new SegmentedControl(this)),
      mainLaunchpageCheckbox_(new QCheckBox(tr("Make this the main launch page"), this)),
      baseTemplateCheckbox_(new QCheckBox(tr("Make this the base template"), this)),
      applyBaseTemplateCheckbox_(new QCheckBox(tr("Use the base template"), this)),
      addNewPageButton_(new QPushButton(tr("Add"), this)), chooseTemplateButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)), titleLabel_(new QLabel(tr("Page Title:"), this)),
      fileNameLabel_(new QLabel(tr("File Name:"), this))
{
    // Blocks input to the parent window only, leaving the application's unrelated windows usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Add Page"));
    pageTitleTextField_->setObjectName(QStringLiteral("pageTitleTextField"));
    pageFileNameTextField_->setObjectName(QStringLiteral("pageFileNameTextField"));
    fileNameGenerationSegmentedControl_->setSegmentCount(2);
    fileNameGenerationSegmentedControl_->setLabel(FollowTitleSegment, tr("From Title"));
    fileNameGenerationSegmentedControl_->setLabel(TypedNameSegment, tr("Custom"));
    fileNameGenerationSegmentedControl_->setSelectedSegment(FollowTitleSegment);
    addNewPageButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(titleLabel_, pageTitleTextField_);
    fields->addRow(QString(), fileNameGenerationSegmentedControl_);
    fields->addRow(fileNameLabel_, pageFileNameTextField_);
    layout->addLayout(fields);
    layout->addWidget(mainLaunchpageCheckbox_);
    layout->addWidget(baseTemplateCheckbox_);
    layout->addWidget(applyBaseTemplateCheckbox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chooseTemplateButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(addNewPageButton_);
    layout->addLayout(buttons);
}

// Call it once per sheet: a second call would connect the signals again and run each rule twice
// per edit.
void AddNewPageViewController::basicSetup()
{
    // textEdited reports the user's typing but not setText, so names written by the rules do not
    // come back here as edits.
    connect(pageTitleTextField_, &QLineEdit::textEdited, this, [this] { controlTextDidChange(pageTitleTextField_); });
    connect(pageFileNameTextField_, &QLineEdit::textEdited, this,
            [this] { controlTextDidChange(pageFileNameTextField_); });
    connect(fileNameGenerationSegmentedControl_->editSignals(), &EditSignals::edited, this,
            &AddNewPageViewController::setFileNameGenerationType);
    // clicked is not emitted by setChecked, so when one box clears the other, that box's rule does
    // not run in turn.
    connect(mainLaunchpageCheckbox_, &QCheckBox::clicked, this, &AddNewPageViewController::setDefaultLaunch);
    connect(baseTemplateCheckbox_, &QCheckBox::clicked, this, &AddNewPageViewController::setBaseTemplate);
    // Brings the file-name field's enabled state in line with the segment chosen at the start.
    setFileNameGenerationType();
    chooseTemplateButton_->setText(tr("Choose a Template"));
    cancelButton_->setText(tr("Cancel"));
}

void AddNewPageViewController::setFileNameGenerationType()
{
    pageFileNameTextField_->setEnabled(fileNameGenerationSegmentedControl_->selectedSegment() == TypedNameSegment);
}

// Runs on unticking too: the name already in the field then stays, and naming still becomes typed.
void AddNewPageViewController::setDefaultLaunch()
{
    if (mainLaunchpageCheckbox_->isChecked())
        pageFileNameTextField_->setText(kLaunchPageName);
    // Typed naming keeps a later title edit from replacing "index"; the call after it unlocks the
    // field.
    fileNameGenerationSegmentedControl_->setSelectedSegment(TypedNameSegment);
    setFileNameGenerationType();
    baseTemplateCheckbox_->setChecked(false);
}

void AddNewPageViewController::setBaseTemplate()
{
    if (baseTemplateCheckbox_->isChecked())
        pageFileNameTextField_->setText(kBaseTemplateName);
    mainLaunchpageCheckbox_->setChecked(false);
}

void AddNewPageViewController::controlTextDidChange(QLineEdit *field)
{
    // An emptied title leaves the last generated name in place, and in typed mode the title never
    // touches the file name.
    if (field == pageTitleTextField_ && !field->text().isEmpty()
        && fileNameGenerationSegmentedControl_->selectedSegment() == FollowTitleSegment)
        pageFileNameTextField_->setText(DataCentre::generateNewFileName(field->text()));
}

QString AddNewPageViewController::chosenFileName() const
{
    // Only a truly empty field falls back to the preset name; the text is not trimmed, so a single
    // space counts as typed.
    const QString typed = pageFileNameTextField_->text();
    return typed.isEmpty() ? directlySelectFileName_ : typed;
}
