#pragma once

#include "document/SitePageEdit.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The website settings sheet: the site's title, description and icon, and
// a table with a row per page of the site (select box, thumbnail, title,
// file name and time, publishing extension, the three inheritance boxes and
// the width). Delete, Duplicate, Move Up and Move Down change only the
// sheet's own rows; the window's website preferences fill it and carry the
// rows into the site on Save.
class WebsiteSettingsWindowController : public QDialog {
    Q_OBJECT

public:
    // The table's columns: identifier, header and width.
    struct Column {
        const char *identifier;
        const char *header;
        int width;
    };
    static constexpr std::array<Column, 8> Columns{{{"Select", "Select", 50},
                                                    {"Icon", "Icon", 100},
                                                    {"Page", "Title", 350},
                                                    {"Publishing Ext", "Publishing Ext", 80},
                                                    {"Base Template", "Base Template", 80},
                                                    {"Metadata", "Metadata", 50},
                                                    {"Custom Header Code", "Custom Header Code", 100},
                                                    {"Page Width", "Width", 50}}};
    enum ColumnIndex { SelectColumn, IconColumn, PageColumn, PublishingExtColumn, BaseTemplateColumn, MetadataColumn,
                       CustomHeaderCodeColumn, PageWidthColumn };
    static constexpr int RowHeight = 100;

    explicit WebsiteSettingsWindowController(QWidget *window);

    // Shows the site's texts and icon and a row per page, in their order.
    void load(const QString &title, const QString &description, const QImage &favIcon, const QList<SitePage> &pages);

    QLineEdit *websiteTitleTextField() const { return websiteTitleTextField_; }
    QLineEdit *websiteDescriptionTextField() const { return websiteDescriptionTextField_; }
    // The favicon well: clicking it asks for a picture.
    QPushButton *favIconImageView() const { return favIconImageView_; }
    QImage favIcon() const { return favIcon_; }
    void setFavIcon(const QImage &image);
    QTableWidget *tableView() const { return tableView_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    QPushButton *duplicateButton() const { return duplicateButton_; }
    // None in the editions that keep no page order.
    QPushButton *moveUpButton() const { return moveUpButton_; }
    QPushButton *moveDownButton() const { return moveDownButton_; }

    // The rows in table order, as the user left them.
    const QList<SitePageEdit> &siteIconArray() const { return rows_; }

    // The controls of a row as shown; null where the row has none.
    QCheckBox *selectCheckbox(int row) const;
    QCheckBox *inheritBaseTemplateCheckbox(int row) const;
    QCheckBox *inheritMetadataCheckbox(int row) const;
    QCheckBox *inheritCustomHeaderCodeCheckbox(int row) const;
    QLineEdit *pageTitleTextField(int row) const;
    QLineEdit *pageFileNameTextField(int row) const;
    QLineEdit *pagePublishExtTextField(int row) const;
    QLabel *pageOrderLabel(int row) const;

    // Keeps the selected rows out.
    void updateDeletedButtons();
    // Lists each selected row again right after itself, as a copy whose file
    // name ends in "Copy".
    void updateDuplicateButtons();
    // Each selected row changes places with the one before (after) it.
    void moveSelectedButtonsUp();
    void moveSelectedButtonsDown();
    // The base-template box of the row: on turns its other two boxes on,
    // off turns them off; either way they may be changed only while it is on.
    void checkSwitchStates(int row);

    void endSheet() { done(1); }

private:
    struct RowControls {
        QCheckBox *select = nullptr;
        QCheckBox *baseTemplate = nullptr;
        QCheckBox *metadata = nullptr;
        QCheckBox *customHeaderCode = nullptr;
        QLineEdit *title = nullptr;
        QLineEdit *fileName = nullptr;
        QLineEdit *publishExt = nullptr;
        QLabel *order = nullptr;
    };

    void reloadData();
    QWidget *pageCell(int row, RowControls &controls);
    QWidget *iconCell(int row) const;
    QCheckBox *box(bool checked, QWidget *parent) const;
    QLineEdit *field(const QString &text, bool editable, QWidget *parent) const;
    bool isBaseTemplate(int row) const;
    void chooseFavIcon();

    QLineEdit *websiteTitleTextField_;
    QLineEdit *websiteDescriptionTextField_;
    QPushButton *favIconImageView_;
    QLabel *websiteTitleLabel_;
    QLabel *websiteDescriptionLabel_;
    QLabel *websiteFavIconLabel_;
    QTableWidget *tableView_;
    QPushButton *saveButton_;
    QPushButton *cancelButton_;
    QPushButton *deleteButton_;
    QPushButton *duplicateButton_;
    QPushButton *moveUpButton_ = nullptr;
    QPushButton *moveDownButton_ = nullptr;
    QImage favIcon_;
    QList<SitePageEdit> rows_;
    QList<RowControls> controls_;
};
