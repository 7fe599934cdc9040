#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One HTML e-mail as it goes over SMTP: headers (names in RFC 2047 words,
// Date, Message-ID) and either the page's text as the whole HTML body or a
// multipart/related message with each local image the page uses embedded
// once and referred to by content id. Only files inside the page's own folder
// are embedded; other references stay as they are.
//
// Recipients are kept as the user typed them; envelope() is what the server
// is told: each entry trimmed, empty ones skipped, and an entry that is no
// address makes the message fail with its name.
class MimeMessage {
public:
    struct Mailbox {
        QString name;
        QString address;
    };

    void setFrom(const Mailbox &from) { from_ = from; }
    const Mailbox &from() const { return from_; }
    void setSubject(const QString &subject) { subject_ = subject; }
    void addTo(const Mailbox &box) { to_.append(box); }
    void addCc(const Mailbox &box) { cc_.append(box); }
    // Never shown in the headers.
    void addBcc(const Mailbox &box) { bcc_.append(box); }

    // The text as the whole HTML body.
    void setHtmlBody(const QString &html);
    // The page with its local images embedded; folder is where its relative
    // references start.
    void setPage(const QString &html, const QString &folder);

    // The complete message, or nothing with error() telling why.
    std::optional<QByteArray> text(const QDateTime &date = QDateTime::currentDateTime());
    // The addresses the server is told, To, CC, BCC in order, each once.
    std::optional<QStringList> envelope();
    const QString &error() const { return error_; }
    // The files embedded by the last setPage, in order of first use.
    const QStringList &embeddedFiles() const { return embeddedFiles_; }

    static QByteArray encodedWord(const QString &text);
    static bool isAddress(const QString &text);

private:
    struct Part {
        QByteArray contentId;
        QString filePath;
    };

    bool checkHeaders();
    QByteArray mailboxList(const QList<Mailbox> &boxes) const;
    QByteArray mailbox(const Mailbox &box) const;
    QByteArray htmlPart() const;
    std::optional<QByteArray> imagePart(const Part &part);

    Mailbox from_;
    QString subject_;
    QList<Mailbox> to_, cc_, bcc_;
    QString html_;
    QList<Part> parts_;
    QStringList embeddedFiles_;
    QString error_;
};
