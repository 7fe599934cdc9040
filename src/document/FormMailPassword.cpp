#include "FormMailPassword.h"

#include "FormSettings.h"

#include "platform/PhpLiteral.h"
#include "platform/SecretStore.h"

namespace {

const QString passwordLineFormat = QStringLiteral("$password = \"%1\";");
const QString passwordPlaceholder = QStringLiteral("FORM-MAIL-PASSWORD");

} // namespace

const QString FormMailPassword::placeholderLine = passwordLineFormat.arg(passwordPlaceholder);

QString FormMailPassword::insertPassword(const QString &page, const FormSettings &settings, SecretStore &secrets)
{
    if (settings.formEmailServer.isEmpty() || settings.formEmailUsername.isEmpty())
        return page;
    const std::optional<QString> password = secrets.readSecret(FormSettings::secretService, settings.secretAccount());
    if (!password)
        return page;
    QString filled = page;
    return filled.replace(placeholderLine, passwordLineFormat.arg(PhpLiteral::doubleQuoted(*password)));
}
