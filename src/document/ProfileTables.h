#pragma once

#include "model/records/TableGridView.h"
#include "model/records/myTextView.h"

#include <QList>
#include <QStringList>

// The tables of a profile page, written in a form of their own: a rule
// ".table<n>" per table and ".ttext<n>" per cell in the head, and one body
// line "<div class=ttext<k>>" per cell, in the order of the cell rules.
class ProfileTables {
public:
    // Reads the head's profile tables and cells.
    explicit ProfileTables(const QStringList &scannedHeadLines);

    const QList<TableGridViewPointer> &tables() const { return tables_; }
    const QList<myTextViewPointer> &cells() const { return cells_; }

    // Cell k takes its text from the body line that begins with its marker,
    // the cells in order: a line out of turn is passed over and the cells
    // after it stay empty.
    void readCellBodies(const QStringList &bodyLines) const;

    // Whether the edition's pages are profiles.
    static bool isProfileEdition();

private:
    QList<TableGridViewPointer> tables_;
    QList<myTextViewPointer> cells_;
};
