/*
 * Drives the shop's product, category, profile and import windows as a user would, then checks
 * what reached the database, the photo folders and the other open windows. A typical test fills a
 * shop at the fixture's location, opens controllers on that location, changes their fields or
 * clicks their controls, and saves. Alerts and file panels are answered by one scripted service,
 * so a test queues its answers before the call that raises the dialog and afterwards reads back
 * what was shown. Checks by number count on keys being given out from 1 in the order rows are
 * added.
 */
#include "ShopFixture.h"

#include "features/AboutShopWindowController.h"
#include "features/AddCategoryWindowController.h"
#include "features/AddProductWindowController.h"
#include "features/CategoryListWindowController.h"
#include "features/PhotoWell.h"
#include "features/ProductImport.h"
#include "features/ProductListViewWindowController.h"
#include "features/ShopWindows.h"

#include "support/ScriptedDialogService.h"
#include "support/ShownText.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class ShopWindowsTest : public ShopFixture {
protected:
    ScriptedDialogService dialogs;
    // Declared after dialogs because members are built in order and destroyed in reverse: the
    // scripted service exists before the seam points to it and outlives the seam.
    ScopedSeam<DialogService> installedDialogs{&dialogs};

    // Callers pass colours from qRgb, which are opaque, so a pixel read back from a saved PNG can
    // be compared exactly.
    static QImage picture(QRgb colour)
    {
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    // Sorted and limited to files, so a test can compare a whole folder with one list. A folder
    // that does not exist gives an empty list.
    QStringList photoFiles(int productID) const
    {
        return QDir(location.photoFolder(productID)).entryList(QDir::Files, QDir::Name);
    }
    // A product without a name gives an empty entry instead of being left out, so positions and
    // counts stay those of the products.
    static QStringList names(const QList<ShopProduct> &products)
    {
        QStringList result;
        for (const ShopProduct &each : products)
            result << each.Product_Name.value_or(QString());
        return result;
    }
    // Returns the full path. The QFile closes as it goes out of scope, which flushes the bytes
    // before the caller reads the file. A failed opening is reported with EXPECT, since ASSERT
    // returns void and cannot stand in a function with a result.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(temp.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(ShopWindowsTest, TheProductSearchIgnoresCaseAndAccentsOverNameAndCode)
{
    ASSERT_TRUE(controller().addNewProduct(product("Red ABC shirt", "s-1")).succeeded());
    ASSERT_TRUE(controller().addNewProduct(product("Blue shirt", "x-abc")).succeeded());
    ASSERT_TRUE(controller().addNewProduct(product("Café", "c-3")).succeeded());
    ASSERT_TRUE(controller().addNewProduct(product("Tea", "t-4")).succeeded());
    ProductListViewWindowController list(location);

    // "abc" finds the first product by its name and the second by its code "x-abc". An empty
    // search lists all four, in the order they were added.
    const QList<std::pair<QString, QStringList>> searches{
        {"abc", {"Red ABC shirt", "Blue shirt"}},
        {"cafe", {"Café"}},
        {"CAFÉ", {"Café"}},
        {"", {"Red ABC shirt", "Blue shirt", "Café", "Tea"}},
        {"nothing", {}},
    };
    for (const auto &[search, expected] : searches) {
        // Setting the text must run the search at once, as no events are processed before the
        // checks. The array and the table rows are checked separately so that neither can lag
        // behind the other.
        list.searchField()->setText(search);
        EXPECT_EQ(names(list.searchArray()), expected) << search.toStdString();
        EXPECT_EQ(list.listingView()->rowCount(), expected.size());
    }

    // A saved product reloads the list with every row, whatever the search.
    list.searchField()->setText(QStringLiteral("abc"));
    // Given no product, the window adds one. The test does not tell the list about the save; "abc"
    // matches two rows and not Mug, so the five rows show a full reload.
    AddProductWindowController added(location, std::nullopt);
    added.productNameTextField()->setText(QStringLiteral("Mug"));
    ASSERT_TRUE(added.saveProduct());
    EXPECT_EQ(list.searchArray().size(), 5);
}

TEST_F(ShopWindowsTest, PhotosFillTheWellsInNameOrderAndAreSavedWithoutGaps)
{
    addProducts({"Framed"});
    // The folder has to exist first, because saving an image does not create directories.
    ASSERT_TRUE(QDir().mkpath(location.photoFolder(1)));
    ASSERT_TRUE(picture(qRgb(255, 0, 0)).save(QDir(location.photoFolder(1)).filePath("image3.PNG")));
    ASSERT_TRUE(picture(qRgb(0, 0, 255)).save(QDir(location.photoFolder(1)).filePath("image1.PNG")));
    ASSERT_TRUE(picture(qRgb(0, 255, 0)).save(QDir(location.photoFolder(1)).filePath("notes.png")));

    AddProductWindowController window(location, *controller().grabProductByID(1));
    EXPECT_EQ(window.productNameTextField()->text(), QStringLiteral("Framed"));
    ASSERT_NE(window.deleteButton(), nullptr);
    // Wells fill one after another, not by the number in the file name: image1 (blue) goes to well
    // 1 and image3 (red) moves up to well 2. The green notes.png does not follow the image naming
    // and appears in no well.
    EXPECT_EQ(window.imageView(1)->image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(window.imageView(2)->image().pixel(0, 0), qRgb(255, 0, 0));
    for (int well = 3; well <= 5; ++well)
        EXPECT_TRUE(window.imageView(well)->image().isNull());

    ASSERT_TRUE(window.saveProduct());
    // The folder now holds just what the wells held: the red picture has changed from image3.PNG
    // to image2.PNG, and notes.png is gone.
    EXPECT_EQ(photoFiles(1), QStringList({"image1.PNG", "image2.PNG"}));

    // A picture chosen for a well is saved under its number.
    const QString chosen = temp.filePath("chosen.png");
    ASSERT_TRUE(picture(qRgb(9, 9, 9)).save(chosen));
    AddProductWindowController again(location, *controller().grabProductByID(1));
    // Queued before the double-click, because the file panel takes its answer while the click is
    // being handled.
    dialogs.openAnswers = {QStringList{chosen}};
    QTest::mouseDClick(again.imageView(4), Qt::LeftButton);
    ASSERT_TRUE(again.saveProduct());
    // Well 3 is empty and its number is simply missing, so a gap made in the window is kept by the
    // save. Numbers close up when a window loads the folder, as with image3 above.
    EXPECT_EQ(photoFiles(1), QStringList({"image1.PNG", "image2.PNG", "image4.PNG"}));
    EXPECT_EQ(QImage(QDir(location.photoFolder(1)).filePath("image2.PNG")).pixel(0, 0), qRgb(255, 0, 0));
    // Once a save has succeeded, no sibling folder ending in .new or .old may remain beside the
    // photo folder.
    EXPECT_FALSE(QFileInfo::exists(location.photoFolder(1) + ".new"));
    EXPECT_FALSE(QFileInfo::exists(location.photoFolder(1) + ".old"));
}

// A well shows an indexed-colour picture in its own colours: one bit a pixel,
// and a palette with a transparent entry, each larger than the well.
TEST_F(ShopWindowsTest, AWellShowsIndexedColourPicturesInTheirColours)
{
    const QRgb colour = qRgb(200, 40, 90);
    QImage oneBit(400, 300, QImage::Format_Mono);
    // Both pictures hold index 0 in all their pixels, so the expected colour is the first table
    // entry; the other entries differ from it, so that a misread table shows up.
    oneBit.setColorTable({colour, qRgb(20, 180, 60)});
    oneBit.fill(0);
    QImage palette(400, 300, QImage::Format_Indexed8);
    palette.setColorTable({colour, qRgba(0, 0, 0, 0), qRgb(20, 180, 60), qRgb(0, 0, 255)});
    palette.fill(0);
    AddProductWindowController window(location, std::nullopt);
    for (const QImage &picture : {oneBit, palette}) {
        const QString file = temp.filePath(QStringLiteral("indexed.png"));
        ASSERT_TRUE(picture.save(file));
        // Without this guard, a file read back as ARGB32 would let the test pass without an
        // indexed picture ever reaching the well.
        ASSERT_NE(QImage(file).format(), QImage::Format_ARGB32) << "read back as indexed colours";
        dialogs.openAnswers = {QStringList{file}};
        QTest::mouseDClick(window.imageView(1), Qt::LeftButton);
        const QImage shown = window.imageView(1)->pixmap().toImage();
        ASSERT_FALSE(shown.isNull());
        // The centre lies away from the edges, where scaling or a margin could mix in another
        // colour.
        const QColor middle = shown.pixelColor(shown.rect().center());
        EXPECT_EQ(middle.rgb(), colour) << picture.format() << ": " << qPrintable(middle.name());
    }
}

// Category names show in the product's list as typed, "&" included.
TEST_F(ShopWindowsTest, TheCategoryListShowsNamesAsWritten)
{
    // Qt takes a single "&" in a check box label as a mnemonic mark and "&&" as one "&". Put in
    // unescaped, "AT&T" would show as "ATT" and "&&" as "&", so the checks compare the text as
    // shown, not the raw label.
    addCategories({"Küchen & <Bad>", "AT&T", "&&"});
    AddProductWindowController window(location, std::nullopt);
    ASSERT_EQ(window.checkBoxTable()->boxCount(), 3);
    EXPECT_EQ(shownText(window.checkBoxTable()->box(0)->text()), QStringLiteral("Küchen & <Bad>"));
    EXPECT_EQ(shownText(window.checkBoxTable()->box(1)->text()), QStringLiteral("AT&T"));
    EXPECT_EQ(shownText(window.checkBoxTable()->box(2)->text()), QStringLiteral("&&"));
}

// With three products present the new row gets key 4. The photo folder and the category links must
// use that same key, although the window opened without a product.
TEST_F(ShopWindowsTest, ANewProductTakesThePredictedFolderAndLinksItsCheckedCategories)
{
    addProducts({"One", "Two", "Three"});
    addCategories({"Mugs", "Towels", "Gifts"});
    AddProductWindowController window(location, std::nullopt);
    EXPECT_EQ(window.deleteButton(), nullptr);
    ASSERT_EQ(window.checkBoxTable()->boxCount(), 3);
    window.productNameTextField()->setText(QStringLiteral("Four"));
    window.productDescriptionTextView()->setPlainText(QStringLiteral("Two\nlines"));
    window.imageView(2)->setImage(picture(qRgb(1, 2, 3)));
    window.checkBoxTable()->box(0)->setChecked(true);
    window.checkBoxTable()->box(2)->setChecked(true);
    ASSERT_TRUE(window.saveProduct());

    const ShopProduct four = *controller().grabProductByID(4);
    EXPECT_EQ(four.Product_Name, QStringLiteral("Four"));
    EXPECT_EQ(four.Product_Description, QStringLiteral("Two\nlines"));
    // An untouched price field is saved as empty text. An unset optional would not equal
    // QString(), so this also checks that a value is present, unlike the imported product further
    // down.
    EXPECT_EQ(four.Product_Discounted_Price, QString());
    EXPECT_EQ(photoFiles(4), QStringList({"image2.PNG"}));
    QStringList linked;
    const QList<ShopCategory> categories = *controller().queryCategoriesAssociatedToProduct(four);
    for (const ShopCategory &each : categories)
        linked << *each.Product_Category_Name;
    // Sorted because the order in which the query returns the links is not part of what is tested.
    linked.sort();
    EXPECT_EQ(linked, QStringList({"Gifts", "Mugs"}));
}

// Starts with links to categories 1 and 2, unchecks 2 and checks 3. Saving has to work from the
// difference between the boxes and the stored links.
TEST_F(ShopWindowsTest, ChangedCheckBoxesAddAndRemoveOneLinkEach)
{
    addProducts({"Shirt"});
    addCategories({"Kept", "Dropped", "Added"});
    const auto categories = *controller().queryProductCategories();
    const ShopProduct shirt = *controller().grabProductByID(1);
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(shirt, categories[0]).succeeded());
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(shirt, categories[1]).succeeded());

    AddProductWindowController window(location, shirt);
    ASSERT_TRUE(window.checkBoxTable()->box(0)->isChecked());
    ASSERT_TRUE(window.checkBoxTable()->box(1)->isChecked());
    ASSERT_FALSE(window.checkBoxTable()->box(2)->isChecked());
    window.checkBoxTable()->box(1)->setChecked(false);
    window.checkBoxTable()->box(2)->setChecked(true);
    ASSERT_TRUE(window.saveProduct());

    // A count of exactly 1 catches both mistakes for the unchanged box: a link that was removed
    // and one that was added a second time.
    EXPECT_EQ(number("SELECT COUNT(*) FROM Product_Category_Relationship WHERE Category_ID = 1"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Product_Category_Relationship WHERE Category_ID = 2"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Product_Category_Relationship WHERE Category_ID = 3"), 1);
}

// Not wired to any control: it drops the decimal comma with the rest.
TEST_F(ShopWindowsTest, ThePriceCheckKeepsDigitsAndPointsOnly)
{
    AddProductWindowController window(location, std::nullopt);
    const std::pair<const char *, const char *> cases[] = {{"12,50 EUR", "1250"}, {"9.90", "9.90"}, {"", ""}};
    for (const auto &[typed, kept] : cases) {
        window.productPriceField()->setText(QString::fromUtf8(typed));
        window.validatePriceField();
        EXPECT_EQ(window.productPriceField()->text(), QString::fromUtf8(kept)) << typed;
    }
}

TEST_F(ShopWindowsTest, AFailedSaveAlertsAndKeepsTheWindowOpen)
{
    addProducts({"Shirt"});
    // Dropping the table makes the database refuse the insert, so the save fails with SQLite's own
    // "no such table" message, which the alert has to carry.
    sql("DROP TABLE Products");
    // Created on the heap and held by a QPointer, which turns null if the window deletes itself;
    // the last line deletes it by hand because a failed save leaves it alive.
    QPointer<AddProductWindowController> window = new AddProductWindowController(location, std::nullopt);
    window->show();
    window->productNameTextField()->setText(QStringLiteral("Lost"));
    EXPECT_FALSE(window->saveProduct());
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(QStringLiteral("no such table")));
    // Deferred deletions are not run without an event loop, so they are delivered here. Otherwise
    // a window that had wrongly closed and scheduled its deletion would still look alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    delete window;
}

TEST_F(ShopWindowsTest, DeletingAProductFromItsWindowClosesItAndReloadsTheList)
{
    addProducts({"Shirt", "Mug"});
    ProductListViewWindowController list(location);
    // Row 1 is Mug, the second product; updateProduct opens the window for the current row, so the
    // row has to be set first.
    list.listingView()->setCurrentCell(1, 0);
    list.updateProduct();
    QPointer<AddProductWindowController> window = list.addProductWindowController();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->productNameTextField()->text(), QStringLiteral("Mug"));
    ASSERT_TRUE(window->deleteProduct());
    // The list has already reloaded when deleteProduct returns. The window itself goes only when
    // the deferred deletion below is delivered.
    EXPECT_EQ(names(list.searchArray()), QStringList({"Shirt"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// Five categories exist, so the new one gets key 6, and the link to product 2 (box 1) has to be
// stored under it. The open list picks up the sixth row by itself.
TEST_F(ShopWindowsTest, ANewCategoryTakesThePredictedKeyForItsProductLinks)
{
    addProducts({"Shirt", "Mug"});
    addCategories({"A", "B", "C", "D", "E"});
    CategoryListWindowController list(location);
    AddCategoryWindowController window(location, std::nullopt);
    window.categoryNameTextField()->setText(QStringLiteral("Sixth"));
    window.checkBoxTable()->box(1)->setChecked(true);
    ASSERT_TRUE(window.saveCategory());

    EXPECT_EQ(number("SELECT Product_ID FROM Product_Category_Relationship WHERE Category_ID = 6"), 2);
    EXPECT_EQ(list.categoryArray().size(), 6);

    list.listingView()->setCurrentCell(5, 0);
    list.updateCategory();
    AddCategoryWindowController *editing = list.addCategoryWindowController();
    ASSERT_NE(editing, nullptr);
    EXPECT_TRUE(editing->checkBoxTable()->box(1)->isChecked());
    editing->categoryCodeTextField()->setText(QStringLiteral("six"));
    ASSERT_TRUE(editing->saveCategory());
    EXPECT_EQ(controller().queryProductCategories()->last().Product_Category_Code, QStringLiteral("six"));
    // Saving the edited code with the boxes untouched must not write the link again.
    EXPECT_EQ(number("SELECT COUNT(*) FROM Product_Category_Relationship"), 1);
}

TEST_F(ShopWindowsTest, ImportTakesEveryFullLineAfterTheHeader)
{
    struct Case {
        const char *what;
        QString text;
        QStringList names;
        int skipped;
    };
    // The first line is dropped as the header without being counted. A line needs at least five
    // fields: "Mug|M-01|s|d" has four and counts as skipped, while Cup with a sixth field is
    // taken. A wholly empty line is passed over uncounted, but "||||" counts, as do lines whose
    // name is missing or holds a control character such as NUL or tab.
    const QList<Case> cases{
        {"header only", "Name|Code|Short|Description|Price\n", {}, 0},
        {"the mug", "header\nMug|M-01|Small mug|A white mug|9.90", {"Mug"}, 0},
        {"CRLF", "header\r\nMug|M-01|s|d|1\r\nCup|C-02|s|d|2\r\n", {"Mug", "Cup"}, 0},
        {"short and empty lines", "header\nMug|M-01|s|d\n\nCup|C-02|s|d|2|extra\n", {"Cup"}, 1},
        {"empty", "", {}, 0},
        {"empty fields", "header\n||||\n | | | | \nCup|C-02|s|d|2\n", {"Cup"}, 2},
        {"control characters in the name", QStringLiteral("header\nMu") + QChar(0) + "g|M|s|d|1\nT\ta|T|s|d|1\n", {}, 2},
        {"no name", "header\n|C-02|s|d|2\n", {}, 1},
    };
    for (const Case &each : cases) {
        const ProductImport::Lines lines = ProductImport::productsFromText(each.text);
        EXPECT_EQ(names(lines.products), each.names) << each.what;
        EXPECT_EQ(lines.skipped, each.skipped) << each.what;
    }

    // Takes the mug case by its index, so a case inserted before it shifts this check. value(0)
    // gives a default product if nothing was read, which fails the comparisons instead of reading
    // past the list.
    const ShopProduct mug = ProductImport::productsFromText(cases[1].text).products.value(0);
    EXPECT_EQ(mug.Product_Code, QStringLiteral("M-01"));
    EXPECT_EQ(mug.Product_Description_Short, QStringLiteral("Small mug"));
    EXPECT_EQ(mug.Product_Description, QStringLiteral("A white mug"));
    EXPECT_EQ(mug.Product_Price, QStringLiteral("9.90"));
    // The five columns hold no discounted price, so the field stays unset.
    EXPECT_EQ(mug.Product_Discounted_Price, std::nullopt);
}

TEST_F(ShopWindowsTest, TheImportDialogAddsTheFileAndTellsHowMany)
{
    addProducts({"Existing"});
    ProductListViewWindowController list(location);
    const QString file = writeFile("products.txt", "Name|Code|Short|Description|Price\r\nMug|M-01|Small mug|A white "
                                                   "mug|9.90\r\nbroken line\r\nCafé|C-1|s|d|2\r\n");
    // Answers are button indexes: the first 0 presses "Import", the second closes the alert that
    // reports the count.
    dialogs.alertAnswers = {0, 0};
    dialogs.openAnswers = {QStringList{file}};
    list.importProducts();

    EXPECT_EQ(names(list.productArray()), QStringList({"Existing", "Mug", "Café"}));
    // Existing has key 1, so Mug gets 2 and Café 3; the broken line uses up no key.
    EXPECT_EQ(list.productArray().value(2).Product_ID, 3);
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Import", "Show Sample Import File", "Cancel"}));
    EXPECT_EQ(dialogs.openPanels.value(0).title, QStringLiteral("Select import file"));
    EXPECT_TRUE(dialogs.alerts[1].informativeText.contains(QStringLiteral("2")));

    // The sample file, saved where the user says, with its extension.
    dialogs.alertAnswers = {1};
    dialogs.saveAnswers = {temp.filePath("sample")};
    list.importProducts();
    QFile sample(temp.filePath("sample.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // The sample is read back through the importer itself, so it has to stay a file that the
    // importer accepts.
    EXPECT_EQ(names(ProductImport::productsFromText(QString::fromUtf8(sample.readAll())).products).value(0),
              QStringLiteral("Mug"));
}

// Lines that make no product are skipped and counted, and the count alert
// says so.
TEST_F(ShopWindowsTest, TheImportAlertCountsTheSkippedLines)
{
    ProductListViewWindowController list(location);
    // The length is given because the text contains a NUL, where a plain C string would end. It is
    // 34 + 5 + 16 + 15 = 70 bytes for the four lines and has to change with the text.
    const QString file =
        writeFile("products.txt", QByteArray("Name|Code|Short|Description|Price\n||||\nMu\0g|M-01|s|d|1\nCup|C-02|s|d|2\n",
                                             70));
    dialogs.alertAnswers = {0, 0};
    dialogs.openAnswers = {QStringList{file}};
    list.importProducts();
    EXPECT_EQ(names(list.productArray()), QStringList({"Cup"}));
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[1].informativeText, QStringLiteral("1 product(s) imported.\n2 line(s) skipped."));
}

TEST_F(ShopWindowsTest, TheProfileWindowShowsAndSavesNameAndTagline)
{
    {
        // The inner block destroys the first window, so the reopened one can only show what was
        // stored. The apostrophe and double quotes check that such characters survive storage.
        AboutShopWindowController window(location);
        EXPECT_EQ(window.shopNameTextField()->text(), QString());
        window.shopNameTextField()->setText(QStringLiteral("Bob's Mugs"));
        window.shopTagLineTextField()->setText(QStringLiteral("Fine \"mugs\""));
        QTest::mouseClick(window.saveShopProfileButton(), Qt::LeftButton);
    }
    AboutShopWindowController reopened(location);
    EXPECT_EQ(reopened.shopNameTextField()->text(), QStringLiteral("Bob's Mugs"));
    EXPECT_EQ(reopened.shopTagLineTextField()->text(), QStringLiteral("Fine \"mugs\""));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(ShopWindowsTest, TheListsAddButtonOpensANewEditWindow)
{
    ShopWindows windows(location);
    windows.showProductListings();
    ASSERT_NE(windows.productListViewWindowController(), nullptr);
    // The click goes to the list's own button, yet the edit window must turn up in ShopWindows,
    // which shows that the two are connected.
    QTest::mouseClick(windows.productListViewWindowController()->addButton(), Qt::LeftButton);
    ASSERT_NE(windows.addProductWindowController(), nullptr);
    EXPECT_TRUE(windows.addProductWindowController()->isVisible());

    windows.showCategoryListings();
    QTest::mouseClick(windows.categoryListWindowController()->addButton(), Qt::LeftButton);
    ASSERT_NE(windows.addCategoryWindowController(), nullptr);

    windows.previewShop();
    // The count covers the whole test, so opening the lists and edit windows must have raised no
    // alert before the preview did.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(location.cataloguePath()));
    EXPECT_TRUE(QFileInfo::exists(location.cataloguePath()));
}

} // namespace
