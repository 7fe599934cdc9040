#include "HyperLinkWindowController.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr QLatin1String kSaveTitle{"Save"};
constexpr int kFieldWidth = 320;
} // namespace

HyperLinkWindowController::HyperLinkWindowController(QWidget *parent)
    : QDialog(parent), linkTextbox_(new QLineEdit(this)), saveLinkButton_(new QPushButton(kSaveTitle, this))
{
    setWindowModality(Qt::WindowModal);
    linkTextbox_->setMinimumWidth(kFieldWidth);
    saveLinkButton_->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(linkTextbox_);
    layout->addWidget(saveLinkButton_);
}
