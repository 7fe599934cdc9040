#pragma once

#include "VCard.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Where reading a contact file stopped: the line (from 1; 0 for the file
// as a whole) and what was wrong there.
struct VCardError {
    int line = 0;
    QString message;

    QString text() const;
};

struct VCardReadResult {
    QList<VCard> cards;
    std::optional<VCardError> error; // set when the file was refused
};

// Bounds that keep a hostile contact file from running away with memory.
struct VCardLimits {
    qsizetype maxFileSize = 16 * 1024 * 1024;
    qsizetype maxLineLength = 1024 * 1024; // after unfolding
    int maxCards = 20000;
};

// Reads contact files of versions 2.1, 3.0 and 4.0, one or many cards per
// file: folded lines, groups, parameters, backslash escapes, 2.1
// quoted-printable values in their CHARSET, UTF-8 otherwise. Strict: the
// first malformed line refuses the whole file, so an import is all or
// nothing.
class VCardReader {
public:
    explicit VCardReader(VCardLimits limits = {}) : limits_(limits) {}

    VCardReadResult read(const QByteArray &bytes) const;
    // Reads the device a block at a time, handing each card on as it ends:
    // memory stays within a line and a card, and a malformed line stops
    // the read there. The cards handed on before a refusal are to be
    // dropped by the caller.
    std::optional<VCardError> read(QIODevice &device, const std::function<void(VCard &&)> &take) const;

private:
    VCardLimits limits_;
};
