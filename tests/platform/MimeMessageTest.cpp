/*
 * Checks the mail text that MimeMessage builds from a sender, recipients, a subject and an HTML
 * body or a page with its folder of pictures. A test fills a message through its setters, calls
 * text(), and reads error() when no text comes back. ParsedMail takes the produced bytes apart
 * again, so the checks can compare header lines and decoded part bodies. The envelope is checked
 * apart from the headers, since it also lists the blind copies that the headers must leave out.
 */
#include "platform/MimeMessage.h"
#include "support/FileTree.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Mailbox = MimeMessage::Mailbox;

// The headers of a message (continuation lines joined) and its parts split at
// the boundary, each part's body decoded from base64.
struct ParsedMail {
    QStringList headers;
    QList<QStringList> partHeaders;
    QList<QByteArray> partBodies;

    // Expects CRLF line ends, a blank line after each header block and base64 bodies. It splits
    // the mails of these tests, is no general MIME reader, and reports nothing when a mail is
    // shaped otherwise.
    explicit ParsedMail(const QByteArray &mail)
    {
        const qsizetype end = mail.indexOf("\r\n\r\n");
        // A folded header goes on in a line that starts with a space. Turning CRLF plus space into
        // one space before splitting keeps it a single list entry, which the comparisons of whole
        // header lines depend on.
        headers = QString::fromLatin1(mail.left(end)).replace(QStringLiteral("\r\n "), QStringLiteral(" ")).split(QStringLiteral("\r\n"));
        const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"([^\"]+)\""));
        const QRegularExpressionMatch boundary = boundaryPattern.match(headers.join(QLatin1Char('\n')));
        QByteArrayList parts;
        if (boundary.hasMatch()) {
            const QByteArray marker = "--" + boundary.captured(1).toLatin1();
            // A part runs from one marker to the next, so two parts need three markers: the
            // closing one has no successor and ends the loop without adding anything. The search
            // may start at the top of the mail because the boundary in the header follows a quote,
            // not two dashes.
            for (qsizetype at = mail.indexOf(marker), next = 0; at >= 0; at = next) {
                next = mail.indexOf(marker, at + marker.size());
                if (next < 0)
                    break;
                parts.append(mail.mid(at + marker.size(), next - at - marker.size()));
            }
        } else {
            // A mail without a boundary counts as one part whose headers are the mail's own, so a
            // plain HTML message still has its body in partBodies[0].
            parts.append(mail);
        }
        for (const QByteArray &part : parts) {
            const qsizetype split = part.indexOf("\r\n\r\n");
            partHeaders.append(QString::fromLatin1(part.left(split)).trimmed().split(QStringLiteral("\r\n")));
            // Skips the four bytes of the blank line. By default the decoder ignores characters
            // outside the base64 alphabet, so wrapped lines and the break before the next marker
            // do no harm.
            partBodies.append(QByteArray::fromBase64(part.mid(split + 4)));
        }
    }
};

} // namespace

TEST(MimeMessage, EmbedsEachLocalImageOnceAndLeavesOtherReferencesAlone)
{
    QTemporaryDir outer;
    const QString page = outer.filePath(QStringLiteral("page"));
    FileTree::write(page, {{QStringLiteral("a.png"), "PNG-A"},
                           {QStringLiteral("b.jpg"), "JPG-B"},
                           {QStringLiteral("pics/c d.gif"), "GIF-C"}});
    FileTree::writeFile(outer.path(), QStringLiteral("outside.png"), "OUTSIDE");
    // One picture lies beside the page folder and the link inside the folder points to it, so both
    // the "../" path and the link lead out of the page. Neither may bring OUTSIDE into the mail.
    ASSERT_TRUE(QFile::link(outer.filePath(QStringLiteral("outside.png")), page + QStringLiteral("/link.png")));
    const QString html = QStringLiteral(
        "<img src=\"a.png\"><td background='b.jpg'><img src=\"a.png\">"
        "<div style=\"background:url(pics/c%20d.gif)\"></div><style>p{background:url( 'a.png' )}</style>"
        "<img src=\"file:///etc/passwd\"><img src=\"../outside.png\"><img src=\"link.png\">"
        "<img src=\"/etc/hostname\"><img src=\"http://example.com/x.png\"><img src=\"missing.png\">");

    MimeMessage message;
    message.setFrom({QStringLiteral("Ann"), QStringLiteral("ann@example.com")});
    message.addTo({QStringLiteral("bob@example.com"), QStringLiteral("bob@example.com")});
    message.setPage(html, page);
    const auto text = message.text();
    ASSERT_TRUE(text) << message.error().toStdString();

    EXPECT_EQ(message.embeddedFiles().size(), 3);
    const ParsedMail mail(*text);
    // One HTML part and three pictures: five local references name just three files, a.png being
    // used by two image tags and the style sheet.
    ASSERT_EQ(mail.partBodies.size(), 4) << text->toStdString();
    EXPECT_TRUE(mail.headers.filter(QStringLiteral("Content-Type: multipart/related")).size() == 1);
    const QString body = QString::fromUtf8(mail.partBodies[0]);
    QStringList ids;
    for (int part = 1; part < 4; ++part) {
        const QStringList idLines = mail.partHeaders[part].filter(QStringLiteral("Content-ID: <"));
        ASSERT_EQ(idLines.size(), 1);
        // From "Content-ID: <x>" this leaves x: section() cuts everything up to the bracket,
        // chopped() drops the closing one.
        ids.append(idLines[0].section(QLatin1Char('<'), 1).chopped(1));
    }
    EXPECT_EQ(mail.partBodies.mid(1), (QList<QByteArray>{"PNG-A", "JPG-B", "GIF-C"}));
    EXPECT_TRUE(mail.partHeaders[1].contains(QStringLiteral("Content-Type: image/png; name=\"a.png\"")));
    EXPECT_EQ(body.count(QStringLiteral("cid:") + ids[0]), 3) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("background='cid:") + ids[1] + QLatin1Char('\'')));
    EXPECT_TRUE(body.contains(QStringLiteral("url(cid:") + ids[2] + QLatin1Char(')')));
    for (const char *kept : {"src=\"file:///etc/passwd\"", "src=\"../outside.png\"", "src=\"link.png\"",
                             "src=\"/etc/hostname\"", "src=\"http://example.com/x.png\"", "src=\"missing.png\""})
        EXPECT_TRUE(body.contains(QLatin1String(kept))) << kept;
    // Bodies are base64, so the plain word would not be found even if the file had been embedded;
    // its encoded form would be.
    EXPECT_FALSE(text->contains(QByteArray("OUTSIDE").toBase64()));
}


// The image-map page names its picture without quotes.
TEST(MimeMessage, EmbedsAnUnquotedSourceToo)
{
    QTemporaryDir page;
    FileTree::writeFile(page.path(), QStringLiteral("zanticmails.png"), "PNG");
    MimeMessage message;
    message.setFrom({QStringLiteral("Ann"), QStringLiteral("ann@example.com")});
    message.addTo({QStringLiteral("bob@example.com"), QStringLiteral("bob@example.com")});
    message.setPage(QStringLiteral("<img src=zanticmails.png width=650><img src=http://example.com/x.png>"), page.path());
    const auto text = message.text();
    ASSERT_TRUE(text) << message.error().toStdString();
    const ParsedMail mail(*text);
    ASSERT_EQ(mail.partBodies.size(), 2) << text->toStdString();
    EXPECT_EQ(mail.partBodies[1], "PNG");
    const QString body = QString::fromUtf8(mail.partBodies[0]);
    // The middle of the identifier is left open. What counts is that the replacement ends before
    // the space, leaving the width attribute whole.
    EXPECT_TRUE(body.startsWith(QStringLiteral("<img src=cid:part1."))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("@quib width=650><img src=http://example.com/x.png>"))) << body.toStdString();
}
TEST(MimeMessage, HeadersEncodeNamesAndCarryDateAndMessageId)
{
    MimeMessage message;
    message.setFrom({QStringLiteral("Jürgen \"JJ\""), QStringLiteral("jj@beispiel.de")});
    // Forty two-byte letters alone need 108 base64 characters, more than a line of 78 holds, so
    // the subject has to fold.
    message.setSubject(QStringLiteral("Grüße aus Köln – ") + QString(40, u'ä'));
    message.addTo({QStringLiteral("Ann \"A\" Smith"), QStringLiteral("ann@example.com")});
    message.addTo({QStringLiteral(" bob@example.com "), QStringLiteral(" bob@example.com ")});
    message.addCc({QStringLiteral("cc@example.com"), QStringLiteral("cc@example.com")});
    message.addBcc({QStringLiteral("hidden@example.com"), QStringLiteral("hidden@example.com")});
    message.setHtmlBody(QStringLiteral("<p>Hallo</p>"));
    // A fixed moment and offset keep the Date line independent of the machine's clock and zone:
    // 3600 seconds come out as +0100.
    const QDateTime date(QDate(2026, 1, 3), QTime(9, 5, 7), QTimeZone(3600));
    const auto text = message.text(date);
    ASSERT_TRUE(text) << message.error().toStdString();
    const ParsedMail mail(*text);

    EXPECT_TRUE(mail.headers.contains(QStringLiteral("From: =?UTF-8?B?") +
                                      QString::fromLatin1(QStringLiteral("Jürgen \"JJ\"").toUtf8().toBase64()) +
                                      QStringLiteral("?= <jj@beispiel.de>")))
        << mail.headers.join('|').toStdString();
    EXPECT_TRUE(mail.headers.contains(QStringLiteral("To: \"Ann \\\"A\\\" Smith\" <ann@example.com>, bob@example.com")));
    EXPECT_TRUE(mail.headers.contains(QStringLiteral("Cc: cc@example.com")));
    EXPECT_TRUE(mail.headers.contains(QStringLiteral("Date: Sat, 03 Jan 2026 09:05:07 +0100")));
    EXPECT_EQ(mail.headers.filter(QRegularExpression(QStringLiteral("^Message-ID: <[0-9a-f-]+@beispiel\\.de>$"))).size(), 1);
    EXPECT_TRUE(mail.headers.filter(QStringLiteral("hidden")).isEmpty());
    EXPECT_EQ(mail.partBodies.constFirst(), "<p>Hallo</p>");

    // Long subjects fold into encoded words a reader puts back together.
    const QStringList subjectLines = QString::fromLatin1(*text).split(QStringLiteral("\r\n"));
    QString decoded;
    for (const QString &line : subjectLines) {
        EXPECT_LE(line.size(), 78) << line.toStdString();
        // Takes one encoded word per line and decodes it alone, so a letter whose two bytes were
        // split across words would come back damaged and fail the comparison. The From line holds
        // an encoded word too and is left out.
        const QRegularExpressionMatch word = QRegularExpression(QStringLiteral("=\\?UTF-8\\?B\\?([^?]+)\\?=")).match(line);
        if (word.hasMatch() && !line.startsWith(QLatin1String("From:")))
            decoded += QString::fromUtf8(QByteArray::fromBase64(word.captured(1).toLatin1()));
    }
    EXPECT_EQ(decoded, QStringLiteral("Grüße aus Köln – ") + QString(40, u'ä'));
    EXPECT_EQ(*message.envelope(), (QStringList{QStringLiteral("ann@example.com"), QStringLiteral("bob@example.com"),
                                                QStringLiteral("cc@example.com"), QStringLiteral("hidden@example.com")}));
}

TEST(MimeMessage, RefusesLineBreaksInHeadersAndNamesAnEntryThatIsNoAddress)
{
    struct Case {
        const char *name;
        std::function<void(MimeMessage &)> spoil;
        const char *error;
    };
    const QList<Case> cases{
        {"subject", [](MimeMessage &m) { m.setSubject(QStringLiteral("Hi\r\nBcc: all@example.com")); }, "line break"},
        {"to name", [](MimeMessage &m) { m.addTo({QStringLiteral("A\nB"), QStringLiteral("a@example.com")}); }, "line break"},
        {"cc address", [](MimeMessage &m) { m.addCc({QString(), QStringLiteral("a@example.com\r")}); }, "line break"},
        {"sender name", [](MimeMessage &m) { m.setFrom({QStringLiteral("x\ny"), QStringLiteral("s@example.com")}); }, "line break"},
        {"no address", [](MimeMessage &m) { m.addBcc({QString(), QStringLiteral("  Ann Smith ")}); }, "\"  Ann Smith \" is not an e-mail address."},
        {"no recipient", [](MimeMessage &m) { m = MimeMessage(); }, "no recipient"},
    };
    for (const Case &c : cases) {
        MimeMessage message;
        message.setFrom({QStringLiteral("S"), QStringLiteral("s@example.com")});
        message.addTo({QStringLiteral("to@example.com"), QStringLiteral("to@example.com")});
        // An entry of blanks alone must not be what the error complains about: the cases expect
        // texts with other causes.
        message.addTo({QString(), QStringLiteral("   ")});
        message.setHtmlBody(QStringLiteral("<p>x</p>"));
        // Runs last, on a message that is otherwise complete, so the refusal comes from the
        // spoiled field. The last case swaps in an empty message instead.
        c.spoil(message);
        EXPECT_FALSE(message.text()) << c.name;
        EXPECT_FALSE(message.envelope()) << c.name;
        EXPECT_TRUE(message.error().contains(QLatin1String(c.error))) << c.name << ": " << message.error().toStdString();
    }
}
