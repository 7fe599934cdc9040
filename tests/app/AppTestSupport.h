/*
 * Resets the shared edition settings and runtime state before and after a test, and builds the
 * sample bundle whose display name selects the edition that the setups apply.
 */
#pragma once

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"

#include "support/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Each test starts from zero settings and applies one edition.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    static BundleInfo testBundle(const QString &displayName)
    {
        BundleInfo bundle;
        bundle.displayName = displayName;
        bundle.identifier = QStringLiteral("org.quib.test");
        bundle.version = QStringLiteral("3.2");
        return bundle;
    }

    static void applyEdition(const QString &displayName)
    {
        // Clears first, because a test may apply several editions in turn and would otherwise keep
        // settings of the one before.
        clear();
        EditionSetup::runAppSpecificSetups(testBundle(displayName));
    }
};
