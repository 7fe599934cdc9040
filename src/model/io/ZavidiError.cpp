/*
 * Builds an error value from a code, looking up both texts under keys made from that code.
 */
#include "ZavidiError.h"

#include <QCoreApplication>

namespace {

constexpr char kErrorTextsContext[] = "SKTError";
constexpr char kUnknownDescription[] = "Zavidi could not complete the operation because an unknown error occurred.";
constexpr char kUnknownFailureReason[] = "An unknown error occurred.";

// The translation of the key, or the fallback when there is none.
QString localized(const QString &key, const char *fallback)
{
    const QByteArray source = key.toUtf8();
    const QString text = QCoreApplication::translate(kErrorTextsContext, source.constData());
    // Qt returns the source text itself when it finds no translation, so a result equal to the
    // key, such as "description3", means there is none and the fallback is used.
    return text == key ? QString::fromUtf8(fallback) : text;
}

} // namespace

ZavidiError ZavidiError::makeZavidiError(int code)
{
    ZavidiError error;
    error.domain = kZavidiErrorDomain;
    error.code = code;
    error.localizedDescription = localized(QStringLiteral("description%1").arg(code), kUnknownDescription);
    error.localizedFailureReason = localized(QStringLiteral("failureReason%1").arg(code), kUnknownFailureReason);
    return error;
}
