/*
 * Turns one contact card and the indexes of its selected addresses into merge records. The values
 * that do not depend on an address are built once and copied for each record, which then gains the
 * parts of its own address.
 */
#include "MergeRecords.h"

MergeRecord MergeRecords::baseRecord(const VCard &card)
{
    // value(0) yields an empty string when its list is empty, so each of these tags is present in
    // the record.
    return {
        {QStringLiteral("[UNIQUE_CONTACT_ID]"), card.identifier()},
        {QStringLiteral("[FIRST_NAME]"), card.givenName},
        {QStringLiteral("[LAST_NAME]"), card.familyName},
        {QStringLiteral("[COMPANY_NAME]"), card.organization.value(0)},
        {QStringLiteral("[TITLE]"), card.honorificPrefix},
        {QStringLiteral("[JOB_TITLE]"), card.title},
        {QStringLiteral("[EMAIL]"), card.emails.value(0)},
        {QStringLiteral("[PHONE]"), card.phones.value(0)},
    };
}

QList<MergeRecord> MergeRecords::records(const VCard &card, const QList<int> &selectedAddresses)
{
    const MergeRecord base = baseRecord(card);
    QList<MergeRecord> list;
    for (int index : selectedAddresses) {
        if (index < 0 || index >= card.addresses.size())
            continue;
        const VCardAddress &address = card.addresses.at(index);
        MergeRecord record = base;
        const std::pair<const char *, QString> parts[] = {{"[STREET]", address.street},
                                                          {"[STATE]", address.region},
                                                          {"[CITY]", address.locality},
                                                          {"[ZIPCODE]", address.postalCode},
                                                          {"[COUNTRY]", address.country}};
        for (const auto &[tag, value] : parts)
            if (!value.isEmpty())
                record.insert(QString::fromLatin1(tag), value);
        // Counts the records made so far, not the address index: with two addresses and the
        // selection 5, 1, index 5 is skipped and address 1 gets number 0.
        record.insert(QStringLiteral("Address_Number"), QString::number(list.size()));
        list << record;
    }
    if (list.isEmpty())
        list << base;
    return list;
}
