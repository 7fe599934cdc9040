#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

// Page document packages for tests, packed the way the program packs them.
class PagePackage {
public:
    // Writes the files of the unpacked page n (paths relative to its page
    // folder) into a folder of their own below root and packs page n into
    // root/packageName, in the responsive layout when asked; the files are
    // packed with the modification time given, else with the time they were
    // written. Answers the package's path; fails the running test when the
    // page cannot be packed.
    static QString make(const QString &root, const QString &packageName, const QString &pageName,
                        const QMap<QString, QByteArray> &files, bool responsive = false,
                        const std::optional<QDateTime> &written = std::nullopt);
};
