/*
 * Gives the shop tests a temporary folder, a ShopLocation that points into it and helpers that
 * fill the database. googletest builds a new fixture for each test, so no rows pass from one to
 * the next. The raw helpers sql() and number() open the working copy by its path, so a controller
 * must have created it before they are called.
 */
#pragma once

#include "features/SQLController.h"
#include "features/ShopLocation.h"

#include "platform/BundleInfo.h"
#include "platform/SqliteHandles.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>



// A shop in a throwaway data folder, started from the built initial database.
class ShopFixture : public ::testing::Test {
protected:
    // Must stay above location, whose initialiser asks it for a path; members are initialised in
    // the order of declaration.
    QTemporaryDir temp;
    ShopLocation location{temp.filePath(QStringLiteral("shop")), BundleInfo::pathForResource(ShopLocation::kBundledDatabase)};

    // Built anew from location at each call, so a test can change location and have the next
    // controller see it.
    SQLController controller() const { return SQLController(location); }

    // Without a code argument the code is set to an empty text, not left unset.
    static ShopProduct product(const QString &name, const QString &code = QString())
    {
        ShopProduct made;
        made.Product_Name = name;
        made.Product_Code = code;
        return made;
    }
    // ID 0 suits a new category, which gets its key when added; an update needs the row's own key.
    static ShopCategory category(const QString &name, int id = 0)
    {
        ShopCategory made;
        made.Product_Category_ID = id;
        made.Product_Category_Name = name;
        made.Product_Category_Code = name.toLower();
        made.Product_Category_Weight = ShopCategory::kListedWeight;
        return made;
    }
    void addProducts(const QStringList &names)
    {
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        for (const QString &name : names)
            ASSERT_TRUE(controller().addNewProduct(product(name)).succeeded());
    }
    void addCategories(const QStringList &names)
    {
        for (const QString &name : names)
            ASSERT_TRUE(controller().addNewProductCategory(category(name)).succeeded());
    }

    // Runs statements on the working copy behind the controller's back.
    void sql(const char *statements) const
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(location.databasePath().toUtf8().constData(), &raw), SQLITE_OK);
        const SqliteConnection connection(raw);
        ASSERT_EQ(sqlite3_exec(connection.get(), statements, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection.get());
    }
    // The first column of the first row, as an integer.
    int number(const char *statement) const
    {
        sqlite3 *raw = nullptr;
        sqlite3_open(location.databasePath().toUtf8().constData(), &raw);
        const SqliteConnection connection(raw);
        sqlite3_stmt *rawStatement = nullptr;
        sqlite3_prepare_v2(connection.get(), statement, -1, &rawStatement, nullptr);
        // Declared after the connection and so destroyed before it, as SQLite needs statements
        // finalised before their connection closes.
        const SqliteStatement prepared(rawStatement);
        // A statement that does not compile or finds no row gives -1, which no count can equal.
        return prepared && sqlite3_step(prepared.get()) == SQLITE_ROW ? sqlite3_column_int(prepared.get(), 0) : -1;
    }
};
