#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>

// Archives written by libzip exactly as asked, names and entry types
// unchecked: how tests make hostile packages.
class RawArchive {
public:
    struct Entry {
        QByteArray name;
        QByteArray data;
        mode_t unixMode = S_IFREG | 0644;
    };

    // Fails the running test when libzip refuses.
    static void write(const QString &path, const QList<Entry> &entries);
};
