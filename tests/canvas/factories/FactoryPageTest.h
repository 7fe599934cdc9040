#pragma once

#include "FactoryCanvasFake.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A factory canvas whose page is "home.html" of a site folder of its own,
// with the page's media folder made; the edition's settings are reset after.
class FactoryPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.isValid());
        canvas.page.location().pagePath = QDir(site.path()).filePath("home.html");
        ASSERT_TRUE(QDir(site.path()).mkdir("home"));
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    QTemporaryDir site;
    FactoryCanvasFake canvas;
};
