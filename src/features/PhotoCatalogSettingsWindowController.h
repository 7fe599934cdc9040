#pragma once

#include "GalleryGridPages.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class SegmentedControl;

// The grid settings of the photo and video gallery editions: the output
// folder, the gallery's title, items a page, theme, title alignment,
// whether the files are copied, and the captions. Select Folder… starts
// the scan; the generator reads the controls when it runs.
class PhotoCatalogSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    explicit PhotoCatalogSettingsWindowController(QWidget *parent = nullptr);

    const QString &openWebsiteFolderPath() const { return openWebsiteFolderPath_; }
    void setOpenWebsiteFolderPath(const QString &path);

    QLabel *openWebsiteFolderPathLabel() const { return openWebsiteFolderPathLabel_; }
    QLabel *supportedFileTypeLabel() const { return supportedFileTypeLabel_; }
    QLineEdit *photoCatalogTitleTextField() const { return photoCatalogTitleTextField_; }
    SegmentedControl *photosPerPageSegmentedControl() const { return photosPerPageSegmentedControl_; }
    SegmentedControl *themeSegmentedControl() const { return themeSegmentedControl_; }
    SegmentedControl *alignmentSegmentedControl() const { return alignmentSegmentedControl_; }
    SegmentedControl *duplicateOptionSegmentedControl() const { return duplicateOptionSegmentedControl_; }
    QCheckBox *filenameCheckbox() const { return filenameCheckbox_; }
    QCheckBox *timestampCheckbox() const { return timestampCheckbox_; }
    QCheckBox *filePathCheckbox() const { return filePathCheckbox_; }

    // What the controls say now, for a gallery of that kind.
    GalleryGridSettings settings(GalleryGridSettings::Kind kind) const;

signals:
    void selectInputPhotoFolder();

private:
    void windowDidLoad();

    QString openWebsiteFolderPath_;
    QLabel *openWebsiteFolderPathLabel_;
    QLabel *supportedFileTypeLabel_;
    QLineEdit *photoCatalogTitleTextField_;
    SegmentedControl *photosPerPageSegmentedControl_;
    SegmentedControl *themeSegmentedControl_;
    SegmentedControl *alignmentSegmentedControl_;
    SegmentedControl *duplicateOptionSegmentedControl_;
    QCheckBox *filenameCheckbox_;
    QCheckBox *timestampCheckbox_;
    QCheckBox *filePathCheckbox_;
};
