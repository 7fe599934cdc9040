#pragma once

#include "PageScript.h"
#include "SavedPageTest.h"

#include <QImage>

#include <optional>

// Pages built in a launched edition as the user builds them, with a script
// on a bus of the test's own and a picture file of the given size for the
// Image command to open.
class ScriptedPageTest : public SavedPageTest {
protected:
    explicit ScriptedPageTest(QSize pictureSize) : pictureSize_(pictureSize) {}

    void SetUp() override
    {
        SavedPageTest::SetUp();
        script.emplace();
        QImage picture(pictureSize_, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picturePath = packages.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(picturePath));
    }

    void TearDown() override
    {
        closeApplication();
        script.reset();
        SavedPageTest::TearDown();
    }

    std::optional<PageScript> script;
    QString picturePath;

private:
    QSize pictureSize_;
};
