/*
 * Keeps the default recipient texts, the default subject and the saved mailing lists in the user
 * defaults. The class holds no state: each read goes to the defaults, and storing the lists
 * replaces the whole array. Saving a new list goes through the same functions as the windows use,
 * then posts a notification so that open views can read the lists again.
 */
#include "MailingLists.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QLocale>
#include <QVariantList>

namespace {

QString key(const char *name) { return QLatin1String(name); }

} // namespace

QVariantMap MailingList::record() const
{
    return {{key(MailingListKeys::toMailingList), to},
            {key(MailingListKeys::ccMailingList), cc},
            {key(MailingListKeys::bccMailingList), bcc},
            {key(MailingListKeys::mailingListTitle), title}};
}

// The values are listed in the member order of MailingList, which this positional initialisation
// relies on.
MailingList MailingList::fromRecord(const QVariantMap &record)
{
    return {record.value(key(MailingListKeys::toMailingList)).toString(),
            record.value(key(MailingListKeys::ccMailingList)).toString(),
            record.value(key(MailingListKeys::bccMailingList)).toString(),
            record.value(key(MailingListKeys::mailingListTitle)).toString()};
}

QString MailingLists::createMailingListName(const QDateTime &moment)
{
    // The fixed locale makes the name independent of the user's language: 5 March 2024, 14:07
    // becomes "Mar 05 2024 02:07 PM". There are no seconds, so two lists saved within the same
    // minute share a name.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(moment, QStringLiteral("MMM dd yyyy hh:mm AP"));
}

QList<MailingList> MailingLists::savedLists()
{
    QList<MailingList> lists;
    // An absent value turns into an empty list here, so the first run needs no special case.
    const QVariantList stored =
        UserDefaults::standard().objectForKey(key(MailingListKeys::savedMailingListArrayMail)).toList();
    for (const QVariant &record : stored)
        lists.append(MailingList::fromRecord(record.toMap()));
    return lists;
}

void MailingLists::storeSavedLists(const QList<MailingList> &lists)
{
    QVariantList records;
    for (const MailingList &list : lists)
        records.append(list.record());
    UserDefaults::standard().setObject(key(MailingListKeys::savedMailingListArrayMail), records);
}

// Any title in the texts passed in is replaced in the copy; the returned list carries the new
// name.
MailingList MailingLists::saveMailingList(const MailingList &texts, const QObject *sender, const QDateTime &moment)
{
    MailingList saved = texts;
    saved.title = createMailingListName(moment);
    QList<MailingList> lists = savedLists();
    lists.append(saved);
    storeSavedLists(lists);
    saveAsDefault(texts);
    // Comes last because observers read the stored lists again, and must find the new one there.
    NotificationCenter::defaultCenter().post(key(MailingListKeys::mailingListUpdatedMail), sender);
    return saved;
}

// Writes the three texts even when they are empty, so old recipients do not linger; the title is
// ignored.
void MailingLists::saveAsDefault(const MailingList &texts)
{
    saveDefaultText(MailingListKeys::toFieldArrayStringMail, texts.to);
    saveDefaultText(MailingListKeys::ccFieldArrayStringMail, texts.cc);
    saveDefaultText(MailingListKeys::bccFieldArrayStringMail, texts.bcc);
}

void MailingLists::saveAsDefaultSettings(const QString &subject, const MailingList &texts)
{
    saveDefaultText(MailingListKeys::mailSubject, subject);
    saveAsDefault(texts);
}

std::optional<QString> MailingLists::defaultText(const char *name)
{
    const QVariant stored = UserDefaults::standard().objectForKey(key(name));
    // Tells a key that was never stored from one stored as empty text, which is returned as an
    // empty string.
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

void MailingLists::saveDefaultText(const char *name, const QString &text)
{
    UserDefaults::standard().setObject(key(name), text);
}

// With the addresses "a" and "b", an empty text gives "a,b,", while "x" and "x," both give
// "x,a,b,". Duplicates are kept, and without addresses "x" becomes "x,".
QString MailingLists::joinAddresses(const QString &stored, const QStringList &addresses)
{
    QString added;
    for (const QString &address : addresses)
        added += address + QLatin1Char(',');
    if (stored.isEmpty())
        return added;
    return stored.endsWith(QLatin1Char(',')) ? stored + added : stored + QLatin1Char(',') + added;
}
