/*
 * Checks that posts reach observers by name and sender, and that observers stop hearing them once
 * removed or once their owner is gone. An observer is a handler tied to an owning QObject;
 * handlers run inside post(), so the tests can compare what was recorded right after it returns.
 */
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NotificationCenter, DeliversByNameWithUserInfoAndSenderFilter)
{
    NotificationCenter center;
    QObject owner, senderA, senderB;
    QStringList received;
    center.addObserver(&owner, NotificationNames::websiteUpdated,
                       [&](const Notification &n) { received << "any:" + n.userInfo.value("page").toString(); });
    center.addObserver(&owner, NotificationNames::websiteUpdated,
                       [&](const Notification &n) { received << "fromA:" + n.userInfo.value("page").toString(); },
                       &senderA);

    // The first post suits both observers, the second just the one without a sender filter, and
    // the third has a name nobody here observes. That gives three records, in the order the
    // observers were added.
    center.post(NotificationNames::websiteUpdated, &senderA, {{"page", "index"}});
    center.post(NotificationNames::websiteUpdated, &senderB, {{"page", "about"}});
    center.post(NotificationNames::refreshDocIcon, &senderA);

    EXPECT_EQ(received, QStringList({"any:index", "fromA:index", "any:about"}));
}

TEST(NotificationCenter, ObserversDieWithTheirOwnerAndCanBeRemoved)
{
    NotificationCenter center;
    int calls = 0;
    auto shortLived = std::make_unique<QObject>();
    center.addObserver(shortLived.get(), "x", [&](const Notification &) { ++calls; });
    QObject keeper;
    const auto id = center.addObserver(&keeper, "x", [&](const Notification &) { ++calls; });

    // Destroying the owner has to withdraw its observer without a call to removeObserver, so the
    // next post counts one call, from the keeper.
    shortLived.reset();
    center.post("x");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(), 1);

    center.removeObserver(id);
    center.post("x");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, AHandlerMayRemoveObserversDuringDelivery)
{
    NotificationCenter center;
    QObject first, second;
    QStringList order;
    auto later = std::make_unique<QObject>();
    center.addObserver(&first, "x", [&](const Notification &) {
        // The first handler withdraws the other two while the post is still going on, one by
        // destroying its owner and one by naming the owner. Neither may run afterwards, although
        // both were registered when the post began.
        order << "first";
        later.reset(); // its observer must not run in this post
        center.removeObserver(&second);
    });
    center.addObserver(&second, "x", [&](const Notification &) { order << "second"; });
    center.addObserver(later.get(), "x", [&](const Notification &) { order << "later"; });
    center.post("x");
    EXPECT_EQ(order, QStringList{"first"});
}

} // namespace
