#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

class DocumentController;
class PageScriptingObject;

// Offers the application's open pages to scripts on the user's own bus (the
// desktop's per-user session bus, never the system bus): under the bundle
// identifier as service name, or with ".p<process id>" appended while
// another running copy holds it; the pages as PageScriptingObject describes.
// Without a bus (no session, as in CI) nothing is offered and nothing else
// changes.
class PageScriptingBus : public QObject {
    Q_OBJECT

public:
    PageScriptingBus(DocumentController &documents, const QString &bundleIdentifier,
                     const QDBusConnection &connection = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~PageScriptingBus() override;

    // Empty while nothing is offered.
    QString serviceName() const { return serviceName_; }

private:
    QDBusConnection connection_;
    std::unique_ptr<PageScriptingObject> pages_;
    QString serviceName_;
};
