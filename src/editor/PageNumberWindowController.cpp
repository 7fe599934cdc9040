/*
 * Builds the dialog in its constructor and connects no signals: the caller gets at the fields and
 * buttons through accessors and decides what they do.
 */
#include "PageNumberWindowController.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PageNumberWindowController::PageNumberWindowController(QWidget *window)
    : QDialog(window), pageTitleTextField_(new QLineEdit(this)), pageFileNameTextField_(new QLineEdit(this)),
      saveButton_(new QPushButton(tr("Save"), this)), cancelButton_(new QPushButton(tr("Cancel"), this))
{
    // Window-modal blocks the parent window while the dialog is up and leaves the application's
    // other windows usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Page Title"));
    pageTitleTextField_->setObjectName(QStringLiteral("pageTitleTextField"));
    pageFileNameTextField_->setObjectName(QStringLiteral("pageFileNameTextField"));
    // The name can still be selected and copied, but not typed over.
    pageFileNameTextField_->setReadOnly(true);
    saveButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Page Title:"), pageTitleTextField_);
    fields->addRow(tr("File Name:"), pageFileNameTextField_);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);
}
