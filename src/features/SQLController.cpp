/*
 * Reads and writes the shop's SQLite database, opening a connection of its own for each statement
 * or group of statements. open() first makes sure there is a working copy, taken from the bundled
 * database if needed. Writes go through execute(), executeTogether() or executeUpdate() and answer
 * with an OperationResult; reads go through query(), which turns rows into records with a reader
 * function and returns no value on failure, as distinct from an empty list. Values are bound in
 * the order of the placeholders and columns are read by position, so each statement must match its
 * value list or reader.
 */
#include "SQLController.h"

#include "platform/FileCopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// An unset text becomes an invalid variant, which bind() stores as NULL; an empty text is still a
// text and is stored as "".
QVariant textValue(const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); }

std::optional<QString> readText(sqlite3_stmt *row, int column)
{
    // NULL has to be recognised before the conversion, so that an unset text stays distinct from
    // an empty one.
    if (sqlite3_column_type(row, column) == SQLITE_NULL)
        return std::nullopt;
    // The text is fetched before its byte count, because the count must be that of the UTF-8 form.
    // SQLite owns these bytes only until the row is left, so they are decoded into a string of our
    // own here.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    // A text is read as it was stored: a leading U+FEFF is part of it, not
    // a byte-order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder.decode(QByteArrayView(bytes, sqlite3_column_bytes(row, column))));
}

// NULL keeps the record's zero.
int readInt(sqlite3_stmt *row, int column) { return sqlite3_column_int(row, column); }

// SQLite keeps only the message of the latest call on the connection, so this must be called
// before anything else runs on it.
QString errorOf(sqlite3 *connection) { return QString::fromUtf8(sqlite3_errmsg(connection)); }

// SQLite numbers parameters from 1 and the list counts from 0, so the first value goes to
// parameter 1. A value too many makes the binding fail; one too few goes unnoticed, and its
// placeholder stays NULL.
bool bind(sqlite3_stmt *statement, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int status = SQLITE_OK;
        if (value.isNull())
            status = sqlite3_bind_null(statement, i + 1);
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            status = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        else {
            const QByteArray utf8 = value.toString().toUtf8();
            // The byte array ends with this block while the statement runs later, so SQLite is
            // told to make its own copy.
            status = sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (status != SQLITE_OK)
            return false;
    }
    return true;
}

// Returns null if either the preparation or the binding fails. The reason stays with the
// connection, where callers fetch it with errorOf().
SqliteStatement prepare(sqlite3 *connection, const char *text, const QVariantList &values)
{
    sqlite3_stmt *raw = nullptr;
    sqlite3_prepare_v2(connection, text, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (statement && !bind(statement.get(), values))
        statement.reset();
    return statement;
}

// Products read by name: the order of this select list.
constexpr char kProductColumns[] =
    "Product_ID, Product_Name, Product_Code, Product_Price, Product_Description, "
    "Product_Description_Short, Product_Tax, Product_Discounted_Price";

// The indexes follow kProductColumns. Category_Key and Product_Photo_Count are not in that list
// and keep their defaults.
ShopProduct readProductByName(sqlite3_stmt *row)
{
    ShopProduct product;
    product.Product_ID = readInt(row, 0);
    product.Product_Name = readText(row, 1);
    product.Product_Code = readText(row, 2);
    product.Product_Price = readText(row, 3);
    product.Product_Description = readText(row, 4);
    product.Product_Description_Short = readText(row, 5);
    product.Product_Tax = readInt(row, 6);
    product.Product_Discounted_Price = readText(row, 7);
    return product;
}

// A whole Products row, by position.
ShopProduct readProductRow(sqlite3_stmt *row)
{
    ShopProduct product;
    product.Category_Key = readInt(row, 0);
    product.Product_ID = readInt(row, 1);
    product.Product_Name = readText(row, 2);
    product.Product_Code = readText(row, 3);
    product.Product_Price = readText(row, 4);
    product.Product_Description = readText(row, 5);
    // Column 6 is passed over. The short description and the discounted price are not filled by
    // this reader, so a caller that needs them must use one of the queries that read by name.
    product.Product_Tax = readInt(row, 7);
    return product;
}

// A whole Product_Category row, or its first five columns, by position.
ShopCategory readCategoryRow(sqlite3_stmt *row)
{
    ShopCategory category;
    category.Product_Category_ID = readInt(row, 0);
    category.Product_Category_Description = readText(row, 1);
    category.Product_Category_Code = readText(row, 2);
    category.Product_Category_Name = readText(row, 3);
    category.Product_Category_Weight = readInt(row, 4);
    return category;
}

// A profile row by position.
Shop readShopRow(sqlite3_stmt *row)
{
    Shop shop;
    shop.shop_FTP_last_upload_date = readText(row, 0);
    shop.shop_ID = readInt(row, 1);
    shop.shop_Name = readText(row, 2);
    shop.shop_Tagline = readText(row, 3);
    shop.shop_Description = readText(row, 4);
    shop.shop_Refund = readText(row, 5);
    shop.shop_Shipping = readText(row, 6);
    shop.shop_Contact_Email = readText(row, 7);
    shop.shop_Contact_Phone = readText(row, 8);
    shop.shop_Paypal_Email = readText(row, 9);
    shop.shop_Twitter = readText(row, 10);
    shop.shop_Facebook = readText(row, 11);
    shop.shop_YouTube = readText(row, 12);
    shop.shop_Tracking_Code = readText(row, 13);
    return shop;
}

// This and the next reader fit the function pointer query() expects, for statements that select a
// single column.
std::optional<QString> readFirstText(sqlite3_stmt *row) { return readText(row, 0); }

int readFirstInt(sqlite3_stmt *row) { return readInt(row, 0); }

// The last label that is set, "" when none is.
std::optional<QString> lastLabel(const std::optional<QList<std::optional<QString>>> &labels)
{
    // A failed read stays without a value, while a successful one always gives a text. The rows
    // "A", NULL give "A", because the unset one is skipped.
    if (!labels)
        return std::nullopt;
    QString label;
    for (const auto &each : *labels) {
        if (each)
            label = *each;
    }
    return label;
}

// The same five columns, in the same order, as readCategoryRow() reads. The prefix is the alias
// that the joins below give to Product_Category.
constexpr char kCategoryColumns[] =
    "c.Product_Category_ID, c.Product_Category_Description, c.Product_Category_Code, "
    "c.Product_Category_Name, c.Product_Category_Weight";

} // namespace

// Nothing is opened or copied yet; that happens on the first call that needs the database.
SQLController::SQLController(ShopLocation location) : location_(std::move(location)) {}

// The order is that of the indexes in readShopRow(), 0 to 13. The list also limits which columns
// updateShopProfile() accepts.
const QStringList &SQLController::shopProfileColumns()
{
    static const QStringList columns{
        QStringLiteral("Shop_FTP_Last_Upload_Date"), QStringLiteral("Shop_ID"),
        QStringLiteral("Shop_Name"),                 QStringLiteral("Shop_Tagline"),
        QStringLiteral("Shop_Description"),          QStringLiteral("Shop_Refund"),
        QStringLiteral("Shop_Shipping"),             QStringLiteral("Shop_Contact_Email"),
        QStringLiteral("Shop_Contact_Phone"),        QStringLiteral("Shop_Paypal_Email"),
        QStringLiteral("Shop_Twitter"),              QStringLiteral("Shop_Facebook"),
        QStringLiteral("Shop_YouTube"),              QStringLiteral("Shop_Tracking_Code"),
    };
    return columns;
}

// The argument is ignored: the paths come from the location given at construction. An existing
// working copy is never overwritten, so the shop's data survives repeated calls, and open() can
// call this every time.
bool SQLController::bringOverDB(const QString &)
{
    databaseName_ = ShopLocation::kDatabaseName;
    siteFolder_.clear();
    databasePath_ = location_.databasePath();
    // Cleared on each call, so that couldNotOpen() does not report the error of an earlier
    // attempt.
    copyError_.clear();
    if (QFileInfo::exists(databasePath_))
        return true;
    // The steps depend on each other: the source must exist, then the target folder, and only then
    // is the file copied. The first that fails sets the message.
    if (!QFileInfo::exists(location_.bundledDatabase)) {
        copyError_ = QStringLiteral("The shop's initial database is missing: %1").arg(location_.bundledDatabase);
    } else if (!location_.makeDataFolder()) {
        copyError_ = QStringLiteral("The shop's folder %1 could not be made.").arg(location_.dataFolder);
    } else if (OperationResult copied = FileCopy::copy(location_.bundledDatabase, databasePath_); !copied) {
        copyError_ = copied.errorText();
    } else {
        // open() asks for write access, so the owner needs it whatever permissions the bundled
        // file has.
        QFile::setPermissions(databasePath_, QFile::ReadOwner | QFile::WriteOwner);
        return true;
    }
    qWarning().noquote() << copyError_;
    return false;
}

// Doubles apostrophes for text placed inside a quoted SQL literal: "O'Hara" becomes "O''Hara".
// Don't use it on values that are bound to placeholders, as the doubled apostrophe would then be
// stored.
QString SQLController::cleanString(const QString &text)
{
    bringOverDB(siteFolder_);
    QString cleaned = text;
    return cleaned.replace(u'\'', QStringLiteral("''"));
}

SqliteConnection SQLController::open()
{
    bringOverDB(siteFolder_);
    sqlite3 *raw = nullptr;
    // Never created here: a missing working copy stays missing.
    const int status = sqlite3_open_v2(databasePath_.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the status is checked, because SQLite can hand back a connection even when
    // opening fails, and that one has to be released too.
    SqliteConnection connection(raw);
    if (status != SQLITE_OK) {
        qWarning() << kCouldNotOpen;
        return nullptr;
    }
    // If another connection holds the lock, SQLite retries for up to two seconds before it reports
    // the database as busy.
    sqlite3_busy_timeout(connection.get(), 2000);
    return connection;
}

// A failed copy is the more exact cause, so its message takes precedence over the general one.
// This is meant to be called right after open(), which sets both the path and the copy error.
OperationResult SQLController::couldNotOpen() const
{
    return OperationResult::failure(copyError_.isEmpty()
                                        ? QStringLiteral("The shop's database %1 could not be opened.").arg(databasePath_)
                                        : copyError_);
}

// Succeeds even if no row matched, which suits inserts and deletions. Use executeUpdate() where a
// missing record must be reported.
OperationResult SQLController::execute(const Statement &statement) { return executeTogether({statement}); }

// All statements run on one connection, as a transaction belongs to the connection that began it.
// An empty list succeeds without changing anything.
OperationResult SQLController::executeTogether(const QList<Statement> &statements)
{
    const SqliteConnection connection = open();
    if (!connection)
        return couldNotOpen();
    // SQLite already makes a single statement all or nothing, so only two or more need an explicit
    // transaction.
    const bool inTransaction = statements.size() > 1;
    if (inTransaction)
        sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Statement &each : statements) {
        const SqliteStatement prepared = prepare(connection.get(), each.text, each.values);
        // Only a statement without result rows ends with SQLITE_DONE at the first step; a SELECT
        // that finds a row would count as a failure here.
        if (!prepared || sqlite3_step(prepared.get()) != SQLITE_DONE) {
            // Read before the rollback, which would replace the message.
            const QString error = errorOf(connection.get());
            if (inTransaction)
                sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return OperationResult::failure(QStringLiteral("The shop's database could not be changed: %1").arg(error));
        }
    }
    // A commit can fail, for instance while another connection is reading, and may leave the
    // transaction open; hence the rollback here too.
    if (inTransaction && sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString error = errorOf(connection.get());
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return OperationResult::failure(QStringLiteral("The shop's database could not be changed: %1").arg(error));
    }
    return OperationResult::success();
}

// Like execute() for one statement, but it also fails when no row matches the condition.
OperationResult SQLController::executeUpdate(const Statement &statement)
{
    const SqliteConnection connection = open();
    if (!connection)
        return couldNotOpen();
    const SqliteStatement prepared = prepare(connection.get(), statement.text, statement.values);
    if (!prepared || sqlite3_step(prepared.get()) != SQLITE_DONE) {
        const QString error = errorOf(connection.get());
        qWarning().noquote() << QString::fromLatin1(kUpdateError).arg(error);
        return OperationResult::failure(QStringLiteral("The shop's database could not be changed: %1").arg(error));
    }
    // SQLite counts the rows the condition matched, even if the new values equal the old ones.
    // Saving an unchanged record therefore counts 1, and 0 means that the record does not exist.
    if (sqlite3_changes(connection.get()) == 0)
        return OperationResult::failure(QStringLiteral("Nothing was changed: the record is no longer in the shop's database."));
    return OperationResult::success();
}

// The record type follows from the reader's return type. The reader is called once per row and
// must not step the statement itself.
template<typename Record>
std::optional<QList<Record>> SQLController::query(const Statement &statement, Record (*read)(sqlite3_stmt *))
{
    const SqliteConnection connection = open();
    if (!connection)
        return std::nullopt;
    const SqliteStatement prepared = prepare(connection.get(), statement.text, statement.values);
    if (!prepared) {
        qWarning().noquote() << "The shop's database could not be read:" << errorOf(connection.get());
        return std::nullopt;
    }
    QList<Record> records;
    int status;
    // The status is kept after the loop, because the end of the rows and an error both stop it.
    while ((status = sqlite3_step(prepared.get())) == SQLITE_ROW)
        records.append(read(prepared.get()));
    // Rows read before an error are thrown away, so a caller never takes a partial list for the
    // whole.
    if (status != SQLITE_DONE) {
        qWarning().noquote() << "The shop's database could not be read:" << errorOf(connection.get());
        return std::nullopt;
    }
    return records;
}

// The count serves only the log line, yet if it fails the rows are not read either. Both
// statements need the same condition for the logged number to fit, and as each runs on its own
// connection, a write in between can make them differ.
template<typename Record>
std::optional<QList<Record>> SQLController::countedQuery(const Statement &count, const Statement &statement,
                                                         Record (*read)(sqlite3_stmt *))
{
    const auto counted = query(count, readFirstInt);
    if (!counted)
        return std::nullopt;
    qInfo().noquote() << QStringLiteral("query returned %1 rows from table").arg(counted->value(0));
    return query(statement, read);
}

// --- Writes ------------------------------------------------------------------

SQLController::Statement SQLController::productInsert(const ShopProduct &product)
{
    // Product_ID is left out, so an ID already set in the record has no effect. The values follow
    // this column list, where the discounted price is fourth; in updateProduct() it is sixth.
    return {"INSERT INTO Products (Product_Name, Product_Code, Product_Price, Product_Discounted_Price, "
            "Product_Description, Product_Description_Short, Product_Image_Count, Product_Tax) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {textValue(product.Product_Name), textValue(product.Product_Code), textValue(product.Product_Price),
             textValue(product.Product_Discounted_Price), textValue(product.Product_Description),
             textValue(product.Product_Description_Short), product.Product_Photo_Count, product.Product_Tax}};
}

OperationResult SQLController::addNewProduct(const ShopProduct &product) { return execute(productInsert(product)); }

// The inserts go in as one group, so an error in one undoes those before it instead of leaving
// half an import.
OperationResult SQLController::addNewProducts(const QList<ShopProduct> &products)
{
    QList<Statement> inserts;
    inserts.reserve(products.size());
    for (const ShopProduct &product : products)
        inserts << productInsert(product);
    return executeTogether(inserts);
}

// The photo count is not among the columns, so the stored one stays as it was. The ID comes last
// because its placeholder is in the condition.
OperationResult SQLController::updateProduct(const ShopProduct &product)
{
    return executeUpdate({"UPDATE Products SET Product_Name = ?, Product_Price = ?, Product_Description = ?, "
                          "Product_Description_Short = ?, Product_Tax = ?, Product_Discounted_Price = ?, "
                          "Product_Code = ? WHERE Product_ID = ?",
                          {textValue(product.Product_Name), textValue(product.Product_Price),
                           textValue(product.Product_Description), textValue(product.Product_Description_Short),
                           product.Product_Tax, textValue(product.Product_Discounted_Price),
                           textValue(product.Product_Code), product.Product_ID}});
}

// Removes the product together with its links to categories and attributes, then its photos. The
// rows go first, so a database error leaves the photo folder in place.
OperationResult SQLController::deleteProduct(const ShopProduct &product)
{
    qInfo().noquote() << QStringLiteral("going to delete: %1").arg(product.Product_ID);
    const QVariantList key{product.Product_ID};
    OperationResult result = executeTogether({
        {"DELETE FROM Products WHERE Product_ID = ?", key},
        {"DELETE FROM Product_Category_Relationship WHERE Product_ID = ?", key},
        {"DELETE FROM Product_Attribute_Relationship WHERE Product_ID = ?", key},
    });
    if (!result)
        return result;
    const QString photos = location_.photoFolder(product.Product_ID);
    // By now the rows are deleted for good, so this failure concerns the folder alone. A product
    // without a photo folder is no error.
    if (QFileInfo::exists(photos) && !QDir(photos).removeRecursively())
        return OperationResult::failure(QStringLiteral("The product's photo folder %1 could not be removed.").arg(photos));
    return OperationResult::success();
}

// Moves all products with this category key to key 1: for 7, each product that has 7 gets 1.
// Finding none is a success.
OperationResult SQLController::resetProductCategoryID(int key)
{
    return execute({"UPDATE Products SET Product_Category_Key = 1 WHERE Product_Category_Key = ?", {key}});
}

OperationResult SQLController::addNewProductCategory(const ShopCategory &category)
{
    // No columns are named, so the seven values must follow the table's own order. Description,
    // code, name and weight fill the positions that readCategoryRow() reads as 1 to 4.
    static constexpr char statement[] = "INSERT INTO Product_Category VALUES (NULL, ?, ?, ?, ?, NULL, NULL)";
    qInfo() << statement;
    return execute({statement,
                    {textValue(category.Product_Category_Description), textValue(category.Product_Category_Code),
                     textValue(category.Product_Category_Name), category.Product_Category_Weight}});
}

// The weight is not written, so a changed weight in the record is not saved by this call.
OperationResult SQLController::updateCategory(const ShopCategory &category)
{
    return executeUpdate({"UPDATE Product_Category SET Product_Category_Name = ?, Product_Category_Description = ?, "
                          "Product_Category_Code = ? WHERE Product_Category_ID = ?",
                          {textValue(category.Product_Category_Name), textValue(category.Product_Category_Description),
                           textValue(category.Product_Category_Code), category.Product_Category_ID}});
}

// Also removes the category's links to products and to other categories, as child and as parent;
// the linked products and categories themselves stay. The numbered placeholder ?1 stands twice in
// the last statement but takes a single value.
OperationResult SQLController::deleteCategory(const ShopCategory &category)
{
    const QVariantList key{category.Product_Category_ID};
    return executeTogether({
        {"DELETE FROM Product_Category WHERE Product_Category_ID = ?", key},
        {"DELETE FROM Product_Category_Relationship WHERE Category_ID = ?", key},
        {"DELETE FROM Category_Relationship WHERE Category_ID = ?1 OR Parent_Category_ID = ?1", key},
    });
}

OperationResult SQLController::deleteSubCategoriesOfCategory(const ShopCategory &category)
{
    const auto related = queryAllCategoriesAssociatedToCategory(category);
    if (!related)
        return couldNotOpen();
    // The list is complete before the first deletion, and each deletion is a group of its own: if
    // the third fails, the first two remain deleted.
    for (const ShopCategory &each : *related) {
        if (OperationResult result = deleteCategory(each); !result)
            return result;
    }
    // Clears remaining links as well, including those whose child has no category row and which
    // the joined query above therefore cannot return.
    return execute({"DELETE FROM Category_Relationship WHERE Parent_Category_ID = ?", {category.Product_Category_ID}});
}

// The direction matters: Category_ID holds the child, and queryproductSubCategories() finds
// children by their Parent_Category_ID.
OperationResult SQLController::addNewCategoryRelationship(const ShopCategory &child, const ShopCategory &parent)
{
    return execute({"INSERT INTO Category_Relationship (Category_ID, Parent_Category_ID) VALUES (?, ?)",
                    {child.Product_Category_ID, parent.Product_Category_ID}});
}

OperationResult SQLController::addNewProductCategoryRelationship(const ShopProduct &product, const ShopCategory &category)
{
    return execute({"INSERT INTO Product_Category_Relationship (Product_ID, Category_ID) VALUES (?, ?)",
                    {product.Product_ID, category.Product_Category_ID}});
}

// Removes only the link, and succeeds even if the two were not linked.
OperationResult SQLController::deleteCategoryProductRelationship(const ShopCategory &category, const ShopProduct &product)
{
    return execute({"DELETE FROM Product_Category_Relationship WHERE Product_ID = ? AND Category_ID = ?",
                    {product.Product_ID, category.Product_Category_ID}});
}

// Empties the category without deleting it or its products.
OperationResult SQLController::deleteAllProductRelationshipAssociatedToCategory(const ShopCategory &category)
{
    return execute({"DELETE FROM Product_Category_Relationship WHERE Category_ID = ?", {category.Product_Category_ID}});
}

OperationResult SQLController::updateShopProfile(const QString &column, const QString &value)
{
    // SQL placeholders can stand for values but not for column names, so the name has to be put
    // into the statement's text. The check allows only exact names from the list, upper and lower
    // case included.
    if (!shopProfileColumns().contains(column))
        return OperationResult::failure(QStringLiteral("The shop profile has no field %1.").arg(column));
    // The column is one of the fixed names above, never the caller's text.
    const QByteArray statement =
        QStringLiteral("UPDATE Shop_Profile SET %1 = ? WHERE Shop_ID = 1").arg(column).toUtf8();
    return executeUpdate({statement.constData(), {value}});
}

// Changes the label stored with the attribute itself, while the two methods below keep a label for
// one product. An unknown attribute ID is reported as a failure.
OperationResult SQLController::updateAttributePlaceholder(const QString &label, int attributeID)
{
    return executeUpdate({"UPDATE Optional_Attributes SET Attribute_Custom_Label = ? WHERE Attribute_ID = ?",
                          {label, attributeID}});
}

OperationResult SQLController::addProductAttributeRelationship(const ShopProduct &product, int attributeID,
                                                               const QString &label)
{
    static constexpr char statement[] = "INSERT INTO Product_Attribute_Relationship "
                                        "(Product_ID, Product_Attribute_ID, Product_Attribute_Label) VALUES (?, ?, ?)";
    qInfo() << statement;
    return execute({statement, {product.Product_ID, attributeID, label}});
}

// Works only after addProductAttributeRelationship() has stored a row for this product and
// attribute; without one it fails and inserts nothing.
OperationResult SQLController::updateProductAttributeRelationship(const ShopProduct &product, int attributeID,
                                                                  const QString &label)
{
    return executeUpdate({"UPDATE Product_Attribute_Relationship SET Product_Attribute_Label = ? "
                          "WHERE Product_Attribute_ID = ? AND Product_ID = ?",
                          {label, attributeID, product.Product_ID}});
}

// --- Queries -----------------------------------------------------------------

std::optional<QList<ShopProduct>> SQLController::queryProducts()
{
    // Kept in a local variable because the statement gets only a pointer to the characters, which
    // must stay valid until the query has run.
    const QByteArray text = QByteArray("SELECT ") + kProductColumns + " FROM Products";
    return query({text.constData(), {}}, readProductByName);
}

// The outcomes differ: no value means the read failed, and a default product means that no row has
// this ID. Callers have to tell the two apart.
std::optional<ShopProduct> SQLController::grabProductByID(int productID)
{
    const QByteArray text = QByteArray("SELECT ") + kProductColumns + " FROM Products WHERE Product_ID = ?";
    const auto products = query({text.constData(), {productID}}, readProductByName);
    if (!products)
        return std::nullopt;
    return products->isEmpty() ? ShopProduct() : products->last();
}

// The products come in the order of their links' row numbers, not by name or ID, and one linked
// twice appears twice.
std::optional<QList<ShopProduct>> SQLController::queryProductsAssociatedToCategory(const ShopCategory &category)
{
    return query({"SELECT p.* FROM Product_Category_Relationship r JOIN Products p ON p.Product_ID = r.Product_ID "
                  "WHERE r.Category_ID = ? ORDER BY r.rowid",
                  {category.Product_Category_ID}},
                 readProductRow);
}

// The sort key is Product_Tax, highest first.
std::optional<QList<ShopProduct>> SQLController::queryProductsByPriority()
{
    return query({"SELECT * FROM Products ORDER BY Product_Tax DESC", {}}, readProductRow);
}

// True if at least one product with exactly this code has an ID. The ID is read as text because
// that keeps NULL apart from 0. A failed read also answers false, just like an unused code.
bool SQLController::queryforProductCode(const QString &code)
{
    const auto found = query({"SELECT Product_ID FROM Products WHERE Product_Code = ?", {code}}, readFirstText);
    return found && std::any_of(found->begin(), found->end(), [](const auto &key) { return key.has_value(); });
}

// Adds one to the ID of the last row returned: 41 gives 42. An empty table and a failed read both
// give 1. Nothing is reserved, so the number is only an expectation until the product is inserted.
int SQLController::queryforNextProductID()
{
    const auto products = queryProducts();
    return products && !products->isEmpty() ? products->last().Product_ID + 1 : 1;
}

// Works like queryforNextProductID(), on the categories.
int SQLController::queryforNextCategoryID()
{
    const auto categories = queryAllProductCategories();
    return categories && !categories->isEmpty() ? categories->last().Product_Category_ID + 1 : 1;
}

// Returns only categories whose weight is exactly 100. The condition stands in both statements and
// must be changed in both.
std::optional<QList<ShopCategory>> SQLController::queryProductCategories()
{
    return countedQuery({"SELECT COUNT(*) FROM Product_Category WHERE Product_Category_Weight = 100", {}},
                        {"SELECT * FROM Product_Category WHERE Product_Category_Weight = 100", {}}, readCategoryRow);
}

std::optional<QList<ShopCategory>> SQLController::queryAllProductCategories()
{
    return countedQuery({"SELECT COUNT(*) FROM Product_Category", {}}, {"SELECT * FROM Product_Category", {}},
                        readCategoryRow);
}

// A category linked to the product more than once is returned once; the heaviest comes first.
std::optional<QList<ShopCategory>> SQLController::queryCategoriesAssociatedToProduct(const ShopProduct &product)
{
    return query({"SELECT DISTINCT c.* FROM Product_Category c JOIN Product_Category_Relationship r "
                  "ON r.Category_ID = c.Product_Category_ID WHERE r.Product_ID = ? "
                  "ORDER BY c.Product_Category_Weight DESC",
                  {product.Product_ID}},
                 readCategoryRow);
}

std::optional<QList<ShopCategory>> SQLController::queryproductSubCategories(const ShopCategory &category)
{
    // Count and selection share this text, so they cannot drift apart. The static arrays are built
    // on the first call and stay alive, which keeps the pointers passed on below valid.
    static const QByteArray join = " FROM Product_Category c JOIN Category_Relationship r "
                                   "ON r.Category_ID = c.Product_Category_ID WHERE r.Parent_Category_ID = ?";
    static const QByteArray count = "SELECT COUNT(*)" + join;
    static const QByteArray select = QByteArray("SELECT ") + kCategoryColumns + join;
    const QVariantList key{category.Product_Category_ID};
    return countedQuery({count.constData(), key}, {select.constData(), key}, readCategoryRow);
}

std::optional<QList<ShopCategory>> SQLController::queryAllCategoriesAssociatedToCategory(const ShopCategory &category)
{
    // The join takes the category row from the child side of a link, whichever side matched. With
    // ?1 in both conditions, one bound value is enough.
    static const QByteArray join = " FROM Product_Category c JOIN Category_Relationship r "
                                   "ON r.Category_ID = c.Product_Category_ID "
                                   "WHERE r.Parent_Category_ID = ?1 OR r.Category_ID = ?1";
    static const QByteArray count = "SELECT COUNT(*)" + join;
    static const QByteArray select =
        QByteArray("SELECT ") + kCategoryColumns + join + " ORDER BY c.Product_Category_Weight DESC";
    const QVariantList key{category.Product_Category_ID};
    return countedQuery({count.constData(), key}, {select.constData(), key}, readCategoryRow);
}

// The columns are read by position, so the table must keep the order of shopProfileColumns(). An
// empty table gives a default shop, and no value means a failed read.
std::optional<Shop> SQLController::queryShopProfile()
{
    const auto rows = query({"SELECT * FROM Shop_Profile", {}}, readShopRow);
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? Shop() : rows->last();
}

// No value means that the read failed; an unknown attribute or an unset label gives an empty text.
std::optional<QString> SQLController::queryOptionalAttribute(int attributeID)
{
    const auto labels = query({"SELECT Attribute_Custom_Label FROM Optional_Attributes WHERE Attribute_ID = ?",
                               {attributeID}},
                              readFirstText);
    return lastLabel(labels);
}

// Looks up the label one product has for an attribute, with the same distinction between a failed
// read and an empty text.
std::optional<QString> SQLController::queryProductAttributeRelationship(const ShopProduct &product, int attributeID)
{
    const auto labels = query({"SELECT Product_Attribute_Label FROM Product_Attribute_Relationship "
                               "WHERE Product_Attribute_ID = ? AND Product_ID = ?",
                               {attributeID, product.Product_ID}},
                              readFirstText);
    return lastLabel(labels);
}

std::optional<QString> SQLController::queryProductPhotoRelationship(const ShopProduct &product, int photoNumber)
{
    // No query is run: the photo is found by its file name alone. The pattern must match
    // ProductPhotos::fileName(), and numbers start at 1, so photo 2 is "image2.PNG".
    const QString path =
        QDir(location_.photoFolder(product.Product_ID)).filePath(QStringLiteral("image%1.PNG").arg(photoNumber));
    // A missing photo gives an empty path inside a set optional, so callers must test the text and
    // not just whether there is a value.
    return QFileInfo::exists(path) ? path : QString();
}
