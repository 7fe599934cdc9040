/*
 * Claims a service name on the given connection, registers one object for the whole page subtree,
 * then fills it with the open documents. After that, the document controller's signals keep it
 * current. A null pages_ means the setup did not complete, so the destructor has nothing to undo.
 */
#include "PageScriptingBus.h"

#include "DocumentController.h"
#include "PageScriptingObject.h"

#include "document/SKTDocument.h"

#include <QCoreApplication>
#include <QDBusError>

#include <utility>

PageScriptingBus::PageScriptingBus(DocumentController &documents, const QString &bundleIdentifier,
                                   const QDBusConnection &connection, QObject *parent)
    : QObject(parent), connection_(connection)
{
    if (!connection_.isConnected() || bundleIdentifier.isEmpty())
        return;
    // The first name that registers wins; with process id 4321 the fallback ends in ".p4321".
    for (const QString &name :
         {bundleIdentifier, bundleIdentifier + QStringLiteral(".p%1").arg(QCoreApplication::applicationPid())}) {
        if (connection_.registerService(name)) {
            serviceName_ = name;
            break;
        }
    }
    auto pages = std::make_unique<PageScriptingObject>(bundleIdentifier);
    if (serviceName_.isEmpty()
        || !connection_.registerVirtualObject(PageScriptingObject::PagesPath, pages.get(), QDBusConnection::SubPath)) {
        qWarning() << "The open pages cannot be offered to scripts:" << connection_.lastError().message();
        // The name is given back and emptied together, so serviceName() does not report a name
        // without pages behind it.
        if (!serviceName_.isEmpty())
            connection_.unregisterService(std::exchange(serviceName_, QString()));
        return;
    }
    pages_ = std::move(pages);
    for (SKTDocument *document : documents.documents())
        pages_->addPage(document);
    // With pages_ as the receiver, both connections end when it is destroyed.
    connect(&documents, &DocumentController::documentAdded, pages_.get(), &PageScriptingObject::addPage);
    connect(&documents, &DocumentController::documentRemoved, pages_.get(), &PageScriptingObject::removePage);
}

PageScriptingBus::~PageScriptingBus()
{
    if (!pages_)
        return;
    if (!serviceName_.isEmpty())
        connection_.unregisterService(serviceName_);
    connection_.unregisterObject(PageScriptingObject::PagesPath, QDBusConnection::UnregisterTree);
}
