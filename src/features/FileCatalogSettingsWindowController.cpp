/*
 * Lays out the output folder, the skip-size control and a button that only emits a signal.
 * Choosing the folder and scanning are left to whoever is connected to it.
 */
#include "FileCatalogSettingsWindowController.h"

#include "FolderCatalogPage.h"

#include "editions/EditionSettings.h"
#include "editor/controls/SegmentedControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FileCatalogSettingsWindowController::FileCatalogSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), openWebsiteFolderPathLabel_(new QLabel), skipSegmentedControl_(new SegmentedControl)
{
    // Taking the segments from skipLabels() keeps their indexes in step with skipThreshold(),
    // which turns the selected index into a size.
    const QStringList &labels = FolderCatalogPage::skipLabels();
    skipSegmentedControl_->setSegmentCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        skipSegmentedControl_->setLabel(i, labels[i]);
    // Starts on the smallest size, "1 MB".
    skipSegmentedControl_->setSelectedSegment(0);
    openWebsiteFolderPathLabel_->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Output folder:"), openWebsiteFolderPathLabel_);
    form->addRow(tr("Skip folders up to:"), skipSegmentedControl_);
    auto *select = new QPushButton(tr("Select Folder..."));
    // The click is connected straight to the signal, with no slot between them.
    connect(select, &QPushButton::clicked, this, &FileCatalogSettingsWindowController::selectInputPhotoFolder);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(select, 0, Qt::AlignRight);
    setWindowTitle(gAppDisplayName);
}

void FileCatalogSettingsWindowController::setOpenWebsiteFolderPath(const QString &path)
{
    // The path is stored apart from the label, so readers do not depend on what is displayed.
    openWebsiteFolderPath_ = path;
    openWebsiteFolderPathLabel_->setText(path);
}
