#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class ActionRouter;
class QAction;
class QMenu;
class QMenuBar;

// The application's menus, made once from the menu table: one item per
// outlet, shared by the menu bar of every window (welcome and editor
// windows), each sending its action through the router, which disables the
// items nobody answers. The running edition's body hides, retitles and
// re-points items once; the common tail hides the video tutorials without
// an address; then every title is localised.
class ApplicationMenus : public QObject {
    Q_OBJECT

public:
    // Each title is looked up in this context with itself as the key.
    static constexpr const char *LocalizationContext = "Localizable";

    explicit ApplicationMenus(ActionRouter &router, QObject *parent = nullptr);
    ~ApplicationMenus() override;

    // Applies the edition's body to the items (once, at start-up).
    void runAppSpecificMenuSetups(const QString &displayName, const QString &videoTutorialsUrl);

    // Puts the menus into the bar in their order. The edit menu is the
    // bar's own: one the window made (named "editMenu") gets the shared
    // edit items after its own, otherwise a new one is made.
    void installInto(QMenuBar *bar) const;

    // Shows again the items editor windows hid: with no editor window left,
    // only the edition hides items.
    void showItemsWindowsHid() const;

    // The item of the outlet (a bar menu's item for the bar-item outlets),
    // or null.
    QAction *item(const QString &outlet) const;
    // A shared menu (the edit menu is not one), or null.
    QMenu *menu(const QString &outlet) const;

private:
    void build();
    void hideEmptyMenus();
    void prepareToLocalizeMenuItems(const QString &displayName);

    ActionRouter &router_;
    std::vector<std::unique_ptr<QMenu>> ownedMenus_;
    QHash<QString, QMenu *> menus_;
    QHash<QString, QAction *> items_;
    QList<QAction *> editItems_;
    QString editTitle_;
};
