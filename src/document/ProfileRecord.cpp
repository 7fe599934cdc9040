/*
 * Turns a profile's values into the blocks, title and dates of a page, and builds a new page from
 * a template. The key lists set the order of the blocks and of the search for an unreadable value.
 * Neither blocks nor buildPage checks the values, so unreadableField has to be asked before them.
 */
#include "ProfileRecord.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

constexpr char kContext[] = "ProfileRecord";
constexpr char kNotPrepared[] = QT_TRANSLATE_NOOP("ProfileRecord", "The new profile “%1” could not be prepared.");
constexpr char kDateFormat[] = "MMM dd yyyy";
// The page file a profile page document holds.
constexpr char kPageFileKind[] = "html";
constexpr int kBaseTemplateOn = 1;

QLocale storedDateLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

} // namespace

const QStringList &ProfileRecord::keys(Kind kind)
{
    static const QStringList animal{OwnerFirstName, OwnerLastName,  OwnerHomePhone,  OwnerCellPhone,
                                    OwnerEmail,     OwnerAddress,   PetName,         PetBreed,
                                    PetColor,       PetChartNumber, PetMicrochipNumber, Notes,
                                    PetSex,         PetNeuterStatus, BirthDateStatus, PetBirthDate};
    static const QStringList person{OwnerFirstName, OwnerLastName, OwnerHomePhone,  OwnerCellPhone,
                                    OwnerEmail,     OwnerAddress,  PetChartNumber,  Notes,
                                    PetSex,         BirthDateStatus, PetBirthDate};
    return kind == Kind::Animal ? animal : person;
}

QString ProfileRecord::blocks(const Values &values, const QStringList &keys)
{
    QString text;
    for (const QString &key : keys)
        text += QStringLiteral("\n\n") + DataCentre::generateFullString(values.value(key), key);
    return text;
}

QString ProfileRecord::title(Kind kind, const Values &values)
{
    // One arg call with all the values fills the places in a single pass, so a name holding "%1"
    // stays as typed; chained calls would replace it. Without pet name and breed, "Ann" and "Lee"
    // give "Ann Lee" and two trailing blanks.
    if (kind == Kind::Animal)
        return QStringLiteral("%1 %2 %3 %4")
            .arg(values.value(OwnerFirstName), values.value(OwnerLastName), values.value(PetName),
                 values.value(PetBreed));
    return QStringLiteral("%1 %2").arg(values.value(OwnerFirstName), values.value(OwnerLastName));
}

QString ProfileRecord::dateText(const QDate &date)
{
    // The day has two digits: 5 March 2021 becomes "Mar 05 2021".
    return storedDateLocale().toString(date, QLatin1String(kDateFormat));
}

QDate ProfileRecord::dateFromText(const QString &text)
{
    return storedDateLocale().toDate(text.trimmed(), QLatin1String(kDateFormat));
}

int ProfileRecord::storedInteger(const QString &text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber ? value : 0;
}

std::optional<QString> ProfileRecord::unreadableField(Kind kind, const Values &values)
{
    // The animal list holds every person key too, so a person's value is also checked against
    // markers of keys that its own page does not write.
    const QStringList &all = keys(Kind::Animal);
    for (const QString &key : keys(kind)) {
        const QString value = values.value(key);
        if (value.contains(PageMarkers::BodyEnd))
            return key;
        // A start or an end marker alone is enough to refuse the value.
        for (const QString &marked : all)
            if (value.contains(DataCentre::generateStartString(marked))
                || value.contains(DataCentre::generateEndString(marked)))
                return key;
    }
    return std::nullopt;
}

OperationResult ProfileRecord::buildPage(const QString &templatePath, const QString &targetPath,
                                         const QString &blocks, const QString &title)
{
    QString error;
    const QString pageFile = DataCentre::prepTempDocPath(templatePath, QLatin1String(kPageFileKind), &error);
    if (pageFile.isEmpty())
        return OperationResult::failure(error);
    // Each step runs only if the one before succeeded, and all of them work on the unpacked page
    // file. The target path is handed on for writing only by zipDoc, so a step that fails here
    // leaves the target as it was.
    const bool written = QFileInfo(pageFile).isFile() && DataCentre::appendStringToFile(pageFile, blocks)
                      && DataCentre::applyBaseTemplate(pageFile, kBaseTemplateOn)
                      && DataCentre::applyPageTitle(pageFile, title);
    if (!written)
        return OperationResult::failure(
            QCoreApplication::translate(kContext, kNotPrepared).arg(QFileInfo(targetPath).fileName()));
    return DataCentre::zipDoc(targetPath, pageFile);
}
