/*
 * Builds the one-line texts that stand for a card and its addresses, leaving out blank parts.
 */
#include "VCard.h"

QString VCardAddress::singleLine() const
{
    QStringList parts;
    for (const QString &part : {poBox, extended, street, locality, region, postalCode, country}) {
        // simplified() also turns line breaks inside a part into spaces, which keeps the result on
        // one line.
        const QString line = part.simplified();
        if (!line.isEmpty())
            parts << line;
    }
    return parts.join(QStringLiteral(", "));
}

QString VCard::displayName() const
{
    if (!formattedName.trimmed().isEmpty())
        return formattedName.trimmed();
    const QString name = QStringList{givenName, familyName}.join(u' ').trimmed();
    if (!name.isEmpty())
        return name;
    return organization.value(0).trimmed();
}
