#pragma once

#include <QString>

// How a rule places an element: "fixed" when it stays put while the page
// scrolls (scroll flag 1), else "absolute".
struct PositionWord {
    static inline const QString fixed = QStringLiteral("fixed");
    static inline const QString absolute = QStringLiteral("absolute");

    static const QString &of(int scrollFlag) { return scrollFlag == 1 ? fixed : absolute; }
};
