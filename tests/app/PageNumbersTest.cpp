#include "ResourcesAppTest.h"

#include "codegen/PageGenerator.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"

#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QDir>

namespace {

// Leaving a page saves it, which writes its code.
class PageNumbersTest : public ResourcesAppTest {
protected:
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
};

// The base template's "[PAGE_NUMBER]" counts the page list from 0: the
// page of the third button reads 2. A page of no site keeps the tag.
TEST_F(PageNumbersTest, PageNumberIsThePagesPlaceInTheList)
{
    launch("Kestrane Label Maker");
    SiteFixture fixture(folders.filePath("fixture"));
    for (const char *name : {"a", "b", "c"})
        fixture.addPage(QString::fromLatin1(name) + '.' + gDocumentExtension, SiteFixture::pageText(name));
    const QString site = folders.filePath("site");
    ASSERT_TRUE(QDir().rename(fixture.sitePath(), site));
    delegate->launchSelectedWebsite(site, false);
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::until([window] { return window->sitePages().siteIconArray().size() == 3; }));
    const QString third = window->sitePages().siteIconArray().at(2).documentName;
    ASSERT_EQ(window->switchToPage(window->grabQuibButtonWithPageName(third)), SKTWindowController::PageSwitch::Switched);
    EXPECT_EQ(window->document()->replacePageNumbers("Label [PAGE_NUMBER] of [PAGE_NUMBER]"), "Label 2 of 2");
    EXPECT_EQ(SKTDocument().replacePageNumbers("[PAGE_NUMBER]"), "[PAGE_NUMBER]");
}

} // namespace
