/*
 * Parses product lines out of an import text and adds the resulting products to the shop database.
 * Parsing needs no database and only counts what it rejects; the import then passes the accepted
 * products on in one call.
 */
#include "ProductImport.h"

#include "SQLController.h"

#include "model/datacentre/DataCentre.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Checks the name as it stands: a tab inside it fails, while outer spaces are allowed and kept.
bool isName(const QString &name)
{
    return !name.trimmed().isEmpty() &&
           std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

ProductImport::Lines ProductImport::productsFromText(const QString &text)
{
    // Every line end of any kind ends a line, so CRLF leaves an empty line.
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList lines = text.split(lineEnd);
    Lines read;
    // Starts at 1 to pass over the header. In the lines after it, A|B|C|D|9 makes a product and
    // A|B|C counts as skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(u'|');
        if (fields.size() < kFieldCount || !isName(fields.at(0))) {
            ++read.skipped;
            continue;
        }
        ShopProduct product;
        product.Product_Name = fields.at(0);
        product.Product_Code = fields.at(1);
        product.Product_Description_Short = fields.at(2);
        product.Product_Description = fields.at(3);
        product.Product_Price = fields.at(4);
        read.products.append(product);
    }
    return read;
}

ProductImport::Count ProductImport::importFile(const QString &path, SQLController &controller)
{
    const std::optional<QString> text = DataCentre::grabSourceCode(path);
    if (!text)
        return {};
    const Lines read = productsFromText(*text);
    // If the database refuses the products, added stays 0 while the skipped lines are still
    // reported.
    Count count{0, read.skipped};
    // One transaction: the keys follow on from the last product's.
    if (!read.products.isEmpty() && controller.addNewProducts(read.products))
        count.added = int(read.products.size());
    return count;
}
