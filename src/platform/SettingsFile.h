#pragma once

#include "platform/OperationResult.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The user's settings file, in QSettings' INI form (what every earlier run
// wrote and reads), read whole and written whole. QSettings writes through
// QSaveFile, whose commit() in Qt 6.4 answers true when its last flush fails
// and puts the cut file in place: here it only sets the settings down in a
// scratch folder, the scratch copy is read back and compared with what was
// set, and only a copy that reads back whole replaces the file, through
// AtomicFile. QSettings keeps the files it parsed in a cache of its own, so
// every parse is of a file of a name it has never seen.
class SettingsFile {
public:
    SettingsFile() = delete;

    // The values the file holds; none when it exists and cannot be read
    // (writing over it then would lose what it holds), with why in
    // errorText. A missing file holds no values.
    static std::optional<QVariantMap> read(const QString &path, QString *errorText = nullptr);
    // Replaces the file by one holding exactly the values, making its folder
    // when missing; a failure keeps the earlier file byte for byte and says
    // why.
    static OperationResult write(const QString &path, const QVariantMap &values);

    // Whether a value read back from the INI form is the one written: the
    // form gives numbers and truth values back as text, a list of one as
    // its element and an empty list as no value.
    static bool readsBackAs(const QVariant &read, const QVariant &written);
};
