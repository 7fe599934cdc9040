#pragma once

#include "ShopProduct.h"

#include <QList>
#include <QString>

class SQLController;

// Products from an import text: a header line, then one product per line as
// name|code|short description|description|price (further fields ignored).
// Lines with fewer than five fields, empty ones among them, are skipped.
class ProductImport {
public:
    static constexpr int kFieldCount = 5;

    ProductImport() = delete;

    static QList<ShopProduct> productsFromText(const QString &text);
    // Reads the file with its encoding detected and adds its products, all
    // or none; the number added. A file that cannot be read adds none.
    static int importFile(const QString &path, SQLController &controller);
};
