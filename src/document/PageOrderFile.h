#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The page-order file "order.index" of a site folder: one line per page in
// display order, the page document's name, a comma and its position from
// 0, each ended by a line feed. It is written in ASCII when the text allows,
// else UTF-16 behind a byte-order mark, and replaced atomically.
class PageOrderFile {
public:
    struct Entry {
        QString documentName;
        int pageNumber = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    PageOrderFile() = delete;

    static bool write(const QString &siteFolderPath, const QStringList &documentNames);
    // The page of the old name keeps its place under the new one; a site
    // without the file or without the name is left alone.
    static bool renameEntry(const QString &siteFolderPath, const QString &oldName, const QString &newName);

    // The entries of the file in its order; none when there is no file, no
    // entries when it cannot be read. A line is split at its last comma, so
    // names holding commas survive; lines without a comma are skipped, and
    // a number that is not one reads as 0.
    static std::optional<QList<Entry>> read(const QString &siteFolderPath);

private:
    static QString path(const QString &siteFolderPath);
    static QString text(const QStringList &documentNames);
    static QList<Entry> entries(const QString &text);
    // The file's bytes as UTF-8, else as UTF-16; none when they are neither.
    static std::optional<QString> decode(const QByteArray &bytes);
};
