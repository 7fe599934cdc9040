#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The recipient sheet of a page: To, CC and BCC as comma-separated texts, the
// subject, and the header, footer and tooltip texts of picture e-mails.
class MailRecipientWindowController : public QDialog {
    Q_OBJECT

public:
    explicit MailRecipientWindowController(QWidget *parent = nullptr);

    QPlainTextEdit *toField() const { return toField_; }
    QPlainTextEdit *ccField() const { return ccField_; }
    QPlainTextEdit *bccField() const { return bccField_; }
    QLineEdit *subjectField() const { return subjectField_; }
    QPlainTextEdit *headerField() const { return headerField_; }
    QPlainTextEdit *footerField() const { return footerField_; }
    QPlainTextEdit *tooltipField() const { return tooltipField_; }
    QPushButton *sendButton() const { return sendButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

private:
    QPlainTextEdit *toField_;
    QPlainTextEdit *ccField_;
    QPlainTextEdit *bccField_;
    QLineEdit *subjectField_;
    QPlainTextEdit *headerField_;
    QPlainTextEdit *footerField_;
    QPlainTextEdit *tooltipField_;
    QPushButton *sendButton_;
    QPushButton *cancelButton_;
};
