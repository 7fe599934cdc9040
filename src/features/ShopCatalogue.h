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
//
// The product blocks lie after the head's halt of the compiler: PHP compiles
// only the block of the product asked for, found by its code as written in
// it, so a request costs the same for ten products or ten thousand (a chain
// of that many branches would not even parse). The file is searched a piece
// at a time, from the start to the block: reading a shop of thousands whole
// would cost more than the search. Every quote in a block's values is
// escaped, so only the block's own code line and its last line can match
// the head's search.
class ShopCatalogue {
public:
    static constexpr char kHead[] = R"php(<?php
$Product_Code='';

if (isset($_GET['product_code']) && is_string($_GET['product_code']))
{$Product_Code = strip_tags($_GET['product_code']);}

if (strlen($Product_Code)==0){
$PRODUCT_NAME='Product code not identified';
}
else {
$Catalogue_File = fopen(__FILE__, 'rb');
fseek($Catalogue_File, __COMPILER_HALT_OFFSET__);
$Catalogue_Key = "\nelse if(\$Product_Code === '" . str_replace(array('\\', "'"), array('\\\\', "\\'"), $Product_Code) . "'){\n";
$Catalogue_Text = '';
$Catalogue_At = false;
while ($Catalogue_At === false && !feof($Catalogue_File)) {
$Catalogue_Text = substr($Catalogue_Text, 1 - strlen($Catalogue_Key)) . fread($Catalogue_File, 65536);
$Catalogue_At = strpos($Catalogue_Text, $Catalogue_Key);
}
if ($Catalogue_At !== false) {
$Catalogue_Text = substr($Catalogue_Text, $Catalogue_At + strlen($Catalogue_Key));
while ((($Catalogue_Last = strpos($Catalogue_Text, "\n\$PRODUCT_CATEGORY_KEY='")) === false
 || ($Catalogue_End = strpos($Catalogue_Text, "\n}", $Catalogue_Last)) === false) && !feof($Catalogue_File)) {
$Catalogue_Text .= fread($Catalogue_File, 65536);
}
if ($Catalogue_Last !== false && $Catalogue_End !== false) {
eval(substr($Catalogue_Text, 0, $Catalogue_End));
}
}
fclose($Catalogue_File);
unset($Catalogue_File, $Catalogue_Text, $Catalogue_Key, $Catalogue_At, $Catalogue_Last, $Catalogue_End);
}
__halt_compiler();)php";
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
