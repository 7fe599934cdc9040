#pragma once

#include <QString>

// The organisation and application names under which the user defaults,
// the data and the caches live. Earlier versions set the application name
// alone, so their defaults sit under Qt's "Unknown Organization" and their
// data straight under the data folder; those are moved under the names the
// first time, unless something is there already.
class ApplicationNames {
public:
    ApplicationNames() = delete;

    static inline const QString Organization = QStringLiteral("Quib");
    static inline const QString Application = QStringLiteral("quib");

    // Sets both names and carries the earlier defaults and data over.
    static void apply();
};
