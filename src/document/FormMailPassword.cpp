/*
 * Puts the mail password into the first line of a page and tells whether the page's encoding can
 * hold it. The lookup asks the secret store only when server and user name are both set; its
 * result then serves insertInto and checkEncoding without the store. Both treat a missing password
 * like one that is not needed, so a caller has to ask isMissing first.
 */
#include "FormMailPassword.h"

#include "FormPageRules.h"
#include "FormSettings.h"
#include "UploadTextEncoder.h"

#include "platform/PhpLiteral.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>

namespace {

constexpr char kNotEncodable[] = QT_TRANSLATE_NOOP(
    "FormMailPassword", "The form’s mail password holds characters that %1 cannot represent, so the page was not "
                        "sent. Choose another encoding in the page settings or another password.");

// A PHP block of its own: before the doctype it sends nothing, not even its
// line feed, which PHP drops after "?>". It defines a constant, once: a copy
// of the line that the page's own code runs later changes nothing.
const QString passwordLineFormat =
    QStringLiteral("<?php defined('FORM_MAIL_PASSWORD') || define('FORM_MAIL_PASSWORD', \"%1\"); ?>");
const QString passwordPlaceholder = QStringLiteral("FORM-MAIL-PASSWORD");
// Where a page's head, which holds its form settings, ends.
const QString kHeadEnd = QStringLiteral("</style></head>");

} // namespace

// Uses the two strings above, which must stay defined before it: globals of one file are
// initialised in the order of their definitions.
const QString FormMailPassword::placeholderLine = passwordLineFormat.arg(passwordPlaceholder);

FormMailPassword FormMailPassword::lookUp(const FormSettings &settings, SecretStore &secrets)
{
    FormMailPassword password;
    password.needed_ = !settings.formEmailServer.isEmpty() && !settings.formEmailUsername.isEmpty();
    if (password.needed_)
        password.password_ = secrets.readSecret(FormSettings::secretService, settings.secretAccount());
    return password;
}

FormMailPassword FormMailPassword::ofPageText(const QString &page, SecretStore &secrets)
{
    const qsizetype headEnd = page.indexOf(kHeadEnd);
    FormSettings settings;
    // Cutting at the head's end keeps marker texts in the body from being read as settings;
    // without that end the whole page is searched. An old page's password may be stored during
    // this call, so it comes before the lookup.
    FormPageRules::readFormSettings(headEnd >= 0 ? page.first(headEnd) : page, settings);
    return lookUp(settings, secrets);
}

QString FormMailPassword::insertInto(const QString &page) const
{
    // The size is compared first, so at() is never asked for a character past a page that consists
    // of this line alone.
    const bool opensPage = page.startsWith(placeholderLine)
                           && (page.size() == placeholderLine.size() || page.at(placeholderLine.size()) == u'\n'
                               || page.at(placeholderLine.size()) == u'\r');
    if (!password_ || !opensPage)
        return page;
    QString filled = page;
    return filled.replace(0, placeholderLine.size(),
                          passwordLineFormat.arg(PhpLiteral::doubleQuotedAsTyped(*password_)));
}

OperationResult FormMailPassword::checkEncoding(const QString &encodingName) const
{
    if (!password_ || !UploadTextEncoder::isWindows1251(encodingName)
        || UploadTextEncoder::windows1251Strictly(*password_))
        return OperationResult::success();
    return OperationResult::failure(QCoreApplication::translate("FormMailPassword", kNotEncodable).arg(encodingName));
}

QString FormMailPassword::insertPassword(const QString &page, const FormSettings &settings, SecretStore &secrets)
{
    return lookUp(settings, secrets).insertInto(page);
}
