/*
 * Shows log text in a read-only window and copies it to the clipboard. Each showLog call replaces
 * title and text, so one window can serve many logs. The constructor connects only the close
 * button; the creator must connect the copy button, as offerErrorLog does.
 */
#include "ConnectionLogWindowController.h"

#include "platform/DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr QSize initialSize(600, 450);
} // namespace

ConnectionLogWindowController::ConnectionLogWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      textView_(new QTextEdit(this)),
      button_(new QPushButton(tr("Copy"), this)),
      closeButton_(new QPushButton(tr("Close"), this))
{
    // Lines wrap at the window's width; the text only grows downwards.
    textView_->setReadOnly(true);
    textView_->setLineWrapMode(QTextEdit::WidgetWidth);
    textView_->setAcceptRichText(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textView_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    buttons->addWidget(button_);
    layout->addLayout(buttons);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    resize(initialSize);
}

void ConnectionLogWindowController::showLog(const QString &title, const QString &text)
{
    setWindowTitle(title);
    // Set as plain text, so markup inside a log is shown literally.
    textView_->setPlainText(text);
    show();
    raise();
    activateWindow();
}

void ConnectionLogWindowController::grabConnectionLog()
{
    QApplication::clipboard()->setText(textView_->toPlainText());
    DialogService::current().runAlert({tr("Copied to Clipboard"), QString(), {tr("OK")}, AlertRequest::Style::Informational});
}

void ConnectionLogWindowController::offerErrorLog(QPointer<ConnectionLogWindowController> &window, const QString &text,
                                                  const std::function<void()> &showSenderSettings)
{
    QStringList buttons{tr("View Error Log"), tr("Cancel")};
    // Inserting at 1 keeps "View Error Log" at 0 and moves Cancel from 1 to 2.
    if (showSenderSettings)
        buttons.insert(1, tr("Sender Settings..."));
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("Oops, we seem to have run into an error"),
         tr("Please double check Sender Settings and check Error Log for more details."), buttons,
         AlertRequest::Style::Warning});
    // Answer 1 means the settings button only when that button was offered; otherwise it is
    // Cancel, so the callback is tested first.
    if (showSenderSettings && answer == 1)
        showSenderSettings();
    // An alert that gives no answer also differs from 0 and ends here.
    if (answer != 0)
        return;
    // The guarded pointer is null on first use and again once the window has been destroyed, so
    // either case builds and connects a new window.
    if (!window) {
        window = new ConnectionLogWindowController;
        connect(window->button(), &QPushButton::clicked, window, &ConnectionLogWindowController::grabConnectionLog);
    }
    window->showLog(QLatin1String(errorLogTitle), text);
}
