#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The user-defaults keys of the recipients and their saved lists.
namespace MailingListKeys {
inline constexpr char toFieldArrayStringMail[] = "toFieldArrayStringMail";
inline constexpr char ccFieldArrayStringMail[] = "ccFieldArrayStringMail";
inline constexpr char bccFieldArrayStringMail[] = "bccFieldArrayStringMail";
inline constexpr char mailSubject[] = "mailSubject";
inline constexpr char savedMailingListArrayMail[] = "savedMailingListArrayMail";
inline constexpr char toMailingList[] = "toMailingList";
inline constexpr char ccMailingList[] = "ccMailingList";
inline constexpr char bccMailingList[] = "bccMailingList";
inline constexpr char mailingListTitle[] = "mailingListTitle";

// Posted by whoever is about to change the stored recipients: the open
// recipient sheets first store what they show.
inline constexpr char grabCurrentListAsShown[] = "grabCurrentListAsShown";
// Posted when a mailing list was saved.
inline constexpr char mailingListUpdatedMail[] = "mailingListUpdatedMail";
} // namespace MailingListKeys

// The To, CC and BCC texts as typed (comma-separated addresses), with the
// name of a saved list.
struct MailingList {
    QString to;
    QString cc;
    QString bcc;
    QString title;

    QVariantMap record() const;
    // Missing keys read as empty texts.
    static MailingList fromRecord(const QVariantMap &record);
    bool operator==(const MailingList &) const = default;
};

// The default recipients and the saved mailing lists, as the user defaults
// keep them; read and written on the main thread.
class MailingLists {
public:
    MailingLists() = delete;

    // The name of a list saved at that moment: "MMM dd yyyy hh:mm a" in US
    // English, the calendar year.
    static QString createMailingListName(const QDateTime &moment = QDateTime::currentDateTime());

    // In the order of saving; none stored reads as none.
    static QList<MailingList> savedLists();
    static void storeSavedLists(const QList<MailingList> &lists);
    // Appends the texts as a new list named after the moment and makes them
    // the default recipients; posts "mailingListUpdatedMail".
    static MailingList saveMailingList(const MailingList &texts, const QObject *sender,
                                       const QDateTime &moment = QDateTime::currentDateTime());

    // The three texts as the default recipients.
    static void saveAsDefault(const MailingList &texts);
    // With the subject as the default subject.
    static void saveAsDefaultSettings(const QString &subject, const MailingList &texts);
    // The stored default text of the key; none when nothing is stored.
    static std::optional<QString> defaultText(const char *key);
    static void saveDefaultText(const char *key, const QString &text);

    // The stored text with the added addresses, each followed by a comma:
    // directly after a text that ends in a comma, after one added comma
    // otherwise.
    static QString joinAddresses(const QString &stored, const QStringList &addresses);
};
