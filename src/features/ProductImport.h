#pragma once

#include "ShopProduct.h"

#include <QList>
#include <QString>

class SQLController;

// Products from an import text: a header line, then one product per line as
// name|code|short description|description|price (further fields ignored).
// Blank lines are passed over; a line with fewer than five fields, without a
// name or with a control character in its name makes no product and is
// counted as skipped.
class ProductImport {
public:
    static constexpr int kFieldCount = 5;

    struct Lines {
        QList<ShopProduct> products;
        int skipped = 0;
    };
    struct Count {
        int added = 0;
        int skipped = 0;
    };

    ProductImport() = delete;

    static Lines productsFromText(const QString &text);
    // Reads the file with its encoding detected and adds its products, all
    // or none; how many were added and how many lines skipped. A file that
    // cannot be read adds none.
    static Count importFile(const QString &path, SQLController &controller);
};
