/*
 * Keeps observers in one list and delivers a post by calling the matching handlers directly, in
 * order of registration. Observers whose owner has died are dropped when another is added or a
 * post begins.
 */
#include "NotificationCenter.h"

#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::ObserverId NotificationCenter::addObserver(QObject *owner, const QString &name,
                                                               Handler handler, const QObject *sender)
{
    Q_ASSERT(owner);
    prune();
    const ObserverId id = nextId_++;
    // The owner is stored twice: the guarded pointer turns null when it dies, the plain one is
    // only compared on removal. The separate sender flag keeps an observer whose sender has died
    // from receiving posts by everyone.
    observers_.push_back({id, owner, owner, name, sender, sender != nullptr, std::move(handler)});
    return id;
}

void NotificationCenter::removeObserver(ObserverId id)
{
    std::erase_if(observers_, [id](const Observer &o) { return o.id == id; });
}

void NotificationCenter::removeObserver(const QObject *owner)
{
    std::erase_if(observers_, [owner](const Observer &o) { return o.ownerKey == owner; });
}

void NotificationCenter::removeObserver(const QObject *owner, const QString &name)
{
    std::erase_if(observers_, [&](const Observer &o) { return o.ownerKey == owner && o.name == name; });
}

void NotificationCenter::post(const QString &name, const QObject *sender, const QVariantMap &userInfo)
{
    prune();
    std::vector<ObserverId> targets;
    for (const Observer &o : observers_) {
        if (o.name == name && (!o.filtersSender || (o.sender && o.sender == sender)))
            targets.push_back(o.id);
    }
    const Notification note{name, sender, userInfo};
    for (ObserverId id : targets) {
        // Looked up again by id for each delivery, since a handler may add or remove observers and
        // so move the list's elements.
        auto it = std::find_if(observers_.begin(), observers_.end(),
                               [id](const Observer &o) { return o.id == id; });
        if (it == observers_.end() || !it->owner)
            continue;
        Handler handler = it->handler; // the handler may remove itself
        handler(note);
    }
}

int NotificationCenter::observerCount() const
{
    // Leaves out observers with a dead owner that are still waiting for prune().
    return int(std::count_if(observers_.begin(), observers_.end(),
                             [](const Observer &o) { return !o.owner.isNull(); }));
}

void NotificationCenter::prune()
{
    std::erase_if(observers_, [](const Observer &o) { return o.owner.isNull(); });
}
