/*
 * Checks which editions show the shop menu and follows one product from the entry form to the
 * generated catalogue. The form saves to the shop's data folder, a restarted application lists the
 * product from there, and the preview writes the catalogue file. That folder is the state the
 * tests share, so it is emptied around each of them.
 */
#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/WelcomeWindowController.h"
#include "features/AddProductWindowController.h"
#include "features/PhotoWell.h"
#include "features/ProductListViewWindowController.h"
#include "features/ShopLocation.h"
#include "features/ShopWindows.h"

#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

class ShopMenuTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        // An interrupted run may have left products behind, and the list is expected to hold
        // exactly one.
        LaunchedAppTest::SetUp();
        QDir(ShopLocation::standard().dataFolder).removeRecursively();
    }
    void TearDown() override
    {
        // Closed before the folder is removed, so that no shop window can write into it
        // afterwards.
        closeApplication();
        QDir(ShopLocation::standard().dataFolder).removeRecursively();
        LaunchedAppTest::TearDown();
    }
    void trigger(const char *outlet) { delegate->menus().item(QString::fromLatin1(outlet))->trigger(); }
    // Only what is on disk survives this call. Windows fetched from the earlier delegate must not
    // be used afterwards; ask the new one for them.
    void restart()
    {
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        launch(QStringLiteral("Skellan"));
    }

    // Declared before the seam that points to it, so it is destroyed after the seam.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> installedDialogs{&dialogs};
};

// Only the responsive designer and a name no edition claims show the menu.
TEST_F(ShopMenuTest, TheShopMenuShowsInSkellanOnly)
{
    // "Ostrel" stands for the name no edition claims.
    const std::pair<const char *, bool> cases[] = {{"Skellan", true}, {"HTML Quib Pro", false}, {"Tarnel", false},
                                                   {"Ostrel", true}};
    for (const auto &[edition, shown] : cases) {
        // New menus for each name, so the visibility set for one case cannot carry over to the
        // next.
        ApplicationMenus menus(delegate->router());
        menus.runAppSpecificMenuSetups(QString::fromLatin1(edition), QStringLiteral("https://t"));
        EXPECT_EQ(menus.item("shopMenuItem")->isVisible(), shown) << edition;
    }
}

// A product added through the menu, with a photo, is listed after a restart,
// and the preview writes it into the catalogue.
TEST_F(ShopMenuTest, AProductAddedFromTheMenuSurvivesARestartAndReachesTheCatalogue)
{
    launch(QStringLiteral("Skellan"));
    trigger("addProductMenuItem");
    AddProductWindowController *window = delegate->shopWindows().addProductWindowController();
    ASSERT_NE(window, nullptr);
    window->productNameTextField()->setText(QStringLiteral("Mug"));
    window->productCodeTextField()->setText(QStringLiteral("M-01"));
    QImage photo(4, 4, QImage::Format_RGB32);
    photo.fill(Qt::red);
    window->imageView(1)->setImage(photo);
    ASSERT_TRUE(window->saveProduct());

    restart();
    trigger("productListingsMenuItem");
    ProductListViewWindowController *list = delegate->shopWindows().productListViewWindowController();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->productArray().size(), 1);
    EXPECT_EQ(list->productArray()[0].Product_Name, QStringLiteral("Mug"));

    trigger("previewShopMenuItem");
    const QString catalogue = ShopLocation::standard().cataloguePath();
    // The preview's is the only alert of the whole test, so saving, restarting and listing raised
    // none.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(catalogue));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The product code selects the branch and the name is set inside it. The match is literal,
    // line break included, so a change in the generated layout fails here.
    EXPECT_TRUE(text.contains("else if($Product_Code === 'M-01'){\n$PRODUCT_NAME='Mug';"));
    EXPECT_TRUE(text.contains("$PRODUCT_PHOTO_COUNT=1;"));
}

} // namespace
