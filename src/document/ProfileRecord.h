#pragma once

#include "platform/OperationResult.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A profile page's data as its page file keeps it: one named block per key
// after the page's design form. The animal profiles of the vet editions use
// every key; the person profiles (patients, students) keep no animal data.
class ProfileRecord {
public:
    enum class Kind { Animal, Person };
    using Values = QMap<QString, QString>;

    static inline const QString OwnerFirstName = QStringLiteral("Owner First Name");
    static inline const QString OwnerLastName = QStringLiteral("Owner Last Name");
    static inline const QString OwnerHomePhone = QStringLiteral("Owner Home Phone Number");
    static inline const QString OwnerCellPhone = QStringLiteral("Owner Cell Phone Number");
    static inline const QString OwnerEmail = QStringLiteral("Owner Email");
    static inline const QString OwnerAddress = QStringLiteral("Owner Address");
    static inline const QString PetName = QStringLiteral("Pet Name");
    static inline const QString PetBreed = QStringLiteral("Pet Breed");
    static inline const QString PetColor = QStringLiteral("Pet Color");
    static inline const QString PetChartNumber = QStringLiteral("Pet Chart Number");
    static inline const QString PetMicrochipNumber = QStringLiteral("Pet Microchip Number");
    static inline const QString Notes = QStringLiteral("Notes");
    static inline const QString PetSex = QStringLiteral("Pet Sex");
    static inline const QString PetNeuterStatus = QStringLiteral("Pet Neuter Status");
    static inline const QString BirthDateStatus = QStringLiteral("Birth Date Status");
    static inline const QString PetBirthDate = QStringLiteral("Pet Birth Date");

    static inline const QString BlankTemplateCategory = QStringLiteral("blank");
    static inline const QString BlankTemplateBaseName = QStringLiteral("Blank");

    ProfileRecord() = delete;

    // The keys of the kind, in the order a new profile page writes them.
    static const QStringList &keys(Kind kind);
    // Each key's block after a blank line, in the order given; a missing
    // value is written empty.
    static QString blocks(const Values &values, const QStringList &keys);
    // A new profile page's title: owner's names, animal's name and breed,
    // or a person's names, joined by single blanks (empty values too).
    static QString title(Kind kind, const Values &values);

    // Birth dates are kept as "MMM dd yyyy" with English month names,
    // whatever the machine's language, so every machine reads them back.
    static QString dateText(const QDate &date);
    // An invalid date when the text is no such date.
    static QDate dateFromText(const QString &text);
    // The stored segment or check box state; 0 for an empty value or one
    // that is no number.
    static int storedInteger(const QString &text);

    // The first key, in the kind's order, whose value holds a block marker
    // of any key, or the end of a page's body (the blocks are read from
    // after the last one): such a value would not read back as typed.
    static std::optional<QString> unreadableField(Kind kind, const Values &values);

    // Makes the new profile page at the target from the blank template:
    // the template unpacked, the blocks appended, the page marked as using
    // the base template and titled, then packed.
    static OperationResult buildPage(const QString &templatePath, const QString &targetPath, const QString &blocks,
                                     const QString &title);
};
