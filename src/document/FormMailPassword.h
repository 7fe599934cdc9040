#pragma once

#include "platform/OperationResult.h"

#include <QString>

#include <optional>

class SecretStore;
struct FormSettings;

// The SMTP password of a form page's mailer. The generated page never holds
// it: the mailer's password line carries a placeholder, and only the copy of
// the page that leaves the machine (exported or prepared for upload) gets the
// password from the secret store, filed under the form's server and user
// name, so a renamed or copied page keeps it.
//
// The generator writes that line as the page's first, before the doctype and
// anything the user wrote, and it is filled there alone: a copy of the line
// in the page's header code, a snippet or a text stays as the user wrote it,
// and no visitor ever reads the password.
//
// A value is what one copy needs, looked up on the main thread (the keyring
// answers there) before any copy is written: nothing, for a mailer that
// does not log in (no server or no user name); the stored password, empty
// when the user left it empty on purpose; or missing, when the store keeps
// none, as when no keyring kept it between runs. A missing password stops
// the copy: the placeholder would make the live form fail for every
// visitor.
class FormMailPassword {
public:
    // The password line as the generator writes it, without its line feed.
    static const QString placeholderLine;

    // Nothing needed.
    FormMailPassword() = default;

    static FormMailPassword lookUp(const FormSettings &settings, SecretStore &secrets);
    // By the form settings the head of a page text holds.
    static FormMailPassword ofPageText(const QString &page, SecretStore &secrets);

    bool isMissing() const { return needed_ && !password_; }

    // The page text with the password in its first line, when that is the
    // placeholder line; unchanged when none is needed or it is missing. The
    // password goes in as typed, escaped only for the PHP string.
    QString insertInto(const QString &page) const;
    // A failure that says so when the encoding (as the page settings or the
    // page file name it) cannot hold every character of the password: the
    // page must not leave with a changed password.
    OperationResult checkEncoding(const QString &encodingName) const;

    // lookUp(settings, secrets).insertInto(page)
    static QString insertPassword(const QString &page, const FormSettings &settings, SecretStore &secrets);

private:
    bool needed_ = false;
    std::optional<QString> password_;
};
