#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One postal address of a card, as its ADR property gives it.
struct VCardAddress {
    QString poBox;
    QString extended;
    QString street;
    QString locality;
    QString region;
    QString postalCode;
    QString country;

    // The parts that are set, on one line, for lists.
    QString singleLine() const;
};

// One person or organisation of a contact file, with the properties
// personalisation uses.
struct VCard {
    QString version;
    QString uid;
    QString formattedName;
    // N: family, given, additional names, honorific prefixes, suffixes.
    QString familyName;
    QString givenName;
    QString honorificPrefix;
    QStringList organization; // ORG: organisation, then its units
    QString title;            // TITLE: the job title
    QStringList emails;
    QStringList phones;
    QList<VCardAddress> addresses;
    // A digest of the card's own lines: identifies a card that has no UID
    // the same way on every read.
    QString fingerprint;

    // UID, else the fingerprint.
    QString identifier() const { return uid.isEmpty() ? fingerprint : uid; }
    // FN, else the given and family names, else the organisation.
    QString displayName() const;
};
