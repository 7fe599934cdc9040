#pragma once

#include <QMap>
#include <QSet>
#include <QString>

// What each edition makes of the menu bar: the menu body its display name
// chooses (exactly, case and all), and per body the items it hides, the
// titles it gives and the actions it points items at. Pure data; the
// application menus apply it once at start-up.
class EditionMenus {
public:
    static constexpr int kBodyCount = 36;

    EditionMenus() = delete;

    // The body of the display name, 1 to 36; 0 for a name of no body.
    static int bodyFor(const QString &displayName);
    // Outlet names the body hides, with the items that go with a hidden
    // one; none for body 0.
    static QSet<QString> hiddenOutlets(int body);
    // Outlet name to title, and outlet name to action, for the body.
    static QMap<QString, QString> titles(int body);
    static QMap<QString, QString> actions(int body);

    // Whether a cell of body numbers ("all", "all but 1, 24", "2-5, 7")
    // names the body.
    static bool cellNames(const QString &cell, int body);
};
