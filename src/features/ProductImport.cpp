#include "ProductImport.h"

#include "SQLController.h"

#include "model/datacentre/DataCentre.h"

#include <QRegularExpression>

QList<ShopProduct> ProductImport::productsFromText(const QString &text)
{
    // Every line end of any kind ends a line, so CRLF leaves an empty line.
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList lines = text.split(lineEnd);
    QList<ShopProduct> products;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'|');
        if (fields.size() < kFieldCount)
            continue;
        ShopProduct product;
        product.Product_Name = fields.at(0);
        product.Product_Code = fields.at(1);
        product.Product_Description_Short = fields.at(2);
        product.Product_Description = fields.at(3);
        product.Product_Price = fields.at(4);
        products.append(product);
    }
    return products;
}

int ProductImport::importFile(const QString &path, SQLController &controller)
{
    const std::optional<QString> text = DataCentre::grabSourceCode(path);
    if (!text)
        return 0;
    const QList<ShopProduct> products = productsFromText(*text);
    if (products.isEmpty())
        return 0;
    // One transaction: the keys follow on from the last product's.
    return controller.addNewProducts(products) ? int(products.size()) : 0;
}
