/*
 * Checks the text that page generation writes for a contact form, mostly without running it. A
 * test sets up a document, changes settings or fields, generates the page and compares cut-out
 * parts with literal text, since the exact quoting and markers are what matters; some pages also
 * go through PHP's syntax check. Further tests read a generated page back into a new document and
 * compare the settings. The tests on the fixture follow the SMTP password, which stays out of the
 * generated page and is put in when a copy leaves.
 */
#include "FormPageFixture.h"

#include "codegen/FormMailer.h"
#include "codegen/core/PageGenerationRun.h"
#include "document/CodeGenerationServices.h"
#include "document/FormMailPassword.h"
#include "document/OutgoingPageCopy.h"
#include "document/PageFileReader.h"
#include "model/datacentre/PageMarkers.h"
#include "platform/MemorySecretStore.h"
#include "platform/PhpLiteral.h"
#include "support/GeneratedPages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace codegen_test;

// The text between two texts of the page (both must be there).
QString between(const QString &text, const QString &from, const QString &to)
{
    // Takes the first end text after the start text: in "a[b]c" the brackets stand at 1 and 3, so
    // mid(2, 1) gives "b". A missing text is reported, but the function still returns something,
    // so a second failure may follow in the caller.
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start + from.size());
    EXPECT_GE(start, 0) << from.toStdString();
    EXPECT_GT(end, start) << to.toStdString();
    return text.mid(start + from.size(), end - start - from.size());
}

// What the mail text of the generated page holds (mail() or SMTP).
QString mailMessage(const QString &page)
{
    // The SMTP code keeps the message in a double-quoted string, where $form1 is replaced in
    // place. The mail() code passes a single-quoted one, so there a field shows up as '.$form1.'
    // between two pieces of text.
    if (page.contains("$body = \""))
        return between(page, "$body = \"", "\";\n$host");
    return between(page, "chunk_split(base64_encode('", "')), $headers);");
}

// "php -l" over the text: the PHP interpreter's syntax check.
void expectValidPhp(const QString &text, const std::string &what)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("page.php"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // The text must be on disk before the other process reads it.
    file.close();
    QProcess php;
    php.setProcessChannelMode(QProcess::MergedChannels);
    // -n ignores the machine's php.ini, so the result doesn't depend on local settings. With
    // short_open_tag on, a bare "<?" opens PHP as well, so stray ones in the text are parsed too.
    php.start("php", {"-n", "-d", "short_open_tag=On", "-l", file.fileName()});
    // Also fails when php could not be started. The ASSERT leaves this helper alone; the calling
    // test goes on.
    ASSERT_TRUE(php.waitForFinished(60000)) << "php did not run";
    EXPECT_EQ(php.exitCode(), 0) << what << ": " << php.readAll().toStdString();
}

TEST(FormMailer, OnlyFormPagesGetTheFormCode)
{
    SKTDocument page;
    makeContactForm(page);
    // The type says html while the extension is still php, and the form code is written. Once the
    // extension changes as well it disappears, so the extension decides.
    page.location().pageFileType = QStringLiteral("html");
    EXPECT_TRUE(generateOnce(page).contains("function validateForm()")) << "the php extension makes a form page";
    page.location().pageFileExtension = QStringLiteral("html");
    EXPECT_FALSE(generateOnce(page).contains("validateForm"));
}

// The form code of a page: from its PHP block to the end of its markers.
QString formCodeOf(const QString &page)
{
    const QString end = QStringLiteral("==FORMRESPONSEEMAILCCEND\n?>\n");
    // "<?php" alone could match an earlier block, such as the password line that opens an SMTP
    // page, so the first variable is part of the search.
    const qsizetype start = page.indexOf("<?php\n$firstNumber");
    EXPECT_GE(start, 0);
    return page.mid(start, page.indexOf(end) + end.size() - start);
}

// The whole form code of the contact form, mailed with mail(), written out
// by hand.
TEST(FormMailer, TheContactFormsCodeIsTheGolden)
{
    SKTDocument page;
    makeContactForm(page);
    // An exact comparison: a wanted change to the form code needs the same change in the data
    // file. Standard strings make a mismatch readable in the test output.
    EXPECT_EQ(formCodeOf(generateOnce(page)).toStdString(), readDataFile("form-mailer.txt").toStdString());
}

// Each row changes a fresh contact form and gives the exact text expected between the last field's
// line and "$formSent = false;".
TEST(FormMailer, HeadersTakeOnlyThePagesAddressesAndAWellFormedReplyTo)
{
    struct Case {
        const char *name;
        std::function<void(SKTDocument &)> change;
        const char *headerBlock;
    };
    const Case cases[] = {
        {"no copy and no reply-to field: From and the content headers only, after an empty line",
         [](SKTDocument &page) {
             for (SKTText *text : page.textAreas())
                 text->setMarkAsReplyToEmailFlag(0);
         },
         "\n\n$headers=\"From:owner@example.com\\r\\nMIME-Version: 1.0\\r\\nContent-Type: text/html; charset=UTF-8\\r\\n"
         "Content-Transfer-Encoding: base64\\r\\n\";\n"},
        {"a copy address with line breaks and the reply-to field",
         [](SKTDocument &page) { page.formSettings().siteCCFeedbackEmail = "copy@example.com\r\nBcc: all@x.org"; },
         "\n$reply_email = formFieldIsEmail('form2') ? str_replace(array(\"\\r\", \"\\n\"), '', "
         "strip_tags($_REQUEST['form2'])) : false;\n"
         "$headers=\"From:owner@example.com\\r\\nMIME-Version: 1.0\\r\\nContent-Type: text/html; charset=UTF-8\\r\\n"
         "Content-Transfer-Encoding: base64\\r\\n\";\n"
         "$formCC = \"copy@example.comBcc: all@x.org\";\nif (filter_var($formCC, FILTER_VALIDATE_EMAIL) !== false)\n"
         "$headers.=\"CC:$formCC\\r\\n\";\nif ($reply_email !== false)\n"
         "$headers.=\"Reply-To:$reply_email\\r\\n\";\n"},
        {"two reply-to fields: the later one wins",
         [](SKTDocument &page) {
             // The 7 gives the field its name form7. It is appended behind the form's own reply-to
             // field, which makes it the later of the two.
             auto second = formField("text", 7, -11, QString(), 400);
             second->setMarkAsReplyToEmailFlag(1);
             page.insertGraphic(second, int(page.graphicsCount()));
         },
         "\n$reply_email = formFieldIsEmail('form7') ? str_replace(array(\"\\r\", \"\\n\"), '', "
         "strip_tags($_REQUEST['form7'])) : false;\n"
         "$headers=\"From:owner@example.com\\r\\nMIME-Version: 1.0\\r\\nContent-Type: text/html; charset=UTF-8\\r\\n"
         "Content-Transfer-Encoding: base64\\r\\n\";\nif ($reply_email !== false)\n"
         "$headers.=\"Reply-To:$reply_email\\r\\n\";\n"},
    };
    for (const Case &c : cases) {
        SKTDocument page;
        makeContactForm(page);
        c.change(page);
        const QString written = generateOnce(page);
        EXPECT_EQ(between(written, "$form4 = nl2br(formFieldText('form4'));\n", "$formSent = false;").toStdString(),
                  c.headerBlock)
            << c.name;
    }
}

TEST(FormMailer, TheMailListsTheFieldsByPlaceOrByPageOrder)
{
    SKTDocument page;
    makeContactForm(page);
    // The quotes and dots belong to the PHP: they close the single-quoted string, add the variable
    // and open the string again.
    const QString byPlace = "<b>Name</b><p>'.$form1.'<p><b>E-mail</b><p>'.$form2.'<p><b>Extras</b><p>'.$form3.'<p>"
                            "<b>Message</b><p>'.$form4.'<p>";
    EXPECT_EQ(mailMessage(generateOnce(page)), byPlace);

    // The name's label moves below the message: by place it follows it, in
    // page order it keeps its turn.
    page.textAreas().constLast()->setBounds(QRectF(10, 260, 300, 30));
    // The test relies on the form's last text area being the name's label. If the form were built
    // in another order, a different object would have moved and the expected texts would not fit.
    ASSERT_EQ(page.textAreas().constLast()->formType(), "textLabel");
    EXPECT_EQ(mailMessage(generateOnce(page)),
              "'.$form1.'<p><b>E-mail</b><p>'.$form2.'<p><b>Extras</b><p>'.$form3.'<p><b>Message</b><p>'.$form4."
              "'<p><b>Name</b><p>");
    page.formSettings().formOrderLayoutOption = 1;
    EXPECT_EQ(mailMessage(generateOnce(page)), byPlace);
}

TEST(FormMailer, TheIPLineRedirectAndMailerFollowTheSettings)
{
    SKTDocument page;
    makeContactForm(page);
    FormSettings &form = page.formSettings();
    form.grabIPFlag = 1;
    form.formRedirectURL = QStringLiteral("https://example.com/thanks?a=1&b='2'");
    // A server alone doesn't switch the mailer; the user name set further down does. The first
    // half therefore still expects mail().
    form.formEmailServer = QStringLiteral("smtp.example.com");
    QString written = generateOnce(page);
    EXPECT_TRUE(mailMessage(written).endsWith("<p><br>Message sent from IP: '.$ip.'<p>"));
    EXPECT_TRUE(written.contains("$form4 = nl2br(formFieldText('form4'));\n\n$ip=$_SERVER['REMOTE_ADDR'];\n"));
    // The address stands in a single-quoted HTML attribute, so its apostrophes must become
    // entities or they would end it.
    EXPECT_TRUE(written.contains("if ($formSent)\necho\"<meta http-equiv='refresh' content='0; "
                                 "url=https://example.com/thanks?a=1&amp;b=&#39;2&#39;'>\";\nelse\n"));
    EXPECT_FALSE(written.contains("SMTP_EMAIL")) << "a server without a user name keeps mail()";
    EXPECT_TRUE(written.contains("$formSent = mail($formTo, 'Feedback from Contact', "));

    form.formEmailUsername = QStringLiteral("mailer");
    written = generateOnce(page);
    // The password marker is written empty, even though server and user name are given.
    EXPECT_TRUE(written.contains("//====SMTP_EMAIL_SERVER_START==smtp.example.com==SMTP_EMAIL_SERVER_END\n"
                                 "//====SMTP_EMAIL_USERNAME_START==mailer==SMTP_EMAIL_USERNAME_END\n"
                                 "//====SMTP_EMAIL_PASSWORD_START====SMTP_EMAIL_PASSWORD_END\n"));
    EXPECT_TRUE(mailMessage(written).endsWith("$form4<p><p><br>Message sent from IP: $ip<p>"));
    EXPECT_FALSE(written.contains("mail($formTo"));
}

// Two forms of the same message are compared: one reduced to what an alert string can hold, and
// one in a marker that keeps it complete for reading back.
TEST(FormMailer, MessagesAreCleanedForAlertsWhileTheMarkersKeepThemAsTyped)
{
    SKTDocument page;
    makeContactForm(page);
    FormSettings &form = page.formSettings();
    form.formRequiredResponse = QStringLiteral("Don't {forget} (all) <b>fields</b>;\\ \r\nthanks");
    form.formSentResponse = QStringLiteral("It's sent </SCRIPT><?php phpinfo(); ?>");
    const QString written = generateOnce(page);
    // The alert loses brackets, braces, angle brackets and the semicolon, so "<b>fields</b>;" ends
    // up as "bfields/b". The apostrophe and the backslash are escaped, and the line break becomes
    // \r\n in writing. The marker is a "//" comment that a real line break would end, hence
    // &#13;&#10;.
    EXPECT_TRUE(written.contains("alert('Don\\'t forget all bfields/b\\\\ \\r\\nthanks');\n"
                                 "//FORMMISSINGMSGDon't {forget} (all) &lt;b&gt;fields&lt;/b&gt;;\\ &#13;&#10;thanks"
                                 "FORMMISSINGMSGEND\n"));
    EXPECT_TRUE(written.contains("else{\n//FORMRESPONSEMSGIt's sent &lt;/SCRIPT&gt;&lt;?php phpinfo(); ?&gt;"
                                 "FORMRESPONSEMSGEND\nreturn true;\n}"))
        << "the client no longer alerts the sent message";
    // Within a PHP string the tags and "?>" are ordinary characters, so here only the apostrophe
    // needs a backslash.
    EXPECT_TRUE(written.contains("formAlert('It\\'s sent </SCRIPT><?php phpinfo(); ?>');"))
        << "the server shows it, through json_encode";
    // Curly quotes turn into straight ones first and are then escaped like typed ones.
    EXPECT_EQ(FormMailer::cleanedMessage(QString::fromUtf8("\u2018Sent\u2019")), "\\'Sent\\'");
}

TEST(FormMailer, TheSubmitTextIsStoredCleanedAndStaysSoOnTheNextRun)
{
    SKTDocument page;
    makeContactForm(page, false);
    page.formSettings().formSubmitButtonValue = QStringLiteral("Send \"it\" (now); it's free");
    // Generating writes the cleaned text back into the settings, so the second run starts from
    // "it\'s". Escaping that again would add a backslash with each run.
    const QString first = generateTwice(page);
    EXPECT_EQ(page.formSettings().formSubmitButtonValue, "Send it now it\\'s free");
    EXPECT_TRUE(first.contains("//FORMSUBMITSend it now it\\'s freeFORMSUBMITEND\n"));
}

TEST(FormMailer, TheResponsiveSmtpMailShowsValuesWithoutConcatenationQuotes)
{
    SKTDocument page;
    makeContactForm(page);
    page.formSettings().formEmailServer = QStringLiteral("smtp.example.com");
    page.formSettings().formEmailUsername = QStringLiteral("mailer");
    // The run is filled by hand instead of by a page, so the form code can be tested on known
    // blocks. Extras comes before name in the list and also has the smaller originY.
    PageGenerationRun run(page, QStringLiteral("index"), true, false);
    CodeWidgetHelper name;
    name.formResponseBody = QStringLiteral("$form1 = formFieldText('form1');\n");
    name.formMessageBody = QStringLiteral("<b>Name</b><p>'.$form1.'<p>");
    name.originY = 40;
    CodeWidgetHelper extras;
    extras.formResponseBody = QStringLiteral("$form3 = formFieldList('form3');\n");
    extras.formMessageBody = QStringLiteral("<b>Extras &#39;n&#36;</b><p>'.$form3.'<p>");
    extras.originY = 10;
    run.topLevelBlocks = {extras, name};
    run.sectionsArranged = true;
    // The mode is global and other tests read it, so its old value is put back right after the
    // call.
    const bool responsive = gResponsiveLayoutMode;
    gResponsiveLayoutMode = true;
    const QString code = FormMailer::generateFormCode(run);
    gResponsiveLayoutMode = responsive;
    // '.$form3.' is reduced to $form3, because the SMTP message is double-quoted. The entities
    // must stay: turning &#36; back into a dollar sign would let PHP read "$</b>" as part of its
    // string syntax.
    EXPECT_EQ(mailMessage(code), "<b>Extras &#39;n&#36;</b><p>$form3<p><b>Name</b><p>$form1<p>");
    EXPECT_TRUE(code.contains("{$form3 = formFieldList('form3');\n$form1 = formFieldText('form1');\n\n"));
}

// Settings, titles and labels holding quotes, backslashes and PHP variables
// stay plain text in every generated form page: both mailers, the design
// form and the published page of the responsive editions.
TEST(FormMailer, HostileSettingsAndLabelsGiveValidPhpThatKeepsThemAsText)
{
    // Can break out in several ways: either quote ends a string, the dollar forms read variables,
    // "?>" leaves PHP and the line break splits a header. The curly quotes are there because they
    // become straight ones and then need escaping too.
    const QString hostile = QString::fromUtf8("a'b\"c\\d$x${phpinfo()}{$y}\u2019\u201D?>\r\n<?php");
    const struct {
        const char *name;
        bool smtp;
        bool responsive;
    } cases[] = {{"mail()", false, false}, {"SMTP", true, false}, {"published responsive SMTP", true, true}};
    for (const auto &c : cases) {
        // The edition settings are global, so each case starts from the defaults; the reset after
        // the loop does the same for later tests.
        resetEditionSettings();
        SKTDocument page;
        makeContactForm(page);
        if (c.responsive) {
            gAppDisplayName = QStringLiteral("Tarnel");
            gResponsiveLayoutMode = true;
        }
        page.pageSettings().pageOfficialName = hostile.left(hostile.indexOf("?>"));
        FormSettings &form = page.formSettings();
        for (QString *setting : {&form.siteFeedbackEmail, &form.siteCCFeedbackEmail, &form.formRedirectURL,
                                 &form.formSentResponse, &form.formRequiredResponse, &form.formEmailVerificationMsg,
                                 &form.formBotCheckerResponse})
            *setting = hostile;
        if (c.smtp) {
            form.formEmailServer = hostile;
            form.formEmailUsername = hostile;
        }
        // Inserted at the front, so the label's text gets into the mail along with the form's own
        // fields.
        page.insertGraphic(formField("textLabel", 9, -99, hostile, 500), 0);
        page.insertGraphic(formField("text", 9, -99, QString(), 530), 0);
        PageGenerator generator;
        const QString written = generatePage(generator, page, page.location().pageName, c.responsive);
        expectValidPhp(written, c.name);
        // The syntax check alone isn't enough: a page that reads $x as a variable is valid PHP as
        // well, so the literals are compared too. The value's own "?>" is followed by a carriage
        // return and can't be mistaken for the end of the block.
        const QString php = between(written, "<?php\n", "\n?>\n");
        // The SMTP value is double-quoted, so dollar signs are escaped and the line break stays.
        // The mail() value is single-quoted, leaves dollar signs alone and has lost its line
        // break, as a header value must.
        if (c.smtp)
            EXPECT_TRUE(php.contains("$host = \"a'b\\\"c\\\\d\\$x\\${phpinfo()}{\\$y}'\\\"?>\r\n<?php\";")) << c.name;
        else
            EXPECT_TRUE(php.contains("$formTo = 'a\\'b\"c\\\\d$x${phpinfo()}{$y}\\'\"?><?php';")) << c.name;
    }
    resetEditionSettings();
}

TEST(FormMailer, TheReaderGivesEveryFormSettingBackAsWritten)
{
    SKTDocument page;
    makeContactForm(page);
    FormSettings &form = page.formSettings();
    // Contains what could end a marker early: the closing signs of HTML comments, block comments
    // and PHP, and the name of another marker. The ready-made entity must come back as an entity
    // and not as a bare ampersand.
    form.formSentResponse = QStringLiteral("Sent <b>&amp;</b> -->\r\nthanks */ ?> FORMSUBMIT");
    form.formRequiredResponse = QStringLiteral("Missing\nfields < 2 &lt;\u2028line\u2029paragraph");
    form.formEmailVerificationMsg = QStringLiteral("Bad\r\naddress");
    form.formBotCheckerResponse = QStringLiteral("Wrong </SCRIPT>");
    form.formRedirectURL = QStringLiteral("https://example.com/?a=1&b=<2>");
    form.siteFeedbackEmail = QStringLiteral("owner@example.com?>");
    form.siteCCFeedbackEmail = QStringLiteral("copy@example.com");
    form.formEmailServer = QStringLiteral("smtp.example.com:2525");
    form.formEmailUsername = QStringLiteral("mailer&co");
    form.grabIPFlag = 1;
    form.formOrderLayoutOption = 1;
    // The comparisons below use the settings as they stand after this call, through the reference,
    // because generating may store a cleaned value.
    const QString written = generateTwice(page);
    // Script ends a "//" comment at the line and paragraph separators too.
    for (QStringView line : QStringView(written).split(u'\n'))
        if (line.contains(u"FORMMISSINGMSG")) {
            EXPECT_FALSE(line.contains(QChar(0x2028))) << line.toString().toStdString();
            EXPECT_FALSE(line.contains(QChar(0x2029))) << line.toString().toStdString();
        }

    QTemporaryDir site;
    // A new document, so the settings compared below can't be left over from the one that was
    // written.
    SKTDocument reopened;
    reopened.location().pageName = QStringLiteral("index");
    reopened.location().pageFileExtension = QStringLiteral("php");
    PageFileReader(reopened).presentObjects(written, "index", site.path(), "index", site.filePath("index.php"));
    const FormSettings &read = reopened.formSettings();
    EXPECT_EQ(read.formSentResponse, form.formSentResponse);
    EXPECT_EQ(read.formRequiredResponse, form.formRequiredResponse);
    EXPECT_EQ(read.formEmailVerificationMsg, form.formEmailVerificationMsg);
    EXPECT_EQ(read.formBotCheckerResponse, form.formBotCheckerResponse);
    EXPECT_EQ(read.formRedirectURL, form.formRedirectURL);
    EXPECT_EQ(read.siteFeedbackEmail, form.siteFeedbackEmail);
    EXPECT_EQ(read.siteCCFeedbackEmail, form.siteCCFeedbackEmail);
    EXPECT_EQ(read.formEmailServer, form.formEmailServer);
    EXPECT_EQ(read.formEmailUsername, form.formEmailUsername);
    EXPECT_EQ(read.formSubmitButtonValue, form.formSubmitButtonValue);
    EXPECT_EQ(read.grabIPFlag, 1);
    EXPECT_EQ(read.formOrderLayoutOption, 1);

    // Written again, the settings read give the same bytes.
    page.formSettings() = read;
    // Catches what the single comparisons might miss: a setting read wrongly changes the text if
    // the page depends on it.
    EXPECT_EQ(generateOnce(page).toStdString(), written.toStdString());
}

// The ampersand is encoded too, so an entity typed by the user can be told from one the encoder
// made. "&#39;" becomes "&amp;#39;" and decodes to "&#39;" again, not to an apostrophe. Decoding
// must take one pass: a second would turn the value's "&amp;lt;" into "&lt;".
TEST(FormMailer, CommentValuesDecodeExactlyTheirOwnEntities)
{
    const QString value = QStringLiteral("a&b<c>d\r\ne &#39; &quot; &amp;lt;\u2028\u2029");
    const QString encoded = PageMarkers::encodeCommentValue(value);
    EXPECT_EQ(encoded, "a&amp;b&lt;c&gt;d&#13;&#10;e &amp;#39; &amp;quot; &amp;amp;lt;&#8232;&#8233;");
    EXPECT_EQ(PageMarkers::decodeCommentValue(encoded), value);
    // The last "&amp" has no semicolon and so isn't an entity to decode.
    EXPECT_EQ(PageMarkers::decodeCommentValue("&#39;&quot;&copy;&amp"), "&#39;&quot;&copy;&amp")
        << "other entities stay as they are";
}

// A contact form that mails through smtp.example.com as "mailer".
class FormMailerPassword : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeContactForm(page);
        page.formSettings().formEmailServer = QStringLiteral("smtp.example.com");
        page.formSettings().formEmailUsername = QStringLiteral("mailer");
    }

    // The order of the members matters: the store and the generator must exist before the seams
    // take their addresses, and destruction in reverse removes each seam before the object it
    // points to.
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> installed{&secrets};
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    SKTDocument page;
};

// The copy a form page leaves in through OutgoingPageCopy, as every upload
// and export writes it; none when it was refused.
std::optional<QString> leavingCopy(const QString &pageFile, const FormMailPassword &password)
{
    // The copy lies beside the page under a fixed name, so a second call in the same folder meets
    // the file of the first.
    const QString copy = QFileInfo(pageFile).dir().filePath("leaving.php");
    if (!OutgoingPageCopy::write(pageFile, password, true, copy))
        return std::nullopt;
    QFile file(copy);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The password goes into the line that opens the page, which the generator
// writes for the mailer, and nowhere else: neither the generated page, nor
// its published form kept in the work folder, nor a copy of the password
// line the user put into the page's header code, which leaves exactly as
// written. A password with quotes and "?>" keeps the page valid PHP.
TEST_F(FormMailerPassword, ThePasswordIsOnlyInTheMailersLineOfTheCopyThatLeaves)
{
    const QString password = QStringLiteral("pa$$ \"w\\ord'${x} ?>");
    FormSettings &form = page.formSettings();
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, form.secretAccount(), password));
    EXPECT_EQ(form.secretAccount(), "mailer@smtp.example.com");
    // Repeats the line that gets replaced, and the placeholder on its own. Replacing by a plain
    // search over the page would fill in these as well.
    const QString usersCode = FormMailPassword::placeholderLine + "\n$password = \"FORM-MAIL-PASSWORD\";";
    page.pageSettings().customHeaderCode = usersCode;

    const QString written = generateOnce(page);
    // Looks for the password's backslash part as PHP would have it escaped; the next check looks
    // for the raw beginning.
    EXPECT_FALSE(written.contains("w\\\\ord")) << "the generated page holds no password";
    EXPECT_FALSE(written.contains("pa$$"));
    EXPECT_TRUE(written.startsWith(FormMailPassword::placeholderLine + "\n"));

    QTemporaryDir folder;
    const QString published = folder.filePath("contact.php");
    ASSERT_TRUE(page.exportPublishVersion(published));
    // The lookup is a step of its own, and its result is handed to the writing of the copy.
    const std::optional<QString> filled = leavingCopy(published, FormMailPassword::lookUp(form, secrets));
    ASSERT_TRUE(filled);
    EXPECT_TRUE(filled->startsWith("<?php defined('FORM_MAIL_PASSWORD') || "
                                   "define('FORM_MAIL_PASSWORD', \"pa\\$\\$ \\\"w\\\\ord'\\${x} ?>\"); ?>\n"));
    EXPECT_EQ(filled->count("pa\\$\\$"), 1) << "the password once, in the mailer's line";
    EXPECT_TRUE(filled->contains(usersCode)) << "the user's copies of the line stay as written";
    QFile scratch(published);
    ASSERT_TRUE(scratch.open(QIODevice::ReadOnly));
    // Read after the copy was written, so this also shows that filling in the password didn't
    // touch the source file.
    EXPECT_EQ(QString::fromUtf8(scratch.readAll()), written) << "the published form kept here has no password";
    EXPECT_FALSE(generatePage(generator, page, page.location().pageName, true).contains("pa$$"))
        << "nor does the text the source view shows";
    // The password's "?>" stands inside a string literal, where it doesn't end the PHP block.
    expectValidPhp(*filled, "filled");

    // The account is made from the user name, so it is now another one, for which the store has no
    // secret. The text then comes back unchanged.
    form.formEmailUsername = QStringLiteral("other");
    EXPECT_EQ(FormMailPassword::insertPassword(written, form, secrets), written) << "no password for another account";
    form.formEmailUsername = QStringLiteral("mailer");
    // One line feed in front is enough for the placeholder no longer to open the page.
    const QString opensNothing = "\n" + written;
    EXPECT_EQ(FormMailPassword::insertPassword(opensNothing, form, secrets), opensNothing)
        << "the line counts only where it opens the page";
}

// The password leaves as typed, escaped only for its PHP string: no page
// pass turns its signs into entities. An upload encoding that cannot hold
// one of its characters stops the copy with a message that says so.
TEST_F(FormMailerPassword, ThePasswordLeavesAsTypedOrNotAtAll)
{
    // The ordinary literal would make the curly quotes straight and so change the password. Here
    // just the dollar sign gets a backslash.
    const QString password = QString::fromUtf8("S3cr€t£ “$”");
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, page.formSettings().secretAccount(), password));

    QTemporaryDir folder;
    const QString published = folder.filePath("contact.php");
    ASSERT_TRUE(page.exportPublishVersion(published));
    const std::optional<QString> filled =
        leavingCopy(published, FormMailPassword::lookUp(page.formSettings(), secrets));
    ASSERT_TRUE(filled);
    EXPECT_TRUE(filled->contains(QString::fromUtf8("'FORM_MAIL_PASSWORD', \"S3cr€t£ “\\$”\"); ?>")));

    // The first copy must go, or the check at the end would find it and couldn't show that the
    // refused one was never written.
    ASSERT_TRUE(QFile::remove(folder.filePath("leaving.php")));
    // Windows-1251 has no pound sign, so this password can't be written in it. The page is
    // exported again because the encoding has changed.
    page.pageSettings().encodingType = QStringLiteral("Win-1251");
    ASSERT_TRUE(page.exportPublishVersion(published));
    const FormMailPassword lookedUp = FormMailPassword::lookUp(page.formSettings(), secrets);
    // Asked directly here for the message; leavingCopy further down shows that writing the copy
    // refuses for itself.
    const OperationResult refused = lookedUp.checkEncoding(QStringLiteral("Win-1251"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.errorText().contains("password")) << refused.errorText().toStdString();
    EXPECT_TRUE(refused.errorText().contains("Win-1251")) << refused.errorText().toStdString();
    EXPECT_FALSE(leavingCopy(published, lookedUp));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("leaving.php")));
}

TEST(FormMailer, PhpLiteralsEscapeOnlyWhatTheirQuotingNeeds)
{
    const QString text = QString::fromUtf8("a'b\"c\\d$e\u2019\u00A9");
    EXPECT_EQ(PhpLiteral::singleQuoted(text), "a\\'b\"c\\\\d$e\\'&copy;");
    EXPECT_EQ(PhpLiteral::doubleQuoted(text), "a'b\\\"c\\\\d\\$e'&copy;");
    EXPECT_EQ(PhpLiteral::doubleQuotedAsTyped(text), QString::fromUtf8("a'b\\\"c\\\\d\\$e\u2019\u00A9"));
    // Line breaks are removed without a space in their place, so the text after them joins the
    // first line and can't start a header.
    EXPECT_EQ(PhpLiteral::headerValue("to@x.org\r\nBcc: y@z.org\n"), "to@x.orgBcc: y@z.org");
}

} // namespace
