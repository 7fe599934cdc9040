#pragma once

#include <QString>

// The alerts that present other editions of the family; the first button
// opens the promoted product's page, Cancel does nothing.
class PromotionAlerts {
public:
    enum class Promotion { WenlockVet, Wenlock2, WenlockVet2 };

    // Wenlock 2 is presented as Ashvane 2 in the edition of that name.
    static void show(Promotion promotion, const QString &displayName);
};
