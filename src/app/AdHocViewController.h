#pragma once

class QAction;
class QObject;

// The Update item of direct-download builds, which the store does not
// update: it opens the product's web site, where new versions are offered.
class AdHocViewController {
public:
    static constexpr const char *kUpdateTitle = "Update";

    // The item, owned by parent; null in store builds.
    static QAction *updateMenuItem(QObject *parent);
};
