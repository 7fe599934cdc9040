#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Class operations shared by every subsystem: colours, images, strings,
// files and the progress window. The class holds no state of its own; its
// definitions are split by topic over the DataCentre*.cpp files.
class DataCentre {
public:
    DataCentre() = delete;

    // --- Colours -----------------------------------------------------------
    // Six upper-case hex digits (red, green, blue; no "#", no alpha) for a
    // colour; none for a colour that has no RGB form. The clear colour token
    // "CLEAR0" is not known here: callers test for it first.
    static std::optional<QString> asHexString(const QColor &color);
    // The opaque colour of a six-digit hex text; white space around it and a
    // "0x" prefix are accepted; anything else gives opaque black.
    static QColor colorWithHexString(const QString &text);
};
