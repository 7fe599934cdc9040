#include "features/SQLController.h"
#include "features/ShopCatalogue.h"

#include "platform/BundleInfo.h"
#include "platform/SqliteHandles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A shop holding range(0) products, written in one transaction.
struct BenchShop {
    explicit BenchShop(int products)
        : location{temp.filePath(QStringLiteral("shop")), BundleInfo::pathForResource(ShopLocation::kBundledDatabase)}
    {
        SQLController(location).bringOverDB();
        sqlite3 *raw = nullptr;
        sqlite3_open(location.databasePath().toUtf8().constData(), &raw);
        const SqliteConnection connection(raw);
        sqlite3_exec(connection.get(), "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *rawStatement = nullptr;
        sqlite3_prepare_v2(connection.get(),
                           "INSERT INTO Products (Product_Name, Product_Code, Product_Price, Product_Description, "
                           "Product_Description_Short) VALUES ('Mug ' || ?1, 'M-' || ?1, '9.90', "
                           "'A white mug\nwith a handle, ''glazed'' <b>twice</b>', 'Small mug')",
                           -1, &rawStatement, nullptr);
        const SqliteStatement insert(rawStatement);
        for (int i = 0; i < products; ++i) {
            sqlite3_bind_int(insert.get(), 1, i);
            sqlite3_step(insert.get());
            sqlite3_reset(insert.get());
        }
        sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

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
}
BENCHMARK(BM_PrepProductDatabase)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

// The key a new product will get, which reads the whole table.
void BM_QueryforNextProductID(benchmark::State &state)
{
    const BenchShop shop(int(state.range(0)));
    SQLController controller(shop.location);
    for (auto _ : state) {
        if (controller.queryforNextProductID() != state.range(0) + 1)
            state.SkipWithError("wrong prediction");
    }
}
BENCHMARK(BM_QueryforNextProductID)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("products")->Unit(benchmark::kMillisecond);

} // namespace
