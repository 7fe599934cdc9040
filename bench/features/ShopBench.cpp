/*
 * Measures the shop's work on its product database: exporting the catalogue, importing products
 * from a text file, rendering one product page in PHP and predicting the next product key.
 * BenchShop gives three of the benchmarks a filled database in a temporary folder, while the
 * import starts each run with a shop folder of its own. The PHP page includes the file that the
 * export writes, so the export has to come before it. Setup is kept out of the measured time, and
 * a wrong result ends the benchmark with an error.
 */
#include "../BenchMemory.h"

#include "features/ProductImport.h"
#include "features/SQLController.h"
#include "features/ShopCatalogue.h"

#include "platform/BundleInfo.h"
#include "platform/SqliteHandles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A shop holding range(0) products, written in one transaction.
struct BenchShop {
    explicit BenchShop(int products)
        : location{temp.filePath(QStringLiteral("shop")), BundleInfo::pathForResource(ShopLocation::kBundledDatabase)}
    {
        // This has to come before the database is opened: sqlite3_open would otherwise create an
        // empty file, with no Products table for the insert to be prepared against.
        SQLController(location).bringOverDB();
        sqlite3 *raw = nullptr;
        sqlite3_open(location.databasePath().toUtf8().constData(), &raw);
        const SqliteConnection connection(raw);
        // Without the transaction SQLite would commit after each row, which makes filling 10,000
        // rows far slower.
        sqlite3_exec(connection.get(), "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *rawStatement = nullptr;
        // ?1 appears twice but is one parameter, so a single bind fills both the name and the
        // code: 7 gives "Mug 7" and "M-7". The description holds a line break, quotes and tags,
        // which give the export's escaping something to work on.
        sqlite3_prepare_v2(connection.get(),
                           "INSERT INTO Products (Product_Name, Product_Code, Product_Price, Product_Description, "
                           "Product_Description_Short) VALUES ('Mug ' || ?1, 'M-' || ?1, '9.90', "
                           "'A white mug\nwith a handle, ''glazed'' <b>twice</b>', 'Small mug')",
                           -1, &rawStatement, nullptr);
        // Declared after the connection and so destroyed before it, as SQLite wants statements
        // finalised before their connection closes.
        const SqliteStatement insert(rawStatement);
        for (int i = 0; i < products; ++i) {
            sqlite3_bind_int(insert.get(), 1, i);
            sqlite3_step(insert.get());
            // A statement that has been stepped must be reset before it takes a new value; without
            // this the next bind would be refused.
            sqlite3_reset(insert.get());
        }
        sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    // Has to stay above location, whose initialiser asks it for a path: members are initialised in
    // the order they are declared. The folder is deleted together with the shop.
    QTemporaryDir temp;
    ShopLocation location;
};

// The catalogue export: every product read, escaped and written.
void BM_PrepProductDatabase(benchmark::State &state)
{
    const BenchShop shop(int(state.range(0)));
    const ShopCatalogue catalogue(shop.location);
    for (auto _ : state) {
        if (!catalogue.prepProductDatabase())
            state.SkipWithError("the catalogue was not written");
    }
    countPeakMemory(state);
}
BENCHMARK(BM_PrepProductDatabase)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

// The shop's import of an import file of range(0) products into an empty
// shop: the file read, split and every product added.
void BM_ImportProducts(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("products.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the import file was not written");
        return;
    }
    // The heading line is not a product: the check below expects count additions from a file of
    // count + 1 lines.
    file.write("name|code|short description|description|price\n");
    for (int i = 0; i < count; ++i)
        file.write(QStringLiteral("Mug %1|M-%1|Small mug|A white mug, 'glazed' twice|9.90\n").arg(i).toUtf8());
    // Closing writes out what is still buffered, so that the import finds the whole file.
    file.close();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The number gives every run its own folder, shop0, shop1 and so on, so no run meets the
        // products added by the one before.
        const ShopLocation location{temp.filePath(QStringLiteral("shop%1").arg(run++)),
                                    BundleInfo::pathForResource(ShopLocation::kBundledDatabase)};
        SQLController controller(location);
        state.ResumeTiming();
        if (ProductImport::importFile(path, controller).added != count)
            state.SkipWithError("not every product was imported");
    }
    countPeakMemory(state);
}
BENCHMARK(BM_ImportProducts)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

// One product page of a shop of range(0) products rendered by the PHP
// command line: the page includes the catalogue, which picks the product
// the request names.
void BM_CataloguePageInPhp(benchmark::State &state)
{
    // Looked up before the shop is filled, so that a machine without PHP gives up before doing
    // that work.
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty()) {
        state.SkipWithError("php-cli is not installed");
        return;
    }
    const BenchShop shop(int(state.range(0)));
    if (!ShopCatalogue(shop.location).prepProductDatabase()) {
        state.SkipWithError("the catalogue was not written");
        return;
    }
    const QString page = shop.temp.filePath(QStringLiteral("product.php"));
    QFile pageFile(page);
    if (!pageFile.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the page was not written");
        return;
    }
    // The page gets the product code and the path of the catalogue as arguments and puts the code
    // into $_GET, where a web request would have it. autolink() returns its text unchanged, so a
    // call to it from the catalogue resolves.
    pageFile.write("<?php\nfunction autolink($text) { return $text; }\n$_GET['product_code'] = $argv[1];\n"
                   "include $argv[2];\necho \"<h1>$PRODUCT_NAME</h1><p>$PRODUCT_DESCRIPTION</p>"
                   "<b>$PRODUCT_PRICE</b>\";\n");
    pageFile.close();
    // Codes start at 0, so with 10,000 products this asks for M-9999, the last one inserted.
    const QString wanted = QStringLiteral("M-%1").arg(state.range(0) - 1);
    for (auto _ : state) {
        QProcess run;
        // With -n PHP reads no php.ini, so the settings of the machine do not enter into the time.
        run.start(php, {QStringLiteral("-n"), page, wanted, shop.location.cataloguePath()});
        // A page that is not done within 60 seconds counts as empty output, which the next check
        // turns down.
        const QByteArray shown = run.waitForFinished(60000) ? run.readAll() : QByteArray();
        // The closing tag belongs to the expected text: without it "Mug 99991" would pass for "Mug
        // 9999".
        if (run.exitCode() != 0 || !shown.startsWith("<h1>Mug " + QByteArray::number(state.range(0) - 1) + "</h1>"))
            state.SkipWithError(("the page did not show the product: " + shown.left(300)).constData());
    }
    // The floor: php-cli started the same way on an empty script.
    constexpr int kEmptyRuns = 20;
    QElapsedTimer empty;
    empty.start();
    for (int i = 0; i < kEmptyRuns; ++i) {
        QProcess run;
        run.start(php, {QStringLiteral("-n"), QStringLiteral("-r"), QString()});
        run.waitForFinished(60000);
    }
    // Measured after the timed loop, so it adds nothing to the page's own time. Taking this
    // average from the page time leaves roughly what the page itself costs.
    state.counters["php_start_ms"] = double(empty.elapsed()) / kEmptyRuns;
    countPeakMemory(state);
}
BENCHMARK(BM_CataloguePageInPhp)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

// The key a new product will get, which reads the whole table.
void BM_QueryforNextProductID(benchmark::State &state)
{
    const BenchShop shop(int(state.range(0)));
    SQLController controller(shop.location);
    for (auto _ : state) {
        // The check counts on the inserts having received the keys 1 to range(0), so 100 products
        // must give 101.
        if (controller.queryforNextProductID() != state.range(0) + 1)
            state.SkipWithError("wrong prediction");
    }
}
BENCHMARK(BM_QueryforNextProductID)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

} // namespace
