#pragma once

#include "platform/OperationResult.h"

#include <QString>

class SecretStore;
struct FormSettings;

// The SMTP password of a form page's mailer. The generated page never holds
// it: its password line carries a placeholder, and only the copy of the
// page that leaves the machine (exported or prepared for upload) gets the
// password from the secret store, filed under the form's server and user
// name, so a renamed or copied page keeps it.
class FormMailPassword {
public:
    FormMailPassword() = delete;

    // The password line as the generator writes it.
    static const QString placeholderLine;

    // The page text with the stored password in place of the placeholder;
    // unchanged when the settings name no SMTP mailer or the store holds no
    // password for their account.
    // The password goes in as typed, escaped only for the PHP string.
    static QString insertPassword(const QString &page, const FormSettings &settings, SecretStore &secrets);
    // A failure that says so when the page's upload encoding (as the page
    // settings or the page file name it) cannot hold every character of the
    // stored password: the page must not leave with a changed password.
    static OperationResult checkEncoding(const FormSettings &settings, SecretStore &secrets,
                                         const QString &encodingName);
};
