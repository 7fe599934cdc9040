#pragma once

#include "OperationResult.h"
#include "VCard.h"
#include "VCardReader.h"

#include <QList>
#include <QString>

// The contacts the user imported from contact (.vcf) files: each import is
// checked, then kept as a copy in the application data folder, so the
// contacts stay when the original moves.
class ContactsProvider {
public:
    // The folder in the application data location.
    ContactsProvider();
    explicit ContactsProvider(QString folder, VCardLimits limits = {});

    const QString &folder() const { return folder_; }

    // Reads the file and keeps a copy; a file that does not read is not
    // kept, and the result names the file and the line.
    OperationResult importFile(const QString &path) const;

    // Every card of the kept files, file by file in name order.
    QList<VCard> people() const;
    // Those with at least one postal address, for labels.
    QList<VCard> peopleWithAddresses() const;
    // Those with at least one e-mail address, for mail recipients.
    QList<VCard> peopleWithEmailAddresses() const;

private:
    QString folder_;
    VCardLimits limits_;
};
