#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The identity trusted for the server of the connection settings (an SFTP
// host key's fingerprint, an FTPS certificate's pinned key) with a button
// that forgets it, so that a server whose key or certificate changed
// legitimately is asked about again on the next connection. Hidden while
// nothing is trusted for the server.
class TrustedServerView : public QWidget {
    Q_OBJECT

public:
    static constexpr char forgetTitle[] = "Forget";

    explicit TrustedServerView(QWidget *parent = nullptr);

    QLabel *identityLabel() const { return identityLabel_; }
    QPushButton *forgetButton() const { return forgetButton_; }

    // The server as the settings name it; a port of 0 is the protocol's own.
    void showServer(const QString &connectionType, const QString &host, int port);
    void forget();

private:
    QLabel *identityLabel_;
    QPushButton *forgetButton_;
    QString connectionType_;
    QString host_;
    int port_ = 0;
};
