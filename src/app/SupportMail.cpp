/*
 * Builds "mailto:" addresses with the subject and body filled in. The two ready-made messages
 * translate their wording, put in the values and pass the result to message, the one place where
 * encoding is done.
 */
#include "SupportMail.h"

#include <QCoreApplication>

namespace {

QString text(const char *source) { return QCoreApplication::translate("SupportMail", source); }

} // namespace

QUrl SupportMail::message(const QString &address, const QString &subject, const QString &body)
{
    QUrl url(QStringLiteral("mailto:"));
    url.setPath(address);
    // Only the "&" between the fields stays bare: a subject "Q & A" reads "Q%20%26%20A". Strict
    // mode below takes this text as already encoded.
    const QByteArray query = "Subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QUrl SupportMail::helpMessage(const QString &address, const QString &displayName, const QString &version)
{
    return message(address, text(QT_TRANSLATE_NOOP("SupportMail", "Help with %1 %2")).arg(displayName, version),
                   text(QT_TRANSLATE_NOOP("SupportMail", "Hello!  I'm using %1, version %2.  Please help me with "
                                                         "the following questions / feedback:"))
                       .arg(displayName, version));
}

QUrl SupportMail::feedbackMessage(const QString &address, const QString &displayName, const QString &version,
                                  const QString &experience, const QString &details)
{
    // Both values go in with one call to arg, so a "%2" inside the name is not mistaken for a
    // place to fill. The same holds for the user's own text below.
    return message(address, text(QT_TRANSLATE_NOOP("SupportMail", "Feedback - %1 v%2")).arg(displayName, version),
                   text(QT_TRANSLATE_NOOP("SupportMail", "Experience summary:\n%1\n\nFeedback details:\n%2"))
                       .arg(experience, details));
}
