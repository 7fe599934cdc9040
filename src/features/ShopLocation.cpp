/*
 * Derives the shop's paths from one data folder and creates that folder; for product 12, the photo
 * folder is "12" inside it.
 */
#include "ShopLocation.h"

#include "platform/BundleInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

ShopLocation ShopLocation::standard()
{
    return {QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("shop")),
            BundleInfo::pathForResource(kBundledDatabase)};
}

QString ShopLocation::databasePath() const { return QDir(dataFolder).filePath(kDatabaseName); }

QString ShopLocation::photoFolder(int productID) const { return QDir(dataFolder).filePath(QString::number(productID)); }

QString ShopLocation::cataloguePath() const { return QDir(dataFolder).filePath(kCatalogueName); }

bool ShopLocation::makeDataFolder() const
{
    if (!QDir().mkpath(dataFolder))
        return false;
    // mkpath also succeeds for a folder that exists, so the owner-only permissions are set again
    // on every successful call.
    return QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
