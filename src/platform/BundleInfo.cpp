#include "BundleInfo.h"

#include "PropertyList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

BundleInfo BundleInfo::load() { return loadFrom(pathForResource(QStringLiteral("Info.plist"))); }

BundleInfo BundleInfo::loadFrom(const QString &plistPath)
{
    BundleInfo info;
    const QVariantMap dict = PropertyList::fromFile(plistPath).value_or(QVariant()).toMap();
    info.displayName = dict.value(QStringLiteral("CFBundleDisplayName")).toString();
    info.identifier = dict.value(QStringLiteral("CFBundleIdentifier")).toString();
    info.version = dict.value(QStringLiteral("CFBundleVersion")).toString();
    return info;
}

QString BundleInfo::resourcePath()
{
    const QString fromEnvironment = qEnvironmentVariable("QUIB_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return QStringLiteral(QUIB_SOURCE_RESOURCES);
}

QString BundleInfo::pathForResource(const QString &name) { return QDir(resourcePath()).filePath(name); }
