#pragma once

#include <QDBusVirtualObject>
#include <QMap>
#include <QPointer>
#include <QString>

class QDBusMessage;
class SKTDocument;

// The open pages as D-Bus objects "/pages/1", "/pages/2", …, each with the
// interface "<bundle identifier>.Page" over PageScripting:
//
//   Count(s kind) → i
//   Properties(s kind, i index) → a{sv}       colours as aq (red, green, blue)
//   Make(s kind, i index, a{sv} properties) → i   the new element's index in "graphics"
//   Delete(s kind, i index)
//   Range(s kind, s startKind, i startIndex, s endKind, i endIndex) → ai
//   Relative(s kind, s position, s baseKind, i baseIndex) → ai   position "before" or "after"
//
// An index of -1 in Range and Relative gives no end or base. Failures come
// back as D-Bus errors named "<bundle identifier>.Error.…" carrying the
// failure's text. A page keeps its number while it is open; a page opened
// later takes the lowest number free.
//
// Registered for the subtree below PagesPath; calls arrive on the thread
// the object lives in, the documents' thread.
class PageScriptingObject : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr QLatin1String PagesPath{"/pages"};

    explicit PageScriptingObject(const QString &bundleIdentifier, QObject *parent = nullptr);
    ~PageScriptingObject() override;

    QString interfaceName() const { return bundleIdentifier_ + QStringLiteral(".Page"); }
    // The page's object path; a page already offered keeps its own.
    QString addPage(SKTDocument *document);
    void removePage(SKTDocument *document);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    SKTDocument *pageAt(const QString &path) const;
    QDBusMessage answer(const QDBusMessage &message, SKTDocument &document) const;
    QDBusMessage error(const QDBusMessage &message, const QString &name, const QString &text) const;

    QString bundleIdentifier_;
    QMap<int, QPointer<SKTDocument>> pages_;
};
