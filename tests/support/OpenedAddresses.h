#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the web addresses the code asks the desktop to open, for as long as
// it lives.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    OpenedAddresses();
    ~OpenedAddresses() override;

    QStringList addresses;

public slots:
    void openUrl(const QUrl &url) { addresses.append(url.toString()); }
};
