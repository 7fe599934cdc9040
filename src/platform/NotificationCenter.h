#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

struct Notification {
    QString name;
    const QObject *sender = nullptr;
    QVariantMap userInfo;
};

// Process-wide, synchronous, name-addressed notifications that cross
// subsystems ("websiteUpdated", "refreshDocIcon", ...). Every observer has an
// owner; when the owner is destroyed its observers go with it, so a handler is
// never called on a dead object.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification &)>;
    using ObserverId = quint64;

    static NotificationCenter &defaultCenter();

    // With a sender, only notifications posted by that sender reach the handler.
    ObserverId addObserver(QObject *owner, const QString &name, Handler handler,
                           const QObject *sender = nullptr);
    void removeObserver(ObserverId id);
    void removeObserver(const QObject *owner);
    void removeObserver(const QObject *owner, const QString &name);

    // Delivers to the observers registered when the post starts; an observer
    // removed by an earlier handler of the same post is skipped.
    void post(const QString &name, const QObject *sender = nullptr, const QVariantMap &userInfo = {});

    int observerCount() const;

private:
    struct Observer {
        ObserverId id;
        QPointer<QObject> owner;
        const QObject *ownerKey;
        QString name;
        QPointer<const QObject> sender;
        bool filtersSender;
        Handler handler;
    };
    void prune();

    std::vector<Observer> observers_;
    ObserverId nextId_ = 1;
};
