#pragma once

#include "VCard.h"

#include <QList>
#include <QMap>
#include <QString>

// A merge record: the values of one selected address of one contact, keyed
// by the personalisation tags ("[FIRST_NAME]" …) and "Address_Number".
using MergeRecord = QMap<QString, QString>;

// The records of the last save of the contact sheet; a generation reads
// them and leaves them, so the same records can be generated again.
inline QList<MergeRecord> gSelectedContacts;

class MergeRecords {
public:
    // The contact's values without an address: unique id, names, company,
    // title, job title, first e-mail and phone, empty where the card has none.
    static MergeRecord baseRecord(const VCard &card);
    // One record per selected address (indexes into card.addresses), in
    // the given order, numbered from 0; the base record alone when none is
    // selected. An address part the card leaves empty is absent.
    static QList<MergeRecord> records(const VCard &card, const QList<int> &selectedAddresses);
};
