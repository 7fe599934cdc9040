#pragma once

#include "ShopLocation.h"
#include "ShopProduct.h"

#include "platform/OperationResult.h"

#include <QList>
#include <QString>

// The shop's products as one PHP file, "database.php", which a product page
// on the server includes: the request's "product_code" selects a product and
// the file sets the page's product variables for it. Written as UTF-8 (plain
// ASCII stays byte for byte the same), since PHP reads no UTF-16.
class ShopCatalogue {
public:
    static constexpr char kHead[] =
        "<?php\n$Product_Code='';\n\nif (isset($_GET['product_code']) && is_string($_GET['product_code']))\n"
        "{$Product_Code = strip_tags($_GET['product_code']);}\n\nif (strlen($Product_Code)==0){\n"
        "$PRODUCT_NAME='Product code not identified';\n}";
    // The host of the embedded videos.
    static constexpr char kVideoHost[] = "www.youtube.com";

    explicit ShopCatalogue(ShopLocation location = ShopLocation::standard()) : location_(std::move(location)) {}

    // Reads every product and writes the catalogue, replacing an earlier one.
    OperationResult prepProductDatabase() const;
    // The whole text for these products, in their order.
    QString catalogueText(const QList<ShopProduct> &products) const;
    // For a single-quoted PHP literal inside HTML: backslashes doubled, single
    // quotes (and with the flag double quotes) escaped, angle brackets as
    // entities.
    static QString cleanStringPHP(const QString &text, bool escapeDoubleQuotes);
    // For a single-quoted PHP literal: backslashes doubled, single quotes escaped.
    static QString literal(const QString &text);
    // The embedded player of a video link, "" for none; only a plain video
    // identifier makes it into the address.
    static QString videoSnippet(const QString &videoLink);
    // The product's photos "image1.PNG" to "image5.PNG" in its photo folder.
    int photoCount(const ShopProduct &product) const;

private:
    QString productBlock(const ShopProduct &product) const;

    ShopLocation location_;
};
