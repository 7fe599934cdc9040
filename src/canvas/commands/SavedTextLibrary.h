#pragma once

#include "platform/OperationResult.h"

#include <QDateTime>
#include <QList>
#include <QString>

class UserDefaults;

// The user's library of reusable passages, shared by every page and site:
// an ordered list of records kept as one value of the user's settings.
// Every change writes the whole list back and the settings file at once,
// and answers whether the file could be written; the change holds for every
// reader either way (the settings write it again with their next write).
class SavedTextLibrary {
public:
    struct Record {
        QString title;
        QString textContent;
        bool operator==(const Record &) const = default;
    };

    static constexpr QLatin1String SavedTextArrayKey{"savedTextArray"};
    static constexpr QLatin1String TitleKey{"title"};
    static constexpr QLatin1String TextContentKey{"textContent"};

    explicit SavedTextLibrary(UserDefaults &defaults);

    // A missing or unreadable value is an empty library.
    QList<Record> records() const;
    int count() const { return int(records().size()); }
    OperationResult append(const Record &record);
    // Replaces the record at the index in place; any other index appends.
    OperationResult replace(int index, const Record &record);
    // Nothing for an index outside the library.
    OperationResult remove(int index);

    // A row of the library's table: title and passage, a blank between and
    // after them.
    static QString rowText(const Record &record);
    // The title of a passage added from a text box at the time.
    static QString addedTitle(const QDateTime &time);

private:
    OperationResult write(const QList<Record> &records);

    UserDefaults &defaults_;
};
