/*
 * Has the catalogue, a PHP file, written from the database and checks it both as bytes and by
 * running it. Products go in through the fixture's controller, writtenCatalogue() writes the file
 * and returns it, and runCatalogue() lets PHP include it and hands back the variables as JSON. The
 * file is a snapshot, so products must be added before it is written, and it must be written
 * before PHP runs. The php command has to be found on the machine. The text helpers are static and
 * are tested without a database.
 */
#include "ShopFixture.h"

#include "features/ShopCatalogue.h"
#include "support/TestData.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

class ShopCatalogueTest : public ShopFixture {
protected:
    // Members of the base class are constructed first, so location is already set when the
    // catalogue receives it.
    ShopCatalogue catalogue{location};

    static ShopProduct filled(const QString &name, const QString &code, const QString &shortText,
                              const QString &description, const QString &price)
    {
        ShopProduct made = product(name, code);
        made.Product_Description_Short = shortText;
        made.Product_Description = description;
        made.Product_Price = price;
        return made;
    }

    QByteArray writtenCatalogue()
    {
        // EXPECT is used because googletest's ASSERT macros need a function that returns void. An
        // unreadable file gives empty bytes, which then fail the caller's comparison.
        EXPECT_TRUE(catalogue.prepProductDatabase().succeeded());
        QFile file(location.cataloguePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // php-cli includes the catalogue as a page would, with the request's
    // code (or another value of the parameter, as PHP source) and a plain
    // autolink, and answers the variables it set.
    QJsonObject runCatalogue(const QString &code, const char *parameter = "$argv[1]")
    {
        const QString page = temp.filePath(QStringLiteral("page.php"));
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?php\nfunction autolink($text) { return $text; }\n$_GET['product_code'] = ");
        // Pasted in as PHP source, not as a quoted text. That lets a test pass "['x']" and so send
        // an array, while the default takes the code from the command line.
        file.write(parameter);
        // A variable that the catalogue did not set becomes JSON null, so tests can tell "not set"
        // from "set to an empty text".
        file.write(";\ninclude $argv[2];\n"
                   "echo json_encode(['name' => $PRODUCT_NAME ?? null, 'description' => $PRODUCT_DESCRIPTION ?? null,"
                   " 'short' => $PRODUCT_DESCRIPTION_SHORT ?? null, 'price' => $PRODUCT_PRICE ?? null,"
                   " 'discounted' => $PRODUCT_DISCOUNTED_PRICE ?? null, 'video' => $VIDEO_STRING ?? null,"
                   " 'photos' => $PRODUCT_PHOTO_COUNT ?? null, 'category' => $PRODUCT_CATEGORY_KEY ?? null]);\n");
        // Closing flushes the page to disk before the PHP process reads it.
        file.close();
        QProcess php;
        // QProcess starts the program without a shell, so quotes and backslashes in a code reach
        // PHP unchanged. The code is $argv[1] and the catalogue's path $argv[2].
        php.start(QStringLiteral("php"), {page, code, location.cataloguePath()});
        EXPECT_TRUE(php.waitForFinished(30000));
        const QByteArray output = php.readAllStandardOutput();
        EXPECT_EQ(php.exitCode(), 0) << output.toStdString() << php.readAllStandardError().toStdString();
        // Output with anything besides the JSON, such as a PHP warning, does not parse and gives
        // an empty object. Its values are undefined rather than null, so the isNull() checks fail
        // on it too.
        return QJsonDocument::fromJson(output).object();
    }
};

TEST_F(ShopCatalogueTest, WithoutProductsTheFileIsTheHeadAndTheTail)
{
    EXPECT_EQ(writtenCatalogue(), QByteArray(ShopCatalogue::kHead) + "\n?>\n");
}

TEST_F(ShopCatalogueTest, TwoProductsGiveTwoBlocksAsTheGoldenFile)
{
    ASSERT_TRUE(controller().addNewProduct(filled("Mug", "M-01", "Small mug", "A white mug", "9.90")).succeeded());
    ShopProduct towel = filled("Tea <b>towel</b>", "TT-02", "Soft & <striped>", "Line one\nLine two", "6.50");
    towel.Product_Discounted_Price = QStringLiteral("5.00");
    ASSERT_TRUE(controller().addNewProduct(towel).succeeded());
    // Only the five photo names count.
    ASSERT_TRUE(QDir().mkpath(location.photoFolder(2)));
    // Of these four, image1 and image3 have names that count, so the photo count expected below is
    // 2.
    for (const char *name : {"image1.PNG", "image3.PNG", "image6.PNG", "other.PNG"})
        QImage(4, 4, QImage::Format_RGB32).save(QDir(location.photoFolder(2)).filePath(QLatin1String(name)), "PNG");

    QFile golden(TestData::path(QStringLiteral("tests/data/shop/catalogue-two-products.php")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Compared as std::string so that a difference is printed as readable text.
    EXPECT_EQ(writtenCatalogue().toStdString(), golden.readAll().toStdString());

    QProcess lint;
    // With -l PHP just parses the file; whether it also behaves is tried by running it afterwards.
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), location.cataloguePath()});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardOutput().toStdString();

    const QJsonObject towelVariables = runCatalogue(QStringLiteral("TT-02"));
    EXPECT_EQ(towelVariables.value("name").toString(), QStringLiteral("Tea &lt;b&gt;towel&lt;/b&gt;"));
    EXPECT_EQ(towelVariables.value("discounted").toString(), QStringLiteral("5.00"));
    EXPECT_EQ(towelVariables.value("photos").toInt(), 2);
}

TEST_F(ShopCatalogueTest, PhpSetsTheChosenProductsTextsUnchanged)
{
    // Name and description have expected texts of their own because they may change on the way:
    // angle brackets in the name become entities, and a line break in the description becomes
    // <br>. The short text and the price are compared with what was stored.
    struct Case {
        const char *what;
        ShopProduct product;
        QString expectedName;
        QString expectedDescription;
    };
    // Each row is aimed at one way to break a PHP literal. A backslash at the end, for instance,
    // would escape the closing quote if it were not doubled, and $x or {$y} would be replaced in a
    // double-quoted text.
    const QList<Case> cases{
        {"quotes", filled("Bob's \"best\" mug", "q'1", "It's", "Say 'hi'", "1"), "Bob's \"best\" mug", "Say 'hi'"},
        {"backslashes", filled("C:\\mugs\\", "b\\2", "\\", "end\\", "2"), "C:\\mugs\\", "end\\"},
        {"two lines", filled("Lines", "l-3", "Short", "First\nSecond", "3"), "Lines", "First<br>Second"},
        {"accents", filled("Café crème", "café-4", "Très bon", "Déjà vu", "4,50 €"), "Café crème", "Déjà vu"},
        {"php inside", filled("<?php echo 1; ?> $x", "p-5", "${x} ?>", "{$y}", "5"), "&lt;?php echo 1; ?&gt; $x", "{$y}"},
    };
    for (const Case &each : cases)
        ASSERT_TRUE(controller().addNewProduct(each.product).succeeded()) << each.what;
    const QByteArray written = writtenCatalogue();
    // Bytes in front of the opening PHP tag are sent as output by a page that includes the file,
    // so there must be no byte-order mark.
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(written.contains("Caf\xC3\xA9 cr\xC3\xA8me"));

    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        const QJsonObject variables = runCatalogue(*each.product.Product_Code);
        EXPECT_EQ(variables.value("name").toString(), each.expectedName);
        EXPECT_EQ(variables.value("description").toString(), each.expectedDescription);
        EXPECT_EQ(variables.value("short").toString(), *each.product.Product_Description_Short);
        EXPECT_EQ(variables.value("price").toString(), *each.product.Product_Price);
        // The video is set to an empty text, not left unset: toString() would hide the difference,
        // but the same block sets the other variables.
        EXPECT_EQ(variables.value("video").toString(), QString());
        EXPECT_EQ(variables.value("photos").toInt(), 0);
        EXPECT_EQ(variables.value("category").toString(), QStringLiteral("0"));
    }

    EXPECT_EQ(runCatalogue(QString()).value("name").toString(), QStringLiteral("Product code not identified"));
    // An empty code sets a message as the name, whereas a code that no product has leaves the
    // variables unset.
    const QJsonObject unknown = runCatalogue(QStringLiteral("nothing-here"));
    EXPECT_TRUE(unknown.value("name").isNull());
    EXPECT_TRUE(unknown.value("price").isNull());
}

// Codes are compared as texts, so no numeric reading of a request selects a
// product; a parameter that is no text (product_code[]=x) selects none and
// ends in no error.
TEST_F(ShopCatalogueTest, OnlyTheSameTextSelectsAProduct)
{
    ASSERT_TRUE(controller().addNewProduct(filled("Ten", "10", "", "", "10")).succeeded());
    ASSERT_TRUE(controller().addNewProduct(filled("Zero", "0", "", "", "0")).succeeded());
    writtenCatalogue();
    EXPECT_EQ(runCatalogue(QStringLiteral("10")).value("name").toString(), QStringLiteral("Ten"));
    // PHP's loose comparison would take "1e1", "10.0" and " 10" for "10", and "0.0" and "00" for
    // "0".
    for (const char *code : {"1e1", "10.0", " 10", "0x0", "0.0", "00"})
        EXPECT_TRUE(runCatalogue(QLatin1String(code)).value("name").isNull()) << code;
    // An array is answered like an empty code, even when, as in the next line, it holds the code
    // of a real product.
    EXPECT_EQ(runCatalogue(QString(), "['x']").value("name").toString(), QStringLiteral("Product code not identified"));
    EXPECT_EQ(runCatalogue(QString(), "['10']").value("name").toString(), QStringLiteral("Product code not identified"));
}

// A chain of that many branches would not even parse; the last product is
// found like the first. The file is searched a piece of 64 KiB at a time:
// a code that lies across two pieces is found, and a block longer than a
// piece is read whole.
TEST_F(ShopCatalogueTest, PhpFindsAProductAmongTenThousand)
{
    constexpr qsizetype kPiece = 65536;
    QList<ShopProduct> products;
    for (int i = 0; i < 10000; ++i)
        products << filled(QStringLiteral("Mug %1").arg(i), QStringLiteral("M-%1").arg(i), "Small", "White", "9.90");
    // 131072 letters and the word "end": longer than two pieces, and the ending shows that nothing
    // was cut off.
    const QString longDescription = QString(2 * kPiece, u'x') + QStringLiteral("end");
    products << filled("Long", "L-1", "Short", longDescription, "1");
    // Handed over in one call, which spares opening a controller for each of the ten thousand
    // products.
    ASSERT_TRUE(controller().addNewProducts(products).succeeded());
    const QByteArray written = writtenCatalogue();
    EXPECT_EQ(runCatalogue(QStringLiteral("M-9999")).value("name").toString(), QStringLiteral("Mug 9999"));
    EXPECT_EQ(runCatalogue(QStringLiteral("M-0")).value("name").toString(), QStringLiteral("Mug 0"));
    EXPECT_EQ(runCatalogue(QStringLiteral("L-1")).value("description").toString(), longDescription);

    const QByteArray halt("__halt_compiler();");
    // PHP stops parsing at this call and what follows is plain data. The pieces are counted from
    // here, so the offsets below are taken relative to it.
    const qsizetype blocks = written.indexOf(halt) + halt.size();
    std::optional<int> across;
    for (int i = 0; i < 10000 && !across; ++i) {
        const QByteArray key = "\nelse if($Product_Code === 'M-" + QByteArray::number(i) + "'){\n";
        const qsizetype at = written.indexOf(key, blocks) - blocks;
        // True when the first and last byte of the key lie in different pieces. A key of 38 bytes
        // at offset 65520 ends at 65557, and dividing by 65536 gives 0 and 1.
        if (at / kPiece != (at + key.size() - 1) / kPiece)
            across = i;
    }
    // If a change in block length leaves no key across a border, the test stops here instead of
    // passing without having tried the case.
    ASSERT_TRUE(across);
    EXPECT_EQ(runCatalogue(QStringLiteral("M-%1").arg(*across)).value("name").toString(),
              QStringLiteral("Mug %1").arg(*across));
}

TEST_F(ShopCatalogueTest, CleanStringEscapesForASingleQuotedLiteralInHtml)
{
    // With false the double quote stays as it is, since it needs no escape in a single-quoted
    // literal; with true it gets a backslash, as the next line shows.
    EXPECT_EQ(ShopCatalogue::cleanStringPHP(QStringLiteral("a\\b'c\"d<e>"), false), QStringLiteral("a\\\\b\\'c\"d&lt;e&gt;"));
    EXPECT_EQ(ShopCatalogue::cleanStringPHP(QStringLiteral("\"q\""), true), QStringLiteral("\\\"q\\\""));
    // Unlike cleanStringPHP, this leaves markup alone and escapes just the quote and the
    // backslash.
    EXPECT_EQ(ShopCatalogue::literal(QStringLiteral("<a href='x'>\\")), QStringLiteral("<a href=\\'x\\'>\\\\"));
}

TEST_F(ShopCatalogueTest, TheVideoSnippetTakesOnlyAPlainIdentifier)
{
    EXPECT_EQ(ShopCatalogue::videoSnippet(QString()), QString());
    // The text "(null)" counts as no video, just like an empty one.
    EXPECT_EQ(ShopCatalogue::videoSnippet(QStringLiteral("(null)")), QString());
    // One unsuitable character after the identifier rejects the whole address; no shortened
    // identifier is used.
    EXPECT_EQ(ShopCatalogue::videoSnippet(QStringLiteral("https://youtu.be/a\"><script>")), QString());
    EXPECT_EQ(ShopCatalogue::videoSnippet(QStringLiteral("https://youtu.be/")), QString());
    EXPECT_EQ(ShopCatalogue::videoSnippet(QStringLiteral("https://youtu.be/dQw4w9W_-Q")),
              QStringLiteral("<p><iframe width=\"560\" height=\"349\" "
                             "src=\"http://www.youtube.com/embed/dQw4w9W_-Q?vq=hd720&rel=0\" frameborder=\"0\" "
                             "allowfullscreen></iframe></p>"));
}

TEST_F(ShopCatalogueTest, AnUnwritableCatalogueIsReported)
{
    // A folder where the file should go makes opening it for writing fail, even for a user whom
    // file permissions would not stop.
    ASSERT_TRUE(QDir().mkpath(location.cataloguePath()));
    const OperationResult result = catalogue.prepProductDatabase();
    EXPECT_FALSE(result.succeeded());
    EXPECT_TRUE(result.errorText().contains(QStringLiteral("database.php")));
}

} // namespace
