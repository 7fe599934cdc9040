#include "FormMailPassword.h"

#include "FormSettings.h"
#include "UploadTextEncoder.h"

#include "platform/PhpLiteral.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>

namespace {

constexpr char kNotEncodable[] = QT_TRANSLATE_NOOP(
    "FormMailPassword", "The form’s mail password holds characters that %1 cannot represent, so the page was not "
                        "sent. Choose another encoding in the page settings or another password.");

const QString passwordLineFormat = QStringLiteral("$password = \"%1\";");
const QString passwordPlaceholder = QStringLiteral("FORM-MAIL-PASSWORD");

std::optional<QString> storedPassword(const FormSettings &settings, SecretStore &secrets)
{
    if (settings.formEmailServer.isEmpty() || settings.formEmailUsername.isEmpty())
        return std::nullopt;
    return secrets.readSecret(FormSettings::secretService, settings.secretAccount());
}

} // namespace

const QString FormMailPassword::placeholderLine = passwordLineFormat.arg(passwordPlaceholder);

QString FormMailPassword::insertPassword(const QString &page, const FormSettings &settings, SecretStore &secrets)
{
    const std::optional<QString> password = storedPassword(settings, secrets);
    if (!password)
        return page;
    QString filled = page;
    return filled.replace(placeholderLine, passwordLineFormat.arg(PhpLiteral::doubleQuotedAsTyped(*password)));
}

OperationResult FormMailPassword::checkEncoding(const FormSettings &settings, SecretStore &secrets,
                                                const QString &encodingName)
{
    const std::optional<QString> password = storedPassword(settings, secrets);
    if (!password || !UploadTextEncoder::isWindows1251(encodingName) || UploadTextEncoder::windows1251Strictly(*password))
        return OperationResult::success();
    return OperationResult::failure(QCoreApplication::translate("FormMailPassword", kNotEncodable).arg(encodingName));
}
