/*
 * Runs SQLController against a real SQLite file and checks what it stores, answers and refuses.
 * Most calls go through a fresh controller from the fixture, so a value read back comes from the
 * database and not from an object's memory. A new fixture per test means that keys start at 1,
 * which is why the tests can name keys outright. Where the controller offers no way to see or
 * cause a state, sql() and number() reach the working copy directly.
 */
#include "ShopFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

using SQLControllerTest = ShopFixture;

TEST_F(SQLControllerTest, FirstUseCopiesTheInitialDatabaseAndLaterUsesKeepTheCopy)
{
    // A bundled database of our own, so that it can be replaced afterwards.
    const QString bundled = temp.filePath(QStringLiteral("bundled.sqlite"));
    ASSERT_TRUE(QFile::copy(location.bundledDatabase, bundled));
    // The copy above had to be made first, because it reads the path that is replaced here.
    // Controllers made from now on are handed the new path.
    location.bundledDatabase = bundled;
    ASSERT_FALSE(QFileInfo::exists(location.databasePath()));

    SQLController first = controller();
    const auto products = first.queryProducts();
    ASSERT_TRUE(products.has_value());
    EXPECT_TRUE(products->isEmpty());
    EXPECT_EQ(first.databasePath(), location.databasePath());
    EXPECT_EQ(first.databaseName(), QStringLiteral("db1.sqlite"));
    EXPECT_EQ(first.siteFolder(), QString());
    // In Qt's permission flags 0x0070 holds the group's rights and 0x0007 those of others, so the
    // mask 0x0077 drops the owner's. A file with 0x6600, for example, gives 0: nobody but the
    // owner may read, write or enter.
    EXPECT_EQ(QFileInfo(location.dataFolder).permissions() & 0x0077, QFile::Permissions());
    EXPECT_EQ(QFileInfo(location.databasePath()).permissions() & 0x0077, QFile::Permissions());

    addProducts({"Kept"});
    // QFile::copy does not overwrite, so the old file has to go before a new one can take its
    // place.
    ASSERT_TRUE(QFile::remove(bundled));
    ASSERT_TRUE(QFile::copy(BundleInfo::pathForResource(ShopLocation::kBundledDatabase), bundled));
    // The initial database has no products. Had it been copied again, the count would be 0 instead
    // of 1.
    ASSERT_EQ(controller().queryProducts()->size(), 1);
}

TEST_F(SQLControllerTest, TextsAreStoredExactlyAndUnsetStaysUnset)
{
    ShopProduct stored = product(QStringLiteral("It's a \"quoted\" back\\slash"), QStringLiteral("c'o\"d\\e"));
    // The quotes, the semicolon and the comment dashes would change the meaning of a statement
    // that had the texts pasted into it. They must arrive as plain data.
    stored.Product_Description = QStringLiteral("Line one\nLine two; DROP TABLE Products; --");
    stored.Product_Description_Short = QString(); // set, but empty
    stored.Product_Price = QStringLiteral("Café 12,50 €");
    ASSERT_TRUE(controller().addNewProduct(stored).succeeded());

    // value(0) answers a default product when the list is empty, so a lost row shows up as failed
    // comparisons.
    const ShopProduct read = controller().queryProducts()->value(0);
    EXPECT_EQ(read.Product_Name, stored.Product_Name);
    EXPECT_EQ(read.Product_Code, stored.Product_Code);
    EXPECT_EQ(read.Product_Description, stored.Product_Description);
    EXPECT_EQ(read.Product_Price, stored.Product_Price);
    // A null QString equals an empty one, so what counts here is that the optional holds a value.
    // The discounted price, never set, must come back without one.
    EXPECT_EQ(read.Product_Description_Short, std::optional<QString>(QString()));
    EXPECT_EQ(read.Product_Discounted_Price, std::nullopt);
    EXPECT_TRUE(controller().queryforProductCode(*stored.Product_Code));
    // The beginning of a stored code is not a match; the whole text has to be equal.
    EXPECT_FALSE(controller().queryforProductCode(QStringLiteral("c'o")));
    EXPECT_EQ(controller().grabProductByID(read.Product_ID)->Product_Name, stored.Product_Name);
    // For a key without a row the controller still answers a product, one whose name is unset.
    // Callers have to look at the members to notice.
    EXPECT_EQ(controller().grabProductByID(99)->Product_Name, std::nullopt);
}

// U+FEFF at a text's start is a character the user typed or pasted, not a
// byte-order mark: it comes back with the text.
TEST_F(SQLControllerTest, ATextStartingWithAnInvisibleMarkKeepsIt)
{
    const QString mark(QChar(0xFEFF));
    // The code consists of the mark alone, so dropping it would leave an empty text.
    ShopProduct stored = product(mark + QStringLiteral("Boat"), mark);
    // Two marks in a row also catch a reader that strips just the first.
    stored.Product_Description = mark + mark + QStringLiteral("Two marks");
    ASSERT_TRUE(controller().addNewProduct(stored).succeeded());

    const ShopProduct read = controller().queryProducts()->value(0);
    EXPECT_EQ(read.Product_Name, stored.Product_Name);
    EXPECT_EQ(read.Product_Code, stored.Product_Code);
    EXPECT_EQ(read.Product_Description, stored.Product_Description);
}

TEST_F(SQLControllerTest, TheNextKeyIsPredictedAndReceived)
{
    EXPECT_EQ(controller().queryforNextProductID(), 1);
    EXPECT_EQ(controller().queryforNextCategoryID(), 1);
    addProducts({"One", "Two", "Three"});
    // Three products but five categories, so that a prediction taken from the wrong table gives
    // the wrong number: 4 is expected for products and 6 for categories.
    addCategories({"A", "B", "C", "D", "E"});
    EXPECT_EQ(controller().queryforNextProductID(), 4);
    EXPECT_EQ(controller().queryforNextCategoryID(), 6);

    addProducts({"Four"});
    addCategories({"F"});
    // The predicted key is the one that the next row really gets.
    EXPECT_EQ(controller().grabProductByID(4)->Product_Name, QStringLiteral("Four"));
    EXPECT_EQ(controller().queryAllProductCategories()->last().Product_Category_ID, 6);
}

TEST_F(SQLControllerTest, ProductNumbersAndTheCategoryKeyAreWrittenAndReadByPosition)
{
    ShopProduct stored = product(QStringLiteral("Counted"));
    stored.Product_Photo_Count = 2;
    stored.Product_Tax = 5;
    ASSERT_TRUE(controller().addNewProduct(stored).succeeded());
    addProducts({"Untaxed"});
    // The member is called Product_Photo_Count but its column Product_Image_Count, so the column
    // is read directly to see that the number landed there.
    EXPECT_EQ(number("SELECT Product_Image_Count FROM Products WHERE Product_ID = 1"), 2);

    const auto byPriority = controller().queryProductsByPriority();
    ASSERT_EQ(byPriority->size(), 2);
    EXPECT_EQ(byPriority->at(0).Product_Tax, 5);
    EXPECT_EQ(byPriority->at(0).Product_Name, QStringLiteral("Counted"));

    addCategories({"Mugs"});
    const ShopCategory mugs = controller().queryProductCategories()->value(0);
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(byPriority->at(0), mugs).succeeded());
    // The link already exists, yet the plain product list leaves Category_Key at 0. It is filled
    // in the list asked for by category, as the next check shows.
    EXPECT_EQ(controller().queryProducts()->value(0).Category_Key, 0);
    const auto linked = controller().queryProductsAssociatedToCategory(mugs);
    ASSERT_EQ(linked->size(), 1);
    EXPECT_EQ(linked->at(0).Category_Key, 1);
    EXPECT_EQ(linked->at(0).Product_Tax, 5);
}

TEST_F(SQLControllerTest, OnlyWeightHundredCategoriesAreListedAndUpdatesKeepTheWeight)
{
    addCategories({"Listed"});
    ShopCategory hidden = category(QStringLiteral("Hidden"));
    hidden.Product_Category_Weight = 50;
    ASSERT_TRUE(controller().addNewProductCategory(hidden).succeeded());
    EXPECT_EQ(controller().queryProductCategories()->size(), 1);
    EXPECT_EQ(controller().queryAllProductCategories()->size(), 2);

    ShopCategory renamed = category(QStringLiteral("Renamed"), 2);
    // The update asks for weight 100, but the row keeps its 50. Renaming a hidden category
    // therefore does not bring it into the list.
    renamed.Product_Category_Weight = 100;
    ASSERT_TRUE(controller().updateCategory(renamed).succeeded());
    const ShopCategory read = controller().queryAllProductCategories()->value(1);
    EXPECT_EQ(read.Product_Category_Name, QStringLiteral("Renamed"));
    EXPECT_EQ(read.Product_Category_Weight, 50);
    // No category has key 9. An update that finds no row counts as a failure, not as a success
    // that changed nothing.
    EXPECT_FALSE(controller().updateCategory(category(QStringLiteral("Gone"), 9)).succeeded());
}

TEST_F(SQLControllerTest, DeletingAProductTakesItsLinksAndPhotosSoTheNextProductInheritsNothing)
{
    addProducts({"One", "Two"});
    addCategories({"Mugs"});
    // The product with the highest key is deleted on purpose: its key 2 is given out again to the
    // next product, which would then pick up whatever was left behind.
    const ShopProduct two = *controller().grabProductByID(2);
    const ShopCategory mugs = controller().queryProductCategories()->value(0);
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(two, mugs).succeeded());
    ASSERT_TRUE(controller().addProductAttributeRelationship(two, 1, QStringLiteral("Blue")).succeeded());
    ASSERT_TRUE(QDir().mkpath(location.photoFolder(2)));

    ASSERT_TRUE(controller().deleteProduct(two).succeeded());
    EXPECT_FALSE(QFileInfo::exists(location.photoFolder(2)));
    EXPECT_EQ(number("SELECT COUNT(*) FROM Product_Category_Relationship"), 0);

    addProducts({"Heir"});
    const ShopProduct heir = *controller().grabProductByID(2);
    EXPECT_EQ(heir.Product_Name, QStringLiteral("Heir"));
    EXPECT_TRUE(controller().queryCategoriesAssociatedToProduct(heir)->isEmpty());
    // "Blue" was stored for the deleted product under this same key pair, so a leftover row would
    // show here as the new product's attribute.
    EXPECT_EQ(controller().queryProductAttributeRelationship(heir, 1), QString());
}

TEST_F(SQLControllerTest, DeletingACategoryTakesItsProductAndCategoryLinks)
{
    addProducts({"One"});
    addCategories({"Parent", "Child", "Other"});
    // Taken once and used as a snapshot: index 0 is Parent, 1 is Child and 2 is Other, even after
    // rows have gone.
    const auto all = *controller().queryAllProductCategories();
    const ShopProduct one = *controller().grabProductByID(1);
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(one, all[0]).succeeded());
    ASSERT_TRUE(controller().addNewProductCategoryRelationship(one, all[2]).succeeded());
    // The sub-category comes first and its parent second; swapped, the query below would not find
    // Child under Parent.
    ASSERT_TRUE(controller().addNewCategoryRelationship(all[1], all[0]).succeeded());
    EXPECT_EQ(controller().queryproductSubCategories(all[0])->value(0).Product_Category_Name, QStringLiteral("Child"));

    ASSERT_TRUE(controller().deleteCategory(all[0]).succeeded());
    // Deleting the parent removes the link to Child but not Child itself, so two of the three
    // categories remain.
    EXPECT_EQ(controller().queryAllProductCategories()->size(), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Category_Relationship"), 0);
    const auto left = controller().queryCategoriesAssociatedToProduct(one);
    ASSERT_EQ(left->size(), 1);
    EXPECT_EQ(left->at(0).Product_Category_Name, QStringLiteral("Other"));

    // Sub-categories go with their parent.
    addCategories({"Top", "Below"});
    // The list is read anew because the keys and positions have changed: Child, Other, Top, Below,
    // so 2 is the parent and 3 its sub-category.
    const auto now = *controller().queryAllProductCategories();
    ASSERT_TRUE(controller().addNewCategoryRelationship(now[3], now[2]).succeeded());
    ASSERT_TRUE(controller().deleteSubCategoriesOfCategory(now[2]).succeeded());
    // Three of four remain, so this call removes one row and not parent and child together.
    EXPECT_EQ(controller().queryAllProductCategories()->size(), 3);
}

TEST_F(SQLControllerTest, TheProfileTakesOnlyItsOwnColumns)
{
    const Shop initial = *controller().queryShopProfile();
    EXPECT_EQ(initial.shop_ID, 1);
    EXPECT_EQ(initial.shop_Name, std::nullopt);

    ASSERT_TRUE(controller().updateShopProfile(QStringLiteral("Shop_Name"), QStringLiteral("Bob's \"Mugs\"")).succeeded());
    ASSERT_TRUE(controller().updateShopProfile(QStringLiteral("Shop_Tracking_Code"), QStringLiteral("UA-1")).succeeded());
    // SQLite cannot bind a column name as a parameter, so the name itself has to be checked. Put
    // into the statement as it stands, this one would make two assignments; the tagline is checked
    // below to be still unset.
    EXPECT_FALSE(controller().updateShopProfile(QStringLiteral("Shop_Name = 'x', Shop_Tagline"), QStringLiteral("y")).succeeded());
    EXPECT_FALSE(controller().updateShopProfile(QStringLiteral("Product_Name"), QStringLiteral("y")).succeeded());
    const Shop changed = *controller().queryShopProfile();
    EXPECT_EQ(changed.shop_Name, QStringLiteral("Bob's \"Mugs\""));
    EXPECT_EQ(changed.shop_Tracking_Code, QStringLiteral("UA-1"));
    EXPECT_EQ(changed.shop_Tagline, std::nullopt);

    // Without its row the profile is still answered, with ID 0 and unset texts, while an update
    // has nothing to change and fails.
    sql("DELETE FROM Shop_Profile");
    const Shop empty = *controller().queryShopProfile();
    EXPECT_EQ(empty.shop_ID, 0);
    EXPECT_EQ(empty.shop_Name, std::nullopt);
    EXPECT_FALSE(controller().updateShopProfile(QStringLiteral("Shop_Name"), QStringLiteral("Nobody")).succeeded());
}

TEST_F(SQLControllerTest, AttributesAnswerTheEmptyTextWhenMissing)
{
    EXPECT_EQ(controller().queryOptionalAttribute(7), QString());
    // Put in with a raw statement, since the update that follows needs an existing row.
    sql("INSERT INTO Optional_Attributes VALUES (7, 'Colour')");
    EXPECT_EQ(controller().queryOptionalAttribute(7), QStringLiteral("Colour"));
    // Here the text comes before the key, while the product attribute calls below take the key
    // first.
    ASSERT_TRUE(controller().updateAttributePlaceholder(QStringLiteral("Size"), 7).succeeded());
    EXPECT_EQ(controller().queryOptionalAttribute(7), QStringLiteral("Size"));

    addProducts({"Shirt"});
    const ShopProduct shirt = *controller().grabProductByID(1);
    ASSERT_TRUE(controller().addProductAttributeRelationship(shirt, 7, QStringLiteral("XL")).succeeded());
    ASSERT_TRUE(controller().updateProductAttributeRelationship(shirt, 7, QStringLiteral("L")).succeeded());
    EXPECT_EQ(controller().queryProductAttributeRelationship(shirt, 7), QStringLiteral("L"));
    EXPECT_EQ(controller().queryProductPhotoRelationship(shirt, 1), QString());
}

TEST_F(SQLControllerTest, WithoutTheInitialDatabaseNothingOpensAndNoFileIsLeft)
{
    location.bundledDatabase = temp.filePath(QStringLiteral("missing.sqlite"));
    // No value at all means that the query could not run. An empty list, as in the first test,
    // means that it ran and found nothing.
    EXPECT_EQ(controller().queryProducts(), std::nullopt);
    EXPECT_EQ(controller().queryShopProfile().has_value(), false);
    // The same answer as for an empty table, so this call alone does not tell that the database is
    // absent.
    EXPECT_EQ(controller().queryforNextProductID(), 1);
    EXPECT_FALSE(controller().queryforProductCode(QStringLiteral("x")));
    const OperationResult added = controller().addNewProduct(product(QStringLiteral("Lost")));
    EXPECT_FALSE(added.succeeded());
    EXPECT_TRUE(added.errorText().contains(QStringLiteral("missing.sqlite"))) << added.errorText().toStdString();
    // By default sqlite3_open creates an absent file. An empty one left here would be taken for
    // the working copy at the next use, and the initial database would never be copied.
    EXPECT_FALSE(QFileInfo::exists(location.databasePath()));
}

TEST_F(SQLControllerTest, AFailedWriteIsReportedAndChangesNothing)
{
    addProducts({"One"});
    // With this table gone, the deletion fails at one of its steps, which is what the transaction
    // has to undo.
    sql("DROP TABLE Product_Attribute_Relationship");
    const OperationResult deleted = controller().deleteProduct(*controller().grabProductByID(1));
    EXPECT_FALSE(deleted.succeeded());
    // The wording is SQLite's own, so the cause reaches the caller instead of a general message.
    EXPECT_TRUE(deleted.errorText().contains(QStringLiteral("no such table"))) << deleted.errorText().toStdString();
    // The transaction went back: the product is still there.
    EXPECT_EQ(controller().queryProducts()->size(), 1);
    // product() sets no key, so no stored row matches and the update is reported as failed.
    EXPECT_FALSE(controller().updateProduct(product(QStringLiteral("Nobody"))).succeeded());
}

} // namespace
