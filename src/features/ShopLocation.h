#pragma once

#include <QString>

// Where the shop keeps its things: the working database, the product photo
// folders and the catalogue live in the user's data folder, which outlasts
// the run (the run's work folder does not); the initial database comes
// from the resources.
struct ShopLocation {
    static inline const QString kDatabaseName = QStringLiteral("db1.sqlite");
    static inline const QString kBundledDatabase = QStringLiteral("bundledDatabase/db1.sqlite");
    static inline const QString kCatalogueName = QStringLiteral("database.php");

    QString dataFolder;
    QString bundledDatabase;

    // The "shop" folder of the application's data folder and the resources'
    // initial database.
    static ShopLocation standard();

    QString databasePath() const;
    // The folder of a product's photos, named by its identifier.
    QString photoFolder(int productID) const;
    QString cataloguePath() const;
    // Makes the data folder, private to the user; false when it cannot be.
    bool makeDataFolder() const;
};
