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
    return bundledResourcePath();
}

QString BundleInfo::bundledResourcePath()
{
    // The first "resources" folder with an Info.plist on the way up from the
    // executable: installed beside it or under share/quib (bin/quib of an
    // installation), or the build folder's link to the source tree's,
    // wherever the build folder lies. Found at run time so that no build
    // carries the path of its checkout.
    static const QString found = [] {
        QDir folder(executableFolder());
        do {
            for (const QString &candidate : {folder.filePath(QStringLiteral("resources")),
                                            folder.filePath(QStringLiteral("share/quib/resources"))})
                if (QFileInfo::exists(QDir(candidate).filePath(QStringLiteral("Info.plist"))))
                    return candidate;
        } while (folder.cdUp());
        return QDir(executableFolder()).filePath(QStringLiteral("resources"));
    }();
    return found;
}

QString BundleInfo::executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString BundleInfo::pathForResource(const QString &name) { return QDir(resourcePath()).filePath(name); }
