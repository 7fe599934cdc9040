/*
 * Checks which editor windows a posted notification reaches and which handler answers it. Two
 * windows on different pages note the names of the handlers called; each case posts once with a
 * given sender and compares both lists. The window class has Q_OBJECT in a source file, so the moc
 * output is included at the end.
 */
#include "EditorTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

namespace {

// A window with the handlers of the page list and the side bar, counting
// what reaches them.
class ObservingWindow : public SKTWindowController {
    Q_OBJECT

public:
    using SKTWindowController::SKTWindowController;

    // Q_INVOKABLE puts the handlers into the meta-object, where they can be found by name at run
    // time.
    Q_INVOKABLE void updateCurrentlySelectedQuibButton() { calls << "updateCurrentlySelectedQuibButton"; }
    Q_INVOKABLE void updateCurrentButtonColor() { calls << "updateCurrentButtonColor"; }
    Q_INVOKABLE void refreshWebsite(QObject *) { calls << "refreshWebsite"; }
    Q_INVOKABLE void clearDragAndDropIcons() { calls << "clearDragAndDropIcons"; }
    Q_INVOKABLE void switchSideBarView() { calls << "switchSideBarView"; }
    Q_INVOKABLE void displayProfilePopover() { calls << "displayProfilePopover"; }

    QStringList calls;
};

// Notifications about a page reach only that page's windows; the others
// reach every window, whoever posts them. Each reaches its handler, where
// the window has one.
TEST_F(EditorWindowTest, NotificationsReachTheirWindows)
{
    SKTDocument otherPage;
    ObservingWindow mine(&document);
    ObservingWindow other(&otherPage);
    NotificationCenter &center = NotificationCenter::defaultCenter();

    struct Case {
        const char *name;
        // For a notification about a page the sender decides: with null, refreshDocIcon reaches
        // neither window, while websiteUpdated still reaches both.
        const QObject *sender;
        QStringList mine;
        QStringList other;
    };
    const Case cases[] = {
        {NotificationNames::refreshDocIcon, &otherPage, {}, {"updateCurrentlySelectedQuibButton"}},
        {NotificationNames::refreshDocIcon, &document, {"updateCurrentlySelectedQuibButton"}, {}},
        {NotificationNames::updateCurrentButtonColor, &document, {"updateCurrentButtonColor"}, {}},
        {NotificationNames::refreshDocIcon, nullptr, {}, {}},
        {NotificationNames::websiteUpdated, &otherPage, {"refreshWebsite"}, {"refreshWebsite"}},
        {NotificationNames::websiteUpdated, nullptr, {"refreshWebsite"}, {"refreshWebsite"}},
        {NotificationNames::clearDragAndDropIcons, &mine, {"clearDragAndDropIcons"}, {"clearDragAndDropIcons"}},
        {NotificationNames::displayProfilePopover, &document, {"displayProfilePopover"}, {}},
        {NotificationNames::refreshInspectorPanel, &otherPage, {"switchSideBarView"}, {"switchSideBarView"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.sender == &document ? " from this page" : " from elsewhere"));
        // The lists grow with each call, so both start empty for every case.
        mine.calls.clear();
        other.calls.clear();
        center.post(c.name, c.sender);
        // Read straight after posting, so the handlers must have run by the time post() returns.
        EXPECT_EQ(mine.calls, c.mine);
        EXPECT_EQ(other.calls, c.other);
    }

    // Emptied because earlier steps may have reached the inspectors too; the two entries expected
    // are then one for each window.
    inspectors.calls.clear();
    center.post(NotificationNames::unbindEverything);
    EXPECT_EQ(inspectors.calls, (QStringList{"unbindEverything", "unbindEverything"}));
}

} // namespace

#include "EditorNotificationsTest.moc"
