#pragma once

#include "ResourcesAppTest.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "editor/SKTWindowController.h"

#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QDir>
#include <QTest>

// The application with a site folder the test makes, opened and closed as
// the user does.
class SiteAppTest : public ResourcesAppTest {
protected:
    struct Page {
        QString documentName;
        QString title;
        QString markers;
    };

    // The site folder "site" of the pages, each titled and holding its title
    // as its text, followed by its marker lines.
    QString makeSite(const QList<Page> &pages)
    {
        SiteFixture fixture(folders.filePath("fixture"));
        for (const Page &page : pages)
            fixture.addPage(page.documentName, SiteFixture::pageText(page.title, 0, page.title, page.markers));
        const QString path = folders.filePath("site");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), path));
        return path;
    }

    SKTWindowController *openSite(const QString &path, int pages)
    {
        delegate->launchSelectedWebsite(path, false);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        EXPECT_TRUE(TestWait::until([&] { return window && window->sitePages().siteIconArray().size() == pages; }));
        return window;
    }

    void closeSite(SKTWindowController *window)
    {
        window->close();
        EXPECT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
    }

    QString alertTexts() const
    {
        QStringList texts;
        for (const AlertRequest &alert : dialogs.alerts)
            texts << alert.message + QStringLiteral(": ") + alert.informativeText;
        return texts.join(QLatin1Char('\n'));
    }
};
