#pragma once

#include <QString>

class BundleInfo;

// Turns the engine into one edition at start-up: fills the edition settings
// from the profile that the bundle's display name selects.
class EditionSetup {
public:
    // User defaults through which the customise-categories window replaces a
    // profile edition's sample texts.
    static inline const QString kTextCategoryOverRideKey = QStringLiteral("TextCategoryOverRide");
    static inline const QString kCustomTextCategoryDescriptionsKey = QStringLiteral("CustomTextCategoryDescriptions");

    // Runs once, before any window exists, on edition settings that are
    // still zero. Rebuilds the label-sheet catalogue first; in the editions
    // with a default label sheet, resets the print canvas from that sheet.
    static void runAppSpecificSetups(const BundleInfo &bundle);
};
