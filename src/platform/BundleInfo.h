#pragma once

#include <QString>

// The application's identity as its Info.plist states it, and where its
// resources lie. The display name selects the edition; `--edition NAME`
// (see main) replaces it before anything reads it.
class BundleInfo {
public:
    QString displayName;
    QString identifier;
    QString version;

    // Reads "CFBundleDisplayName", "CFBundleIdentifier" and "CFBundleVersion"
    // from resourcePath()/Info.plist; missing values stay empty.
    static BundleInfo load();
    static BundleInfo loadFrom(const QString &plistPath);

    // The folder of the application's resources: $QUIB_RESOURCES when set,
    // else bundledResourcePath().
    static QString resourcePath();
    // The resources found from the executable's folder upwards, whatever
    // $QUIB_RESOURCES says.
    static QString bundledResourcePath();
    static QString executableFolder();
    static QString pathForResource(const QString &name);
};
