/*
 * Shows which identity is stored for one server and lets the user drop it. showServer remembers
 * the server and looks its identity up in PeerTrustStore; forget removes the entry and calls
 * showServer again, so the display follows the store.
 */
#include "TrustedServerView.h"

#include "ConnectionSettings.h"
#include "UploadFTPS.h"

#include "platform/PeerTrustStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TrustedServerView::TrustedServerView(QWidget *parent)
    : QWidget(parent), identityLabel_(new QLabel(this)), forgetButton_(new QPushButton(tr(forgetTitle), this))
{
    identityLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    identityLabel_->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(identityLabel_, 1);
    layout->addWidget(forgetButton_);
    connect(forgetButton_, &QPushButton::clicked, this, &TrustedServerView::forget);
    // Stays hidden until showServer finds an identity.
    hide();
}

void TrustedServerView::showServer(const QString &connectionType, const QString &host, int port)
{
    connectionType_ = connectionType;
    host_ = host.trimmed();
    // A port of 0 or below becomes the default, 22 for SFTP and 21 otherwise, so that the lookup
    // and forget use the same key.
    port_ = port > 0 ? port : UploadFTPS::defaultPort(connectionType);
    const PeerTrustStore store;
    // Stays empty for a connection type other than SFTP and FTPS, which hides the view.
    std::optional<QString> identity;
    QString text;
    if (connectionType == QLatin1String(ConnectionKeys::typeSFTP)) {
        identity = store.hostKeyFingerprint(host_, port_);
        text = tr("Trusted host key: %1");
    } else if (connectionType == QLatin1String(ConnectionKeys::typeFTPS)) {
        identity = store.certificateFingerprint(host_, port_);
        text = tr("Trusted certificate key (SHA-256): %1");
    }
    setVisible(!host_.isEmpty() && identity.has_value());
    identityLabel_->setText(identity ? text.arg(*identity) : QString());
}

void TrustedServerView::forget()
{
    PeerTrustStore().forget(host_, port_);
    showServer(connectionType_, host_, port_);
}
