#pragma once

#include <QWidget>

class QLabel;
class SegmentedControl;

// The folder-size catalogue's settings: the output folder and the size at
// or below which folders are left out. Select Folder… starts the scan.
class FileCatalogSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    explicit FileCatalogSettingsWindowController(QWidget *parent = nullptr);

    const QString &openWebsiteFolderPath() const { return openWebsiteFolderPath_; }
    void setOpenWebsiteFolderPath(const QString &path);

    QLabel *openWebsiteFolderPathLabel() const { return openWebsiteFolderPathLabel_; }
    SegmentedControl *skipSegmentedControl() const { return skipSegmentedControl_; }

signals:
    void selectInputPhotoFolder();

private:
    QString openWebsiteFolderPath_;
    QLabel *openWebsiteFolderPathLabel_;
    SegmentedControl *skipSegmentedControl_;
};
