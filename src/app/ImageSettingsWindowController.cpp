/*
 * Shows and changes one stored setting, the upload option. The sheet keeps no copy of it:
 * setupButtons() asks currentButton(), which reads the user defaults, and paints the result. Code
 * that changes the option elsewhere must therefore call setupButtons() again to move the mark.
 */
#include "ImageSettingsWindowController.h"

#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kCurrentColour[] = "#30B34F";
constexpr char kOtherColour[] = "#404040";

void paint(QPushButton *button, bool current)
{
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: %1; padding: 6px 14px; }")
                              .arg(QLatin1String(current ? kCurrentColour : kOtherColour)));
}

} // namespace

ImageSettingsWindowController::ImageSettingsWindowController(QWidget *parent)
    : QDialog(parent), dropboxButton_(new QPushButton(tr("Dropbox"), this)),
      ftpButton_(new QPushButton(tr("FTP"), this)), attachmentButton_(new QPushButton(tr("Attachment"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)), currentOptionTextField_(new QLabel(this))
{
    setWindowTitle(tr("Image Storage"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of the storage
    // options.
    for (QPushButton *button : {dropboxButton_, ftpButton_, attachmentButton_})
        button->setAutoDefault(false);
    // The lambda drops the bool that clicked carries, which does not fit the slot's QObject
    // pointer.
    connect(attachmentButton_, &QPushButton::clicked, this, [this] { selectedAttachmentOption(); });

    auto *options = new QHBoxLayout;
    options->addWidget(dropboxButton_);
    options->addWidget(ftpButton_);
    options->addWidget(attachmentButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Where should the images of your e-mails be stored?"), this));
    layout->addLayout(options);
    layout->addWidget(currentOptionTextField_);
    layout->addLayout(buttons);
    // Runs last because it needs the three buttons and the label, and opens the sheet with the
    // stored choice marked.
    setupButtons();
}

void ImageSettingsWindowController::setupButtons()
{
    QPushButton *current = currentButton();
    for (QPushButton *button : {dropboxButton_, ftpButton_, attachmentButton_})
        paint(button, button == current);
    currentOptionTextField_->setText(tr("Current option selected: %1").arg(current->text()));
}

QPushButton *ImageSettingsWindowController::currentButton() const
{
    const QString option = UserDefaults::standard().stringForKey(kUploadOptionKey);
    // The last branch also takes an empty or unknown option, so the result is never null and
    // setupButtons() uses it unchecked.
    return option == kDropboxOption ? dropboxButton_ : option == kFtpOption ? ftpButton_ : attachmentButton_;
}

void ImageSettingsWindowController::selectedAttachmentOption(QObject *)
{
    // The option is stored before the repaint, since setupButtons() reads it back and would
    // otherwise mark the old one.
    UserDefaults::standard().setObject(kUploadOptionKey, kAttachmentOption);
    SettingsAlert::saveNow();
    setupButtons();
}
