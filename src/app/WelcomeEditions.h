#pragma once

#include "editor/sidebar/DragIconRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the welcome window shows differently per edition: one row per
// edition title, found by exact comparison with the display name.
struct WelcomeEdition {
    // Null keeps the window's own caption or action.
    const char *newCaption = nullptr;
    const char *newAction = nullptr;
    const char *openCaption = nullptr;
    const char *openAction = nullptr;
    bool openHidden = false;
    // The product promoted; a null title promotes nothing.
    const char *promotionTitle = nullptr;
    const char *promotionImage = nullptr;
    const char *promotionSlug = nullptr;
    QStringList moreAppsReferrallist;
};

class WelcomeEditions {
public:
    // The welcome window's own captions and actions.
    static constexpr const char *kNewCaption = "New";
    static constexpr const char *kNewAction = "addNewWebsite";
    static constexpr const char *kOpenCaption = "Open...";
    static constexpr const char *kOpenAction = "openWebsite";

    // The row of the display name; an empty row for names not in the table.
    static WelcomeEdition forDisplayName(const QString &displayName);
    // Every More Apps row, in list order; each key is the product's page.
    static QList<DragIconRecord> moreApps();
    // The web page of a product of the family: a setting, "https" under
    // "quib.example" unless set.
    static QString productPageAddress(const QString &slug);
};
