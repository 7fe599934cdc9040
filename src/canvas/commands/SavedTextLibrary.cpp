/*
 * Keeps titled passages as a list of maps under one settings key. No list is held in memory: each
 * read rebuilds it from the settings, and a change reads the list, edits that copy and passes it
 * to write(), which stores and flushes it.
 */
#include "SavedTextLibrary.h"

#include "platform/UserDefaults.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

SavedTextLibrary::SavedTextLibrary(UserDefaults &defaults) : defaults_(defaults) {}

QList<SavedTextLibrary::Record> SavedTextLibrary::records() const
{
    QList<Record> records;
    const QVariantList stored = defaults_.objectForKey(SavedTextArrayKey).toList();
    for (const QVariant &value : stored) {
        // An entry that is no map becomes a record with empty strings rather than being skipped,
        // so indexes still match the stored list.
        const QVariantMap record = value.toMap();
        records.append({record.value(TitleKey).toString(), record.value(TextContentKey).toString()});
    }
    return records;
}

OperationResult SavedTextLibrary::append(const Record &record)
{
    QList<Record> all = records();
    all.append(record);
    return write(all);
}

OperationResult SavedTextLibrary::replace(int index, const Record &record)
{
    QList<Record> all = records();
    if (index < 0 || index >= all.size())
        all.append(record);
    else
        all[index] = record;
    return write(all);
}

OperationResult SavedTextLibrary::remove(int index)
{
    QList<Record> all = records();
    // With nothing removed there is nothing to write, so this counts as success without touching
    // the settings.
    if (index < 0 || index >= all.size())
        return OperationResult::success();
    all.removeAt(index);
    return write(all);
}

QString SavedTextLibrary::rowText(const Record &record)
{
    // Both values go in with one arg() call, so a "%2" typed in a title stays as text; chained
    // calls would replace it with the passage.
    return QStringLiteral("%1 %2 ").arg(record.title, record.textContent);
}

// The C locale keeps month and day names in English whatever the user's language.
QString SavedTextLibrary::addedTitle(const QDateTime &time)
{
    // The calendar year: a week-based year misdates the last days of December.
    return QStringLiteral("Added %1").arg(QLocale::c().toString(time, QStringLiteral("MMM dd yyyy,  dddd 'at' h:mm AP")));
}

OperationResult SavedTextLibrary::write(const QList<Record> &records)
{
    QVariantList stored;
    for (const Record &record : records)
        stored.append(QVariantMap{{TitleKey, record.title}, {TextContentKey, record.textContent}});
    defaults_.setObject(SavedTextArrayKey, stored);
    return defaults_.synchronize();
}
