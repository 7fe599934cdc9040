#pragma once

#include <QString>

// The domain of the element model's errors.
inline constexpr QLatin1String kZavidiErrorDomain{"ZavidiErrorDomain"};

// An error of the element model: its domain, code and the texts shown to the
// user, taken from the translations of the context "SKTError" (keys
// "description<code>" and "failureReason<code>") with general English texts
// for codes without them.
struct ZavidiError {
    // Pasteboard data that is no property list holding an array.
    static constexpr int PasteboardDataNotArrayCode = 2;
    // A picture of elements whose combined drawing bounds are empty.
    static constexpr int EmptyDrawingBoundsCode = 3;

    static ZavidiError makeZavidiError(int code);

    QString domain;
    int code = 0;
    QString localizedDescription;
    QString localizedFailureReason;
};
