#pragma once

#include "Shop.h"
#include "ShopCategory.h"
#include "ShopLocation.h"
#include "ShopProduct.h"

#include "platform/OperationResult.h"
#include "platform/SqliteHandles.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// The one door to the shop's database. Every operation makes sure a working
// copy exists (copying the initial database on first use), opens it, runs
// its statements with every value bound and closes it again: no connection
// outlives a call. Writes answer whether they took effect; queries answer
// none when the database cannot be opened, which callers treat as empty.
class SQLController {
public:
    static constexpr char kCouldNotOpen[] = "could not open database";
    static constexpr char kUpdateError[] = "Error while updating. %1";

    explicit SQLController(ShopLocation location = ShopLocation::standard());

    // Sets the three paths and copies the initial database into place when no
    // working copy exists; false (reported in the log) when there is none
    // afterwards. The argument is not used.
    bool bringOverDB(const QString &siteFolder = QString());
    void buildSQL() {}
    // Single quotes doubled, as in an SQL text literal.
    QString cleanString(const QString &text);

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString &name) { databaseName_ = name; }
    QString databasePath() const { return databasePath_; }
    void setDatabasePath(const QString &path) { databasePath_ = path; }
    QString siteFolder() const { return siteFolder_; }
    void setSiteFolder(const QString &folder) { siteFolder_ = folder; }
    const ShopLocation &location() const { return location_; }

    // --- Writes ---------------------------------------------------------------
    OperationResult addNewProduct(const ShopProduct &product);
    // All of them or none, in one transaction, keyed in their order.
    OperationResult addNewProducts(const QList<ShopProduct> &products);
    OperationResult updateProduct(const ShopProduct &product);
    // The product, its links and its photo folder go together, so that the
    // next product, which may get the same key, inherits nothing.
    OperationResult deleteProduct(const ShopProduct &product);
    OperationResult resetProductCategoryID(int key);
    OperationResult addNewProductCategory(const ShopCategory &category);
    // Name, description and code; the weight stays.
    OperationResult updateCategory(const ShopCategory &category);
    // The category with its product links and the links to and from other
    // categories, in one transaction.
    OperationResult deleteCategory(const ShopCategory &category);
    OperationResult deleteSubCategoriesOfCategory(const ShopCategory &category);
    OperationResult addNewCategoryRelationship(const ShopCategory &child, const ShopCategory &parent);
    OperationResult addNewProductCategoryRelationship(const ShopProduct &product, const ShopCategory &category);
    OperationResult deleteCategoryProductRelationship(const ShopCategory &category, const ShopProduct &product);
    OperationResult deleteAllProductRelationshipAssociatedToCategory(const ShopCategory &category);
    // Only the profile's own column names are taken.
    OperationResult updateShopProfile(const QString &column, const QString &value);
    OperationResult updateAttributePlaceholder(const QString &label, int attributeID);
    OperationResult addProductAttributeRelationship(const ShopProduct &product, int attributeID, const QString &label);
    OperationResult updateProductAttributeRelationship(const ShopProduct &product, int attributeID, const QString &label);

    // --- Queries --------------------------------------------------------------
    // Every product in stored order; the category key is not read.
    std::optional<QList<ShopProduct>> queryProducts();
    // A product with nothing set when no row has the key.
    std::optional<ShopProduct> grabProductByID(int productID);
    std::optional<QList<ShopProduct>> queryProductsAssociatedToCategory(const ShopCategory &category);
    std::optional<QList<ShopProduct>> queryProductsByPriority();
    bool queryforProductCode(const QString &code);
    // The key the next inserted product or category receives.
    int queryforNextProductID();
    int queryforNextCategoryID();
    // The listed categories (weight 100) and every category, in stored order.
    std::optional<QList<ShopCategory>> queryProductCategories();
    std::optional<QList<ShopCategory>> queryAllProductCategories();
    std::optional<QList<ShopCategory>> queryCategoriesAssociatedToProduct(const ShopProduct &product);
    std::optional<QList<ShopCategory>> queryproductSubCategories(const ShopCategory &category);
    std::optional<QList<ShopCategory>> queryAllCategoriesAssociatedToCategory(const ShopCategory &category);
    // The last profile row's values; nothing set when there is no row.
    std::optional<Shop> queryShopProfile();
    // "" when no row has a label.
    std::optional<QString> queryOptionalAttribute(int attributeID);
    std::optional<QString> queryProductAttributeRelationship(const ShopProduct &product, int attributeID);
    // The path of the product's photo with that number, "" when it has none.
    std::optional<QString> queryProductPhotoRelationship(const ShopProduct &product, int photoNumber);

    // The profile's fourteen columns in their order.
    static const QStringList &shopProfileColumns();

private:
    struct Statement {
        const char *text;
        QVariantList values;
    };
    static Statement productInsert(const ShopProduct &product);
    SqliteConnection open();
    OperationResult execute(const Statement &statement);
    // All or nothing, in one transaction.
    OperationResult executeTogether(const QList<Statement> &statements);
    // An update that must change a row; its failure is logged.
    OperationResult executeUpdate(const Statement &statement);
    template<typename Record>
    std::optional<QList<Record>> query(const Statement &statement, Record (*read)(sqlite3_stmt *));
    template<typename Record>
    std::optional<QList<Record>> countedQuery(const Statement &count, const Statement &statement,
                                              Record (*read)(sqlite3_stmt *));
    OperationResult couldNotOpen() const;

    ShopLocation location_;
    QString databaseName_;
    QString siteFolder_;
    QString databasePath_;
    QString copyError_;
};
