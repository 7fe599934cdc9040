/*
 * Turns the product rows into PHP source and writes it out as one text. prepProductDatabase reads
 * the rows through SQLController, catalogueText joins the fixed head with one productBlock per
 * product, and the escaping helpers prepare the texts that go between quotes. The wording of a
 * block and the search in the head depend on each other and must change together.
 */
#include "ShopCatalogue.h"

#include "SQLController.h"

#include "platform/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kPhotoWells = 5;

} // namespace

QString ShopCatalogue::literal(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; otherwise those added before quotes would be doubled too, and the bare
    // quote would end the PHP literal. The text a\b's becomes a\\b\'s.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'\'', QStringLiteral("\\'"));
    return escaped;
}

QString ShopCatalogue::cleanStringPHP(const QString &text, bool escapeDoubleQuotes)
{
    QString cleaned = literal(text);
    if (escapeDoubleQuotes)
        cleaned.replace(u'"', QStringLiteral("\\\""));
    cleaned.replace(u'<', QStringLiteral("&lt;"));
    cleaned.replace(u'>', QStringLiteral("&gt;"));
    return cleaned;
}

QString ShopCatalogue::videoSnippet(const QString &videoLink)
{
    if (videoLink.isEmpty() || videoLink == QLatin1String("(null)"))
        return QString();
    // Takes what follows the last slash: a link ending in "/abc_1" gives "abc_1", while
    // "watch?v=abc" fails the pattern below and gives no player.
    const QString identifier = videoLink.section(u'/', -1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plain.match(identifier).hasMatch())
        return QString();
    return QStringLiteral("<p><iframe width=\"560\" height=\"349\" src=\"http://%1/embed/%2?vq=hd720&rel=0\" "
                          "frameborder=\"0\" allowfullscreen></iframe></p>")
        .arg(QLatin1String(kVideoHost), identifier);
}

int ShopCatalogue::photoCount(const ShopProduct &product) const
{
    const QDir folder(location_.photoFolder(product.Product_ID));
    int count = 0;
    // A gap does not end the count: with only image1.PNG and image3.PNG the result is 2.
    for (int number = 1; number <= kPhotoWells; ++number) {
        if (QFileInfo(folder.filePath(QStringLiteral("image%1.PNG").arg(number))).isFile())
            ++count;
    }
    return count;
}

QString ShopCatalogue::productBlock(const ShopProduct &product) const
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    // Line breaks are replaced after the cleaning, which would turn the angle brackets of the
    // break tags into entities.
    QString description = cleanStringPHP(text(product.Product_Description), false);
    description.replace(u'\n', QStringLiteral("<br>"));
    // No product value holds a video link yet.
    const QString video = literal(videoSnippet(QString()));
    // The head looks for the first line exactly as written here and evaluates what follows it, up
    // to the closing brace after the category key, so that key must stay last. One arg call fills
    // all nine places at once, so a "%2" inside a product's text is left alone.
    return QStringLiteral("else if($Product_Code === '%1'){\n"
                          "$PRODUCT_NAME='%2';\n"
                          "$PRODUCT_DESCRIPTION=autolink('%3');\n"
                          "$PRODUCT_DESCRIPTION_SHORT=autolink('%4');\n"
                          "$PRODUCT_PRICE='%5';\n"
                          "$PRODUCT_DISCOUNTED_PRICE='%6';\n"
                          "$VIDEO_STRING='%7';\n"
                          "$PRODUCT_TABLE_STRING='';\n"
                          "$PRODUCT_PHOTO_COUNT=%8;\n"
                          "$PRODUCT_CATEGORY_KEY='%9';\n"
                          "}")
        .arg(literal(text(product.Product_Code)), cleanStringPHP(text(product.Product_Name), false), description,
             literal(text(product.Product_Description_Short)), literal(text(product.Product_Price)),
             literal(text(product.Product_Discounted_Price)), video, QString::number(photoCount(product)),
             QString::number(product.Category_Key));
}

QString ShopCatalogue::catalogueText(const QList<ShopProduct> &products) const
{
    QString text = QString::fromLatin1(kHead);
    // The head's search key begins with a line break, so each block needs one before it. Of two
    // products with the same code, the earlier is found.
    for (const ShopProduct &product : products)
        text += QStringLiteral("\n\n") + productBlock(product);
    return text + QStringLiteral("\n?>\n");
}

OperationResult ShopCatalogue::prepProductDatabase() const
{
    const auto products = SQLController(location_).queryProducts();
    const QString path = location_.cataloguePath();
    if (!location_.makeDataFolder())
        return OperationResult::failure(QStringLiteral("The shop's folder %1 could not be made.").arg(location_.dataFolder));
    if (OperationResult written = AtomicFile::write(path, catalogueText(products.value_or(QList<ShopProduct>())).toUtf8());
        !written)
        return written;
    qInfo().noquote() << path;
    return OperationResult::success();
}
