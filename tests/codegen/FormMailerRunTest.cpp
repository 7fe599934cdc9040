/*
 * Runs generated form pages for real and judges them by two outcomes: the answer the visitor gets
 * and the mails that come out at the other end. Each test builds a document, writes the generated
 * text as index.php into a temporary folder, starts a PHP server on that folder and posts field
 * lists to it. With mail() the mails are read back from files a shell script wrote; with SMTP they
 * come from the sink's stored messages. Folders and settings must be ready before a server starts,
 * and mail counts add up over the posts of a test.
 */
#include "FormPageFixture.h"

#include "document/FormMailPassword.h"
#include "platform/MemorySecretStore.h"
#include "support/FormPost.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

// The contact form served by PHP's own server, posted to as a browser
// would, with the mail going to a capture script (mail()) or to an SMTP
// sink (PEAR's Mail).
namespace {

using namespace codegen_test;

using Fields = FormPost::Fields;

// The page's own answer once the mail has gone (the page holds the text in a
// marker too).
const QString thanks = QStringLiteral("<script>alert(\"Thank you for writing.\");</script>");

// Every warning and notice of the page shows in the answer.
const QStringList strictPhp = {QStringLiteral("display_errors=1"), QStringLiteral("error_reporting=E_ALL")};

// The answer to a form post to the page.
QString post(int port, const Fields &fields)
{
    return FormPost::send(QStringLiteral("http://127.0.0.1:%1/index.php").arg(port), fields);
}

// A sendmail stand-in that keeps each mail as a file of the folder, or
// fails.
QString writeCaptureScript(const QTemporaryDir &work, const QString &mails, bool fails)
{
    // The EXPECT checks of this helper let it run on, since an ASSERT can't be used in a function
    // that returns a value.
    const QString path = work.filePath(fails ? "failing-sendmail" : "sendmail");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The failing script still reads its whole input, so PHP can hand over the mail and then meets
    // the exit status 1 instead of a broken pipe. The other one lets mktemp pick a fresh name, so
    // a second mail doesn't overwrite the first.
    script.write(fails ? "#!/bin/sh\ncat >/dev/null\nexit 1\n"
                       : QStringLiteral("#!/bin/sh\ncat > \"$(mktemp '%1/mail-XXXXXX')\"\n").arg(mails).toUtf8());
    // Closing flushes the text, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Reads the folder afresh at each call. The order is that of the random file names, not of
// arrival, so first() means a particular mail only while there is just one.
QStringList mailsIn(const QString &folder)
{
    QStringList mails;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        mails << QString::fromUtf8(file.readAll());
    }
    return mails;
}

// The length of the longest line of a mail, without its line end.
qsizetype longestLine(const QString &mail)
{
    // Carriage returns go first, or each CRLF line would count one too many: "ab\r\nabcd" gives 4.
    // The replacement works on a copy because it changes its string in place.
    qsizetype longest = 0;
    for (const QString &line : QString(mail).replace("\r\n", "\n").split(u'\n'))
        longest = std::max(longest, line.size());
    return longest;
}

// Both mailers must write these lines identically, so both tests share the list.
const QStringList contentHeaders = {"MIME-Version: 1.0", "Content-Type: text/html; charset=UTF-8",
                                    "Content-Transfer-Encoding: base64"};

// The name index.php is the one post() asks for. The file is flushed and closed when it goes out
// of scope, before the caller starts a server.
QString writePage(const QTemporaryDir &site, const QString &page)
{
    QFile file(site.filePath("index.php"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    return file.fileName();
}

// A list of pairs, because "form3[]" has to occur twice: PHP gathers names ending in [] into an
// array. The quotes, the tags and the line break show up again, escaped, in the expected mail
// body.
const Fields validPost = {{"form1", "Ann \"Lee\""},      {"form2", "ann@example.org"},
                          {"form3[]", "Sails"},          {"form3[]", "Oars"},
                          {"form4", "Hi <b>you</b>\nbye"}, {"email", "email"}};

// Works on its own copy, so validPost stays as it is. A name that isn't in the list changes
// nothing, and the post would then be the valid one.
Fields with(Fields fields, const QString &name, const QString &value)
{
    for (auto &[key, old] : fields)
        if (key == name)
            old = value;
    return fields;
}

TEST(FormMailerRun, ThePageMailsTheOwnerOnlyAWellFormedPost)
{
    QTemporaryDir site;
    QTemporaryDir work;
    // A folder of its own, since the script lies in the work folder and would otherwise be counted
    // as a mail.
    const QString mails = work.filePath("mails");
    ASSERT_TRUE(QDir().mkpath(mails));
    SKTDocument page;
    makeContactForm(page);
    page.formSettings().siteCCFeedbackEmail = QStringLiteral("copy@example.com");
    // Unescaped in a double-quoted PHP string, this title would read variables. The subject
    // expected below shows it as plain text, without its apostrophe.
    page.pageSettings().pageOfficialName = QStringLiteral("Tom's \"${phpinfo()}\" $x \\ {$y}");
    writePage(site, generateOnce(page));
    TestServer::Options options;
    options.servedFolder = site.path();
    options.phpSettings = strictPhp;
    // The limit of 16K is 16384 bytes: the ordinary posts fit, while the one with 20000 characters
    // further down doesn't.
    options.phpSettings << "sendmail_path=" + writeCaptureScript(work, mails, false) << "post_max_size=16K";
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Php, options);
    ASSERT_TRUE(server);

    const QString sent = post(server->port(), validPost);
    EXPECT_TRUE(sent.contains(thanks)) << sent.toStdString();
    // PHP prints its messages into the page under strictPhp, so a text search finds them even when
    // the mail went out.
    EXPECT_FALSE(sent.contains("Warning") || sent.contains("Notice") || sent.contains("Deprecated"))
        << sent.toStdString();
    QStringList received = mailsIn(mails);
    ASSERT_EQ(received.size(), 1);
    const QStringList headers = FormPost::headerLines(received.first());
    // Whole lines are compared, so spacing counts: with mail() some names have no space after the
    // colon, unlike the SMTP headers in the last test.
    for (const QString &header : QStringList{"To: owner@example.com",
                                             "Subject: Feedback from Toms \"${phpinfo()}\" $x \\ {$y}",
                                             "From:owner@example.com", "CC:copy@example.com",
                                             "Reply-To:ann@example.org"} + contentHeaders)
        EXPECT_TRUE(headers.contains(header)) << header.toStdString() << " in " << headers.join('|').toStdString();
    EXPECT_TRUE(FormPost::bodyOf(received.first()).contains("<b>Name</b><p>Ann &quot;Lee&quot;<p><b>E-mail</b><p>ann@example.org<p>"
                                          "<b>Extras</b><p>Sails, Oars<p><b>Message</b><p>Hi &lt;b&gt;you&lt;/b&gt;"
                                          "<br />\nbye<p>"))
        << received.first().toStdString();

    struct Refused {
        const char *name;
        Fields fields;
        const char *message;
    };
    // The rows cover both checks on the server: text that is missing or arrives as an array, and
    // addresses. The last address carries a line break that would start a new header if it were
    // copied into the mail.
    const Refused refused[] = {
        {"a required field missing", with(validPost, "form1", ""), "Please fill in every field."},
        {"a list where a text belongs",
         {{"form1[]", "Ann"}, {"form2", "ann@example.org"}, {"form4", "Hi"}, {"email", "email"}},
         "Please fill in every field."},
        {"a malformed address", with(validPost, "form2", "ann@"), "That address looks wrong."},
        {"a reply-to address that adds a header", with(validPost, "form2", "ann@example.org\r\nBcc: all@example.net"),
         "That address looks wrong."},
    };
    for (const Refused &r : refused) {
        const QString answer = post(server->port(), r.fields);
        EXPECT_TRUE(answer.contains(r.message)) << r.name << ": " << answer.toStdString();
        EXPECT_FALSE(answer.contains(thanks)) << r.name;
        // The one mail is that of the valid post above; a count of 2 would mean that this row got
        // through.
        EXPECT_EQ(mailsIn(mails).size(), 1) << r.name << " sent a mail";
    }

    // A line break in a field that is no address stays in the body.
    post(server->port(), with(validPost, "form1", "Ann\r\nBcc: all@example.net"));
    received = mailsIn(mails);
    ASSERT_EQ(received.size(), 2);

    // A post larger than PHP takes arrives without its fields: the visitor
    // is told it failed.
    const QString tooLarge = post(server->port(), with(validPost, "form4", QString(20000, u'x')));
    // PHP leaves $_POST empty when the body exceeds post_max_size, so the page can't learn of the
    // failure from the field checks alone.
    EXPECT_TRUE(tooLarge.contains("Sorry, the form could not be sent.")) << tooLarge.toStdString();
    EXPECT_FALSE(tooLarge.contains(thanks));
    EXPECT_EQ(mailsIn(mails).size(), 2);
    // Covers both mails, whatever their order. Header names ignore case, hence the comparison
    // without it.
    for (const QString &mail : received)
        for (const QString &line : FormPost::headerLines(mail))
            EXPECT_FALSE(line.startsWith("Bcc", Qt::CaseInsensitive)) << line.toStdString();
}

TEST(FormMailerRun, AFailingMailerShowsTheFailureAndNotTheThanks)
{
    QTemporaryDir site;
    QTemporaryDir work;
    SKTDocument page;
    makeContactForm(page);
    // Gives the page a redirect to write, without which the last check would pass for any answer.
    page.formSettings().formRedirectURL = QStringLiteral("https://example.com/thanks");
    writePage(site, generateOnce(page));
    TestServer::Options options;
    options.servedFolder = site.path();
    options.phpSettings = strictPhp;
    // The script's exit status 1 makes mail() return false, the result the page has to act on.
    options.phpSettings << "sendmail_path=" + writeCaptureScript(work, work.path(), true);
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Php, options);
    ASSERT_TRUE(server);

    const QString answer = post(server->port(), validPost);
    EXPECT_TRUE(answer.contains("Sorry, the form could not be sent. Please try again later.")) << answer.toStdString();
    EXPECT_FALSE(answer.contains("<meta http-equiv='refresh'")) << "no redirect after a failure";
}

TEST(FormMailerRun, TheSmtpMailerSendsAuthenticatedAndReportsAStoppedServer)
{
    TestServer::Options smtpOptions;
    smtpOptions.userName = QStringLiteral("mailer");
    // Holds the characters that mean something in a PHP string: both quotes, the dollar sign and
    // the backslash.
    smtpOptions.password = QStringLiteral("s3cret \"pa$$\\word'");
    std::unique_ptr<TestServer> smtp = TestServer::start(TestServer::Kind::Smtp, smtpOptions);
    ASSERT_TRUE(smtp);

    MemorySecretStore secrets;
    SKTDocument page;
    makeContactForm(page);
    page.pageSettings().pageOfficialName = QStringLiteral("Kontakt – Grüße");
    FormSettings &form = page.formSettings();
    form.formEmailServer = QStringLiteral("127.0.0.1:%1").arg(smtp->port());
    form.formEmailUsername = smtpOptions.userName;
    form.siteCCFeedbackEmail = QStringLiteral("copy@example.com");
    // The account name is made from the user name and the server, so both must be set before the
    // secret is stored.
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, form.secretAccount(), smtpOptions.password));
    QTemporaryDir site;
    // Generated text has just a placeholder for the password; it is filled in here, on the text
    // that goes to the site.
    writePage(site, FormMailPassword::insertPassword(generateOnce(page), form, secrets));
    TestServer::Options options;
    options.servedFolder = site.path();
    // PEAR's packages are older than PHP 8's deprecations.
    options.phpSettings = {QStringLiteral("display_errors=1"), QStringLiteral("error_reporting=E_ALL & ~E_DEPRECATED")};
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Php, options);
    ASSERT_TRUE(server);

    // Text beyond ASCII and a line longer than a mail server takes.
    const QString message = QStringLiteral("Grüße, 你好 ") + QString(2000, u'x');
    const QString sent = post(server->port(), with(validPost, "form4", message));
    EXPECT_TRUE(sent.contains(thanks)) << sent.toStdString();
    EXPECT_EQ(smtp->eventCount("LOGIN mailer"), 1);
    // Exactly one message must exist before the first stored file is read.
    ASSERT_EQ(smtp->eventCount("MAIL "), 1);
    const QString mail = QString::fromUtf8(smtp->fileContents("1.eml"));
    const QStringList headers = FormPost::headerLines(mail);
    // The envelope has to name the copy address too, since a Cc header by itself delivers nothing.
    // Headers are ASCII, so the subject with its umlauts travels as a base64 encoded word.
    for (const char *header : {"X-Envelope-To: owner@example.com,copy@example.com", "To: owner@example.com",
                               "From: owner@example.com", "Cc: copy@example.com", "Reply-To: ann@example.org",
                               "Subject: =?UTF-8?B?RmVlZGJhY2sgZnJvbSBLb250YWt0IOKAkyBHcsO8w59l?="})
        EXPECT_TRUE(headers.contains(header)) << header << " in " << headers.join('|').toStdString();
    for (const QString &header : contentHeaders)
        EXPECT_TRUE(headers.contains(header)) << header.toStdString() << " in " << headers.join('|').toStdString();
    EXPECT_TRUE(FormPost::bodyOf(mail).contains("<b>Extras</b><p>Sails, Oars<p>")) << mail.toStdString();
    EXPECT_TRUE(FormPost::bodyOf(mail).contains("<b>Message</b><p>" + message + "<p>")) << mail.toStdString();
    // 998 characters, without the line end, is the limit of the internet message format. The 2000
    // letters of the message keep to it only because base64 text is wrapped.
    EXPECT_LE(longestLine(mail), 998);

    // Stops the sink while the page still points to its port. The mail has been read by now.
    smtp.reset();
    const QString failed = post(server->port(), validPost);
    EXPECT_TRUE(failed.contains("Sorry, the form could not be sent.")) << failed.toStdString();
    EXPECT_FALSE(failed.contains(thanks));
}

} // namespace
