/*
 * Gives the edition tests a fixture that imitates a program start. launchAs() builds a BundleInfo
 * and runs the edition set-up, which writes its results to process-wide globals; titleOfRow() lets
 * a test choose the edition by table row. launchAs() and launchRow() clear nothing, so defaults
 * saved beforehand reach the set-up, while relaunchRow() clears first.
 */
#pragma once

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/EditionTable.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Each test starts, like a launch, from zero edition settings and no saved
// category texts.
class EditionTest : public ::testing::Test {
protected:
    static constexpr const char *kUnknownEdition = "Some Other Edition";

    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        resetEditionSettings();
        resetRuntimeState();
        UserDefaults::standard().removeObjectForKey(EditionSetup::kTextCategoryOverRideKey);
        UserDefaults::standard().removeObjectForKey(EditionSetup::kCustomTextCategoryDescriptionsKey);
    }

    static void launchAs(const QString &displayName)
    {
        BundleInfo bundle;
        bundle.displayName = displayName;
        bundle.identifier = QStringLiteral("org.quib.test");
        bundle.version = QStringLiteral("9.9");
        EditionSetup::runAppSpecificSetups(bundle);
    }

    // The display name that selects the row; any other name selects row 41.
    static QString titleOfRow(int row)
    {
        // A null title marks a row without one; it gets kUnknownEdition, which must match no title
        // in the table.
        const char *title = EditionTable::row(row).title;
        return QString::fromUtf8(title ? title : kUnknownEdition);
    }

    static void launchRow(int row) { launchAs(titleOfRow(row)); }

    static void relaunchRow(int row)
    {
        clear();
        launchRow(row);
    }
};
