/*
 * Builds the link sheet, a field at least 320 pixels wide beside a default Save button; a click
 * neither accepts nor closes the dialog until whoever opens it connects the button.
 */
#include "HyperLinkWindowController.h"

#include "QuibNSTextField.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr QLatin1String kSaveTitle{"Save"};
constexpr int kFieldWidth = 320;
} // namespace

HyperLinkWindowController::HyperLinkWindowController(QWidget *parent)
    : QDialog(parent), linkTextbox_(new QuibNSTextField(this)), saveLinkButton_(new QPushButton(kSaveTitle, this))
{
    setWindowModality(Qt::WindowModal);
    linkTextbox_->setMinimumWidth(kFieldWidth);
    saveLinkButton_->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(linkTextbox_);
    layout->addWidget(saveLinkButton_);
}
