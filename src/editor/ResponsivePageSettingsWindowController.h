#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The page preferences of a responsive page, an ordinary window: title,
// file name, meta keywords and description, and the custom header code,
// kept as typed. The page's opener fills it and connects Save.
class ResponsivePageSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    explicit ResponsivePageSettingsWindowController(QWidget *parent = nullptr);

    QLineEdit *pageTitleTextField() const { return pageTitleTextField_; }
    QLineEdit *pageFileNameTextField() const { return pageFileNameTextField_; }
    QLineEdit *metaKeywordsField() const { return metaKeywordsField_; }
    QLineEdit *metaDescriptionField() const { return metaDescriptionField_; }
    QPlainTextEdit *headerTextView() const { return headerTextView_; }
    QPushButton *saveButton() const { return saveButton_; }

private:
    QLineEdit *pageTitleTextField_;
    QLineEdit *pageFileNameTextField_;
    QLineEdit *metaKeywordsField_;
    QLineEdit *metaDescriptionField_;
    QPlainTextEdit *headerTextView_;
    QPushButton *saveButton_;
};
