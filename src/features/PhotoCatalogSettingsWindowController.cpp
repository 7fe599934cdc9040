/*
 * Lays out the settings form of a photo or video gallery and turns its controls into a
 * GalleryGridSettings value on request. The controls themselves hold the choices; only the output
 * folder is kept as a separate string, with a label that mirrors it. The global mode flags decide
 * the wording and which captions are offered when the window is built, while the caller names the
 * gallery kind when it asks for the settings.
 */
#include "PhotoCatalogSettingsWindowController.h"

#include "editions/EditionSettings.h"
#include "editor/controls/SegmentedControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position of a label is the segment number that settings() reads back, so reordering or
// inserting labels changes what a choice means. The first segment starts selected, which makes the
// first label the default.
SegmentedControl *segments(const QStringList &labels)
{
    auto *control = new SegmentedControl;
    control->setSegmentCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        control->setLabel(i, labels[i]);
    control->setSelectedSegment(0);
    return control;
}

} // namespace

// The controls are created without a parent. They become children of this window when the layouts
// holding them are joined to the outer layout, so a control left out of every layout would need an
// owner of its own.
PhotoCatalogSettingsWindowController::PhotoCatalogSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), openWebsiteFolderPathLabel_(new QLabel), supportedFileTypeLabel_(new QLabel),
      photoCatalogTitleTextField_(new QLineEdit),
      photosPerPageSegmentedControl_(segments({tr("10"), tr("20"), tr("30"), tr("40"), tr("50")})),
      themeSegmentedControl_(segments({tr("Light"), tr("Dark"), tr("Blue")})),
      alignmentSegmentedControl_(segments({tr("Left"), tr("Centre")})),
      duplicateOptionSegmentedControl_(segments({tr("Link to Originals"), tr("Copy Files")})),
      filenameCheckbox_(new QCheckBox(tr("File name"))), timestampCheckbox_(new QCheckBox(tr("Date"))),
      filePathCheckbox_(new QCheckBox(tr("Path button")))
{
    supportedFileTypeLabel_->setWordWrap(true);
    openWebsiteFolderPathLabel_->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Output folder:"), openWebsiteFolderPathLabel_);
    form->addRow(tr("Title:"), photoCatalogTitleTextField_);
    form->addRow(tr("Items per page:"), photosPerPageSegmentedControl_);
    form->addRow(tr("Theme:"), themeSegmentedControl_);
    form->addRow(tr("Title alignment:"), alignmentSegmentedControl_);
    form->addRow(tr("Files:"), duplicateOptionSegmentedControl_);
    auto *captions = new QVBoxLayout;
    captions->addWidget(filenameCheckbox_);
    captions->addWidget(timestampCheckbox_);
    captions->addWidget(filePathCheckbox_);
    form->addRow(tr("Captions:"), captions);
    auto *select = new QPushButton(tr("Select Folder..."));
    connect(select, &QPushButton::clicked, this, &PhotoCatalogSettingsWindowController::selectInputPhotoFolder);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(supportedFileTypeLabel_);
    layout->addLayout(form);
    layout->addWidget(select, 0, Qt::AlignRight);
    // Runs last because it fills in labels and hides a checkbox that the layouts above have
    // already placed.
    windowDidLoad();
}

// Called from the constructor, when the folder is still empty; the path shows up once
// setOpenWebsiteFolderPath is called. With neither mode flag set, the file type label stays blank
// and the path checkbox stays visible.
void PhotoCatalogSettingsWindowController::windowDidLoad()
{
    setWindowTitle(gAppDisplayName);
    openWebsiteFolderPathLabel_->setText(openWebsiteFolderPath_);
    if (gPhotoGalleryMode) {
        supportedFileTypeLabel_->setText(tr("App will search through selected folder for all supported file types.  "
                                            "Accepted file formats are JPEG, PNG and GIF."));
        photosPerPageSegmentedControl_->setSelectedSegment(0);
        // Photo pages have no path button; settings() also leaves the option off for photos,
        // whatever the checkbox says.
        filePathCheckbox_->hide();
    } else if (gVideoGalleryMode) {
        supportedFileTypeLabel_->setText(tr("App will search through selected folder for all supported file types.  "
                                            "Accepted file formats are MP4, MOV, AVI, OGG and WEBM."));
        photosPerPageSegmentedControl_->setSelectedSegment(0);
    }
}

void PhotoCatalogSettingsWindowController::setOpenWebsiteFolderPath(const QString &path)
{
    // The string is what the generator reads and the label is what the user sees, so both change
    // together.
    openWebsiteFolderPath_ = path;
    openWebsiteFolderPathLabel_->setText(path);
}

GalleryGridSettings PhotoCatalogSettingsWindowController::settings(GalleryGridSettings::Kind kind) const
{
    GalleryGridSettings settings;
    settings.kind = kind;
    settings.baseName = gDefaultPageBaseName;
    settings.title = photoCatalogTitleTextField_->text();
    // A control with no selection can report a negative index, which is raised to 0, the smallest
    // page size. Segment 0 stands for 10 items and segment 4 for 50.
    settings.perPageSegment = std::max(0, photosPerPageSegmentedControl_->selectedSegment());
    settings.theme = themeSegmentedControl_->selectedSegment();
    // Segment 1 is Centre here and Copy Files on the next line, following the label order given in
    // the constructor.
    settings.centredTitle = alignmentSegmentedControl_->selectedSegment() == 1;
    settings.useCopies = duplicateOptionSegmentedControl_->selectedSegment() == 1;
    settings.fileNameCaption = filenameCheckbox_->isChecked();
    settings.timestampCaption = timestampCheckbox_->isChecked();
    settings.filePathButton = kind == GalleryGridSettings::Kind::Videos && filePathCheckbox_->isChecked();
    return settings;
}
