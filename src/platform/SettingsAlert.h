#pragma once

#include "platform/OperationResult.h"

#include <QString>

// The end of a command that changed the user's settings: they are written
// at once, and a file that cannot be written is reported where the user
// acted, in an alert that says why and that the earlier settings file was
// kept. The change holds while the application runs and is written with the
// next one.
class SettingsAlert {
public:
    SettingsAlert() = delete;

    static constexpr const char *NotSavedMessage = QT_TRANSLATE_NOOP("SettingsAlert", "Your Settings Could Not Be Saved");

    // True when the user's settings were written; else the alert, titled
    // message (NotSavedMessage when empty).
    static bool saveNow(const QString &message = QString());
    // The same for a write already made (UserDefaults::synchronize()).
    static bool report(const OperationResult &written, const QString &message = QString());
};
