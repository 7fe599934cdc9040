/*
 * Carries a person's data from an old comment block at the top of a page over to keyed field
 * blocks. oldVrelprofileFlag recognises the block, grabOldVrelprofileData reads it into a Person,
 * and the new blocks and the page title are built from that. removeOldVrelprofileStringFromFile
 * deletes the block from the file, so the data must have been read before it runs.
 */
#include "DataCentre.h"

#include "Clock.h"
#include "PageTextCodec.h"

#include "platform/TextForms.h"

#include <QLocale>

namespace {

constexpr char kBlockStart[] = "<!--";
constexpr char kBlockEnd[] = "-->";
constexpr char kNullValue[] = "(null)";
constexpr char kNoteDateFormat[] = "MMM dd yyyy";
constexpr char kNoteFormat[] =
    "Additional data from profile (transferred on %1), please review and update:\nAge: %2\nBirth Date: %3";

constexpr char kOwnerFirstName[] = "Owner First Name";
constexpr char kOwnerLastName[] = "Owner Last Name";
constexpr char kOwnerEmail[] = "Owner Email";
constexpr char kOwnerHomePhone[] = "Owner Home Phone Number";
constexpr char kPetChartNumber[] = "Pet Chart Number";
constexpr char kPetSex[] = "Pet Sex";
constexpr char kBirthDateStatus[] = "Birth Date Status";
constexpr char kNotes[] = "Notes";
constexpr char kBirthDateKnown[] = "1";

// The value lines of the block, in order, after its "<!--" line.
enum ValueLine { FirstName, LastName, ChartNumber, Age, GenderFlag, BirthDate, PhoneNumber, Email };

} // namespace

// True only if the first non-blank line is "<!--" and nothing else; a comment with text on its
// opening line does not qualify.
bool DataCentre::oldVrelprofileFlag(const QString &pageText)
{
    qsizetype start = 0;
    while (start < pageText.size() && pageText.at(start).isSpace())
        ++start;
    const qsizetype end = pageText.indexOf(QLatin1Char('\n'), start);
    // A length of -1 takes everything up to the end, for a text with no line break after the
    // start.
    return QStringView(pageText).mid(start, end < 0 ? -1 : end - start).trimmed() == QLatin1String(kBlockStart);
}

// Values are known by position alone, counted after blank lines are dropped. An unset value
// therefore has to stand as "(null)", or the later ones would move up. "<!--", "Ann", "(null)",
// "17" gives first name Ann, no last name and chart number 17.
Person DataCentre::grabOldVrelprofileData(const QString &pageText)
{
    const qsizetype end = pageText.indexOf(QLatin1String(kBlockEnd));
    QStringList values;
    for (const QString &line : pageText.left(end < 0 ? pageText.size() : end).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            values.append(line.trimmed());
    }
    // Line 0 is the block's "<!--" line.
    values = values.mid(1);
    const auto value = [&values](ValueLine line) {
        // value() answers an empty string past the end of the list, so a block that stops early
        // leaves the remaining fields empty.
        const QString read = values.value(line);
        return read == QLatin1String(kNullValue) ? QString() : read;
    };
    Person person;
    person.firstName = value(FirstName);
    person.lastName = value(LastName);
    person.chartNumber = value(ChartNumber);
    person.age = value(Age);
    person.genderFlag = TextForms::intValue(value(GenderFlag));
    person.birthDate = value(BirthDate);
    person.phoneNumber = value(PhoneNumber);
    person.email = value(Email);
    return person;
}

QString DataCentre::convertVrelprofileDataToNew(const Person &person)
{
    // The fixed locale keeps the month name English whatever the user's system language.
    const QString today =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(Clock::current().now(), QLatin1String(kNoteDateFormat));
    // Age and birth date have no field of their own here and go into the notes. arg() with several
    // strings fills them in one pass, so a "%2" inside a value is not replaced in turn.
    const QList<std::pair<const char *, QString>> fields{
        {kOwnerFirstName, person.firstName},
        {kOwnerLastName, person.lastName},
        {kOwnerEmail, person.email},
        {kOwnerHomePhone, person.phoneNumber},
        {kPetChartNumber, person.chartNumber},
        {kPetSex, TextForms::formatInt(person.genderFlag)},
        {kBirthDateStatus, QLatin1String(kBirthDateKnown)},
        {kNotes, QString::fromLatin1(kNoteFormat).arg(today, person.age, person.birthDate)},
    };
    QString blocks;
    // Each block is preceded by a blank line, the first one included, so the result begins with
    // two line breaks.
    for (const auto &[key, value] : fields)
        blocks = QStringLiteral("%1\n\n%2").arg(blocks, generateFullString(value, QLatin1String(key)));
    return blocks;
}

QString DataCentre::grabPageTitleFromVrelprofile(const Person &person)
{
    const QString name = QStringLiteral("%1 %2").arg(person.firstName, person.lastName);
    return person.chartNumber.isEmpty() ? name : QStringLiteral("%1 %2").arg(name, person.chartNumber);
}

// Drops everything up to and including the first "-->", whatever precedes the block as well. A
// file without that mark is left unwritten and gives false.
bool DataCentre::removeOldVrelprofileStringFromFile(const QString &pageFilePath)
{
    const std::optional<QString> pageText = PageTextCodec::readFile(pageFilePath);
    if (!pageText)
        return false;
    const qsizetype end = pageText->indexOf(QLatin1String(kBlockEnd));
    if (end < 0)
        return false;
    // sizeof counts the terminating zero, hence the minus one: "-->" is 3 characters, so an end
    // found at 40 keeps the text from 43 on.
    return PageTextCodec::writeFile(pageFilePath, pageText->mid(end + qsizetype(sizeof(kBlockEnd)) - 1)).succeeded();
}
