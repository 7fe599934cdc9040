/*
 * Lays out the About window once and fills it separately. The constructor makes the labels, the
 * button and the layout but sets no name, version or picture, so refresh has to run before the
 * window is shown. Closing only hides the window, which can then be refreshed and shown again.
 */
#include "AboutWindowController.h"

#include "ApplicationIcon.h"

#include "editions/EditionSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kIconSize{128, 128};
constexpr int kTitlePointSize = 18;

} // namespace

AboutWindowController::AboutWindowController(QWidget *parent)
    : QWidget(parent, Qt::Dialog), iconImageView_(new QLabel(this)), appTitleTextField_(new QLabel(this)),
      appVersionTextField_(new QLabel(this)), closeButton_(new QPushButton(tr("Close"), this))
{
    // The fixed size keeps the layout the same when a logo fills only part of the square.
    iconImageView_->setFixedSize(kIconSize);
    iconImageView_->setAlignment(Qt::AlignCenter);
    QFont titleFont = appTitleTextField_->font();
    titleFont.setPointSize(kTitlePointSize);
    titleFont.setBold(true);
    appTitleTextField_->setFont(titleFont);
    for (QLabel *label : {appTitleTextField_, appVersionTextField_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 20);
    layout->addWidget(iconImageView_, 0, Qt::AlignHCenter);
    layout->addWidget(appTitleTextField_);
    layout->addWidget(appVersionTextField_);
    layout->addSpacing(12);
    layout->addWidget(closeButton_, 0, Qt::AlignHCenter);
    // Ties the window to its layout's preferred size, so it cannot be resized by hand and follows
    // the texts that refresh sets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutWindowController::refresh()
{
    setWindowTitle(tr("About %1").arg(gAppDisplayName));
    iconImageView_->setPixmap(ApplicationIcon::editionLogo(kIconSize));
    appTitleTextField_->setText(gAppDisplayName);
    appVersionTextField_->setText(tr("Version %1").arg(gAppVersion));
}
