#include "MailRecipientWindowController.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int addressRows = 3;
} // namespace

MailRecipientWindowController::MailRecipientWindowController(QWidget *parent)
    : QDialog(parent), toField_(new QPlainTextEdit(this)), ccField_(new QPlainTextEdit(this)),
      bccField_(new QPlainTextEdit(this)), subjectField_(new QLineEdit(this)), headerField_(new QPlainTextEdit(this)),
      footerField_(new QPlainTextEdit(this)), tooltipField_(new QPlainTextEdit(this)),
      sendButton_(new QPushButton(tr("Send"), this)), cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Recipients"));
    auto *fields = new QFormLayout;
    for (QPlainTextEdit *field : {toField_, ccField_, bccField_, headerField_, footerField_, tooltipField_}) {
        field->setTabChangesFocus(true);
        field->setFixedHeight(field->fontMetrics().lineSpacing() * addressRows + 12);
    }
    fields->addRow(tr("To:"), toField_);
    fields->addRow(tr("CC:"), ccField_);
    fields->addRow(tr("BCC:"), bccField_);
    fields->addRow(tr("Subject:"), subjectField_);
    fields->addRow(tr("Header:"), headerField_);
    fields->addRow(tr("Footer:"), footerField_);
    fields->addRow(tr("Tooltip:"), tooltipField_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(sendButton_);
    sendButton_->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}
