/*
 * Sends HTML mail through a loopback SMTP server and inspects the messages that server stored.
 * Setup saves an account pointing at the server; each send then builds a new uploader, which loads
 * the stored account before it transmits. Results are read from two sides: the delegate's lists
 * show what the user would be told, and the numbered message files show what went over the wire.
 * The last test sends nothing and checks how account values are stored, defaulted and moved into
 * the keyring.
 */
#include "support/PublishTestSupport.h"
#include "support/RecordingMailDelegate.h"

#include "model/datacentre/PageTextCodec.h"
#include "publish/MailAccount.h"
#include "publish/UploadFTPS.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Serves both as the account's address and as the expected envelope entry, so the two cannot drift
// apart.
const QString sender = QStringLiteral("ann@example.com");

class UploadFTPSMailTest : public PublishTest {
protected:
    // The base setup runs first because the account is saved into the defaults and the keyring it
    // is expected to provide. If the server does not start, the assertion ends setup and
    // googletest skips the test body.
    void SetUp() override
    {
        PublishTest::SetUp();
        server_ = TestServer::start(TestServer::Kind::Smtp);
        ASSERT_TRUE(server_);
        MailAccount account;
        // The umlaut is deliberate: a non-ASCII display name has to be sent as an encoded word,
        // which is why the first envelope case expects "=?UTF-8?B?" in its To header.
        account.mailName = QStringLiteral("Ann Ärger");
        account.mailAddress = sender;
        account.mailSMTPServer = QStringLiteral("127.0.0.1");
        account.mailSMTPUsername = server_->userName();
        account.mailPassword = server_->password();
        account.mailPortnumber = QString::number(server_->port());
        MailAccount::save(account);
        // The loopback server offers no TLS.
        MailAccount::setConnectionType(QLatin1String(MailKeys::typeNone));
    }

    // A fresh uploader per call means that settings changed between two sends take effect, since
    // populateMail reads them again. The delegate is shared, so its lists grow across calls unless
    // a test clears them.
    bool send(const QString &file, const QString &subject, const QStringList &to, const QStringList &cc,
              const QStringList &bcc)
    {
        UploadFTPS uploader;
        uploader.setDelegate(&delegate_);
        uploader.populateMail();
        return uploader.sendMail(file, subject, to, cc, bcc);
    }

    // Messages are numbered from 1 in the order the server received them, so the first send of a
    // test is "1.eml".
    QByteArray mail(int number) const { return server_->fileContents(QStringLiteral("%1.eml").arg(number)); }

    std::unique_ptr<TestServer> server_;
    RecordingMailDelegate delegate_;
};

} // namespace

TEST_F(UploadFTPSMailTest, TheEnvelopeHoldsToOrTheSenderCcAndBccPlusTheSender)
{
    const QString page = localFile(QStringLiteral("page/index.html"), "<p>Hi</p>");
    struct Case {
        QStringList to, cc, bcc;
        const char *envelope;
        const char *toHeader;
    };
    // With no recipient at all the mail goes to the sender, who appears once. In the second case
    // the blanks around bob's address are trimmed, the empty entry is dropped, and the sender is
    // added after To, Cc and Bcc.
    const QList<Case> cases{
        {{}, {}, {}, "X-Envelope-To: ann@example.com", "To: =?UTF-8?B?"},
        {{QStringLiteral(" bob@example.com "), QString()}, {QStringLiteral("cc@example.com")},
         {QStringLiteral("hidden@example.com")},
         "X-Envelope-To: bob@example.com,cc@example.com,hidden@example.com,ann@example.com", "To: bob@example.com"},
    };
    int number = 0;
    for (const Case &c : cases) {
        ASSERT_TRUE(send(page, QStringLiteral("Hello"), c.to, c.cc, c.bcc)) << delegate_.details.join('|').toStdString();
        const QByteArray stored = mail(++number);
        EXPECT_TRUE(stored.startsWith(QByteArray(c.envelope) + "\r\n")) << stored.toStdString();
        EXPECT_TRUE(stored.contains("\r\n" + QByteArray(c.toHeader))) << stored.toStdString();
        // The hidden address does occur in the envelope line, where a comma follows it. Searching
        // for it with a closing ">" therefore looks for the form an address header would use.
        EXPECT_FALSE(stored.contains("hidden@example.com>")) << "no Bcc header";
    }
    EXPECT_EQ(delegate_.results, (QList<bool>{true, true}));
    EXPECT_EQ(delegate_.details, (QStringList{QStringLiteral("HTML Email Sent!\n"), QStringLiteral("HTML Email Sent!\n")}));
}

TEST_F(UploadFTPSMailTest, EmbedsThePagesImagesUnlessCoderSendsTheTextAsItIs)
{
    const QString text = QStringLiteral("<p>Grüße 你好</p><img src=\"index/pic.png\">");
    localFile(QStringLiteral("page/index/pic.png"), "PICTURE");
    // The image source "index/pic.png" is relative to the folder of the page, not to the page's
    // own name, so the page may be called imagemap.html.
    const QString page = work_.filePath(QStringLiteral("page/imagemap.html"));
    // Non-ASCII pages are stored as UTF-16.
    ASSERT_TRUE(PageTextCodec::writeFile(page, text));

    ASSERT_TRUE(send(page, QStringLiteral("Page"), {QStringLiteral("bob@example.com")}, {}, {}));
    EXPECT_TRUE(mail(1).contains("Content-Type: multipart/related"));
    EXPECT_TRUE(mail(1).contains(QByteArray("PICTURE").toBase64()));
    // Twenty Base64 characters encode the first 15 bytes, which end inside the Chinese text and
    // before the image source. The comparison thus does not depend on the content id, which the
    // test cannot know.
    EXPECT_TRUE(mail(1).contains(QStringLiteral("<p>Grüße 你好</p><img src=\"cid:").toUtf8().toBase64().left(20)));

    // From here on the stored option makes the same page go out as a single text part, with the
    // image source left as written.
    setDefault(MailKeys::emailOption, QLatin1String(MailKeys::emailOptionCoder));
    ASSERT_TRUE(send(page, QStringLiteral("Page"), {QStringLiteral("bob@example.com")}, {}, {}));
    EXPECT_FALSE(mail(2).contains("multipart"));
    // The text is 46 bytes in UTF-8 and so 64 Base64 characters, below the 76 a MIME line may
    // hold. No line break can split the searched string.
    EXPECT_TRUE(mail(2).contains(text.toUtf8().toBase64()));
}

TEST_F(UploadFTPSMailTest, FailuresReportTheReasonAndNeverThePassword)
{
    const QString page = localFile(QStringLiteral("page/index.html"), "<p>Hi</p>");
    const QString wrongPassword = QStringLiteral("Wr0ng pass");
    struct Case {
        const char *name;
        // Changes the stored account before the send. The change is not undone, so the case with
        // the wrong password has to stay last.
        std::function<void()> spoil;
        QStringList to;
        QString subject;
        const char *details;
    };
    // Expected texts are compared with the end of the report. For the refused login just the final
    // line break is fixed, because the wording before it may come from the server.
    const QList<Case> cases{
        {"no address", [] {}, {QStringLiteral("bob")}, QStringLiteral("Hi"), "\"bob\" is not an e-mail address.\n"},
        {"line break", [] {}, {QStringLiteral("bob@example.com")}, QStringLiteral("Hi\r\nBcc: x@example.com"),
         "holds a line break.\n"},
        {"wrong password",
         [&] {
             MailAccount account = MailAccount::current();
             account.mailPassword = wrongPassword;
             MailAccount::save(account);
         },
         {QStringLiteral("bob@example.com")}, QStringLiteral("Hi"), "\n"},
    };
    for (const Case &c : cases) {
        c.spoil();
        // Clearing first lets the size check below prove that this case reported exactly once.
        delegate_.details.clear();
        EXPECT_FALSE(send(page, c.subject, c.to, {}, {})) << c.name;
        ASSERT_EQ(delegate_.details.size(), 1) << c.name;
        EXPECT_TRUE(delegate_.details[0].endsWith(QLatin1String(c.details))) << c.name << delegate_.details[0].toStdString();
        // Both the real and the wrong password are searched for, since either could be echoed in a
        // login error.
        for (const QString &secret : {server_->password(), wrongPassword})
            EXPECT_FALSE(delegate_.details[0].contains(secret)) << c.name;
    }
    // Counted over all three cases: none got as far as the SMTP command that starts a message, so
    // the bad address and the line break were refused before transmission.
    EXPECT_EQ(server_->eventCount(QStringLiteral("MAIL ")), 0);
}

TEST_F(UploadFTPSMailTest, TheAccountKeepsItsPasswordInTheKeyringAndFallsBackForUserAndPort)
{
    MailAccount account = MailAccount::current();
    // Empty user and port fields are what trigger the fallbacks: saving yields port 25, and the
    // user name later comes back as the mail address.
    account.mailSMTPUsername.clear();
    account.mailPortnumber.clear();
    EXPECT_EQ(MailAccount::save(account), QStringLiteral("25"));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QLatin1String(MailKeys::mailPortnumber)), QStringLiteral("25"));
    // The password goes to the keyring and must leave no copy in the plain defaults.
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(MailKeys::mailPassword)));
    EXPECT_EQ(secrets_.readSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount)),
              server_->password());

    UploadFTPS uploader;
    // Leading digits count and the rest is dropped, so "587 submission" gives 587. A text that
    // does not start with a digit, or is empty, gives 0 and not the 25 that saving would fill in.
    for (const auto &[port, number] : {std::pair{"587 submission", 587}, std::pair{"", 0}, std::pair{"x25", 0}}) {
        setDefault(MailKeys::mailPortnumber, QLatin1String(port));
        uploader.populateMail();
        EXPECT_EQ(uploader.mailPort(), number) << port;
    }
    EXPECT_EQ(uploader.mailAccount().mailSMTPUsername, sender);

    // A plain password of an earlier version moves into the keyring.
    secrets_.removeSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount));
    setDefault(MailKeys::mailPassword, QStringLiteral("old secret"));
    // Reading the account is what performs the move: the same call returns the old password, and
    // afterwards the plain value is gone and the keyring holds it.
    EXPECT_EQ(MailAccount::current().mailPassword, QStringLiteral("old secret"));
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(MailKeys::mailPassword)));
    EXPECT_EQ(secrets_.readSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount)),
              QStringLiteral("old secret"));

    // Setup stored the type without TLS, so the key must be removed to see the default, which is
    // STARTTLS.
    UserDefaults::standard().removeObjectForKey(QLatin1String(MailKeys::connectionType));
    EXPECT_EQ(MailAccount::connectionType(), QLatin1String(MailKeys::typeSTARTTLS));
}
