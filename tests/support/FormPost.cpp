/*
 * Runs PHP's command line as the HTTP client for a form post, and takes the headers and the
 * decoded body out of a mail. The fields become one percent-encoded string, which reaches the
 * child process as an argument next to the address; mails get LF line ends before they are split.
 */
#include "FormPost.h"

#include <QByteArray>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

QString FormPost::send(const QString &address, const Fields &fields)
{
    return QString::fromUtf8(answer(address, fields));
}

QByteArray FormPost::answer(const QString &address, const Fields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields)
        body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    QProcess php;
    // With -n PHP reads no php.ini, so the machine's settings do not change the request.
    php.start("php", {"-n", "-r",
                      "$context = stream_context_create(['http' => ['method' => 'POST', 'ignore_errors' => true, "
                      "'header' => \"Content-Type: application/x-www-form-urlencoded\\r\\n\", "
                      "'content' => $argv[2]]]); echo file_get_contents($argv[1], false, $context);",
                      address, QString::fromLatin1(body)});
    // A timeout marks the test failed but does not stop it: the caller still gets what was printed
    // so far.
    EXPECT_TRUE(php.waitForFinished(60000)) << "the post did not end";
    return php.readAllStandardOutput();
}

QStringList FormPost::headerLines(const QString &mail)
{
    QString text = mail;
    text.replace("\r\n", "\n");
    return text.left(text.indexOf("\n\n")).split(u'\n');
}

QString FormPost::bodyOf(const QString &mail)
{
    QString text = mail;
    text.replace("\r\n", "\n");
    return QString::fromUtf8(QByteArray::fromBase64(text.mid(text.indexOf("\n\n") + 2).toLatin1()));
}
