#include "SiteAppTest.h"

#include "codegen/FormPageFixture.h"

#include "document/FormMailPassword.h"
#include "document/FormSettings.h"
#include "editor/FormPreferences.h"
#include "editor/FormSettingsWindowController.h"
#include "platform/MemorySecretStore.h"
#include "publish/FormExtensionAlert.h"
#include "publish/FormPasswordAlert.h"
#include "publish/PagePublisher.h"

#include "support/FormPost.h"
#include "support/OpenedAddresses.h"
#include "support/PublishTestSupport.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>

namespace {

// The title the page carries in its head, beyond ASCII.
const QString kFormTitle = QStringLiteral("Kontakt – Grüße");

// A visitor's post of the contact form that the page mails.
const FormPost::Fields kContactPost = {{"form1", "Ann"},       {"form2", "ann@example.org"}, {"form3[]", "Sails"},
                                       {"form4", "Hello there"}, {"email", "email"}};

// The text of an answer, decoded as a browser does: by its byte-order mark,
// else as the UTF-8 the page declares.
QString decodedByByteOrderMark(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return decoder(bytes);
}

// A site of the form designer whose one page "index.calvent" holds a
// contact form with its title beyond ASCII, in the page encoding given, its
// mailer logging in to the SMTP server on 127.0.0.1; published to an FTP
// server there and exported as the user does, each copy then served by PHP
// and posted to as a visitor's browser posts it. The keyring is in memory
// and starts empty, as in a run whose keyring kept nothing.
class FormMailPasswordTest : public SiteAppTest {
protected:
    void SetUp() override
    {
        SiteAppTest::SetUp();
        useBundledFrameworks();
        QDesktopServices::setUrlHandler("file", &opened, "openUrl");
        smtp = TestServer::start(TestServer::Kind::Smtp);
        ftp = TestServer::start(TestServer::Kind::Ftp);
        ASSERT_TRUE(smtp && ftp);
        useTestServer(*ftp, ConnectionKeys::typeFTP);
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        closeApplication();
        for (const char *key : {ConnectionKeys::server, ConnectionKeys::username, ConnectionKeys::portnumber,
                                ConnectionKeys::connectiontype, ConnectionKeys::remotepath})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        SiteAppTest::TearDown();
    }

    // The site "Forms" of the form page in that encoding, made before the
    // application runs (the form is generated as its own test pages are, its
    // text then as written), under each of the names.
    QString makeFormSite(const QString &encoding, const QStringList &documentNames = {"index.calvent"},
                         const std::function<void(SKTDocument &)> &shape = {},
                         const std::function<QString(QString)> &written = {})
    {
        SKTDocument page;
        codegen_test::makeContactForm(page);
        if (shape)
            shape(page);
        page.pageSettings().pageOfficialName = kFormTitle;
        page.pageSettings().encodingType = encoding;
        FormSettings &form = page.formSettings();
        form.formEmailServer = QStringLiteral("127.0.0.1:%1").arg(smtp->port());
        form.formEmailUsername = smtp->userName();
        account = form.secretAccount();
        const QString root = folders.filePath(encoding);
        SiteFixture fixture(root);
        const QString generated = codegen_test::generateOnce(page);
        const QString text = written ? written(generated) : generated;
        for (const QString &name : documentNames)
            fixture.addPage(name, text);
        const QString site = QDir(root).filePath("Forms");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        return site;
    }

    // Chooses a Publish command and waits for the job to end.
    bool publish(SKTWindowController *window, const QString &command)
    {
        dialogs.alerts.clear();
        if (!choose(window, {"Publish", command}))
            return false;
        return TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000);
    }

    // Chooses an Export Source Files command with the folder as destination
    // and waits for its alert.
    bool exportTo(SKTWindowController *window, const QString &command, const QString &folder)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{folder}};
        if (!choose(window, {"Export", "Export Source Files", command}))
            return false;
        return TestWait::until([this] { return !dialogs.alerts.isEmpty(); }, 30000);
    }

    // The four ways a form page leaves, each with what it sends: the open
    // page, or every page of the site.
    struct LeavingPath {
        const char *name;
        std::function<bool()> run;
        bool publishes;
        bool wholeSite;
    };
    QList<LeavingPath> leavingPaths(SKTWindowController *window, const QString &exports)
    {
        return {
            {"Publish This Form", [this, window] { return publish(window, "Publish This Form"); }, true, false},
            {"Publish All Forms", [this, window] { return publish(window, "Publish All Forms"); }, true, true},
            {"Export This Form", [this, window, exports] { return exportTo(window, "Export This Form", exports); },
             false, false},
            {"Export All Forms in Group",
             [this, window, exports] { return exportTo(window, "Export All Forms in Group", exports); }, false, true},
        };
    }

    FormSettingsWindowController *shownFormSettings(SKTWindowController *window)
    {
        FormSettingsWindowController *sheet = window->formPreferences()->formSettingsWindow();
        return sheet && TestWait::until([sheet] { return sheet->isVisible(); }) ? sheet : nullptr;
    }

    // The form page "index.php" in the folder, served by PHP: a visit shows
    // the form in the encoding its head declares, and none of the mailer's
    // code or password; a visitor's post mails the owner through the SMTP
    // server.
    void expectTheServedFormMails(const QString &folder, const QString &password)
    {
        const QString file = QDir(folder).filePath("index.php");
        QFile copy(file);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = copy.readAll();
        const QString declared = DataCentre::grabEncodingType(file);
        EXPECT_EQ(declared, "UTF-8") << "PHP runs no UTF-16 file";
        EXPECT_FALSE(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"));
        EXPECT_TRUE(bytes.contains(kFormTitle.toUtf8())) << "the bytes are in the encoding declared";

        TestServer::Options options;
        options.servedFolder = folder;
        // PEAR's packages are older than PHP 8's deprecations.
        options.phpSettings = {QStringLiteral("display_errors=1"),
                               QStringLiteral("error_reporting=E_ALL & ~E_DEPRECATED")};
        const std::unique_ptr<TestServer> php = TestServer::start(TestServer::Kind::Php, options);
        ASSERT_TRUE(php);
        const QString address = QStringLiteral("http://127.0.0.1:%1/index.php").arg(php->port());
        const QString visit = decodedByByteOrderMark(FormPost::answer(address, {}));
        EXPECT_TRUE(visit.contains("<form")) << visit.left(400).toStdString();
        EXPECT_FALSE(visit.contains("<?php")) << visit.left(400).toStdString();
        EXPECT_FALSE(password.isEmpty() || visit.contains(password));
        const int mails = smtp->eventCount("MAIL ");
        const QString sent = FormPost::send(address, kContactPost);
        EXPECT_TRUE(sent.contains("Thank you for writing.")) << sent.toStdString();
        EXPECT_EQ(smtp->eventCount("MAIL "), mails + 1);
    }

    // The files under the folder that hold the text, in UTF-8 or UTF-16.
    static QStringList filesHolding(const QString &folder, const QString &text)
    {
        QStringList holding;
        QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            if (bytes.contains(text.toUtf8())
                || bytes.contains(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)))
                holding << file.fileName();
        }
        return holding;
    }

    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    OpenedAddresses opened;
    std::unique_ptr<TestServer> smtp;
    std::unique_ptr<TestServer> ftp;
    QString account;
};

} // namespace

// A form whose mailer logs in, its password lost since it was entered: both
// Publish commands and both exports stop before anything is sent or
// written, name the page and open its Form Settings. A password left empty
// there on purpose publishes; the password entered again makes the live
// form mail.
TEST_F(FormMailPasswordTest, ALostFormPasswordIsAskedForBeforeAnythingLeaves)
{
    const QString site = makeFormSite("UTF-8", {"index.calvent", "reply.calvent"});
    launch("Calvent Pro");
    SKTWindowController *window = openSite(site, 2);
    ASSERT_TRUE(window);
    const QString exports = folders.filePath("exports");

    const QStringList openPage{"index.calvent"};
    const QStringList bothPages{"index.calvent", "reply.calvent"};
    const QStringList refused{FormPasswordAlert::Message};
    const QStringList confirmedThenRefused{PagePublisher::confirmMessage, FormPasswordAlert::Message};
    for (const LeavingPath &path : leavingPaths(window, exports)) {
        SCOPED_TRACE(path.name);
        // Proceed where asked, then Form Settings.
        dialogs.alertAnswers = {0, 0};
        ASSERT_TRUE(path.run());
        ASSERT_EQ(dialogs.alertMessages(), path.publishes ? confirmedThenRefused : refused)
            << alertTexts().toStdString();
        const AlertRequest &alert = dialogs.alerts.last();
        for (const QString &page : bothPages)
            EXPECT_EQ(alert.informativeText.contains(page), path.wholeSite || openPage.contains(page))
                << alert.informativeText.toStdString();
        EXPECT_EQ(alert.buttons, QStringList{FormPasswordAlert::FormSettingsButton});
        FormSettingsWindowController *sheet = shownFormSettings(window);
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->emailPasswordTextField()->text().isEmpty());
        sheet->hide();
        EXPECT_EQ(ftp->eventCount("LOGIN"), 0);
        EXPECT_TRUE(QDir(exports).isEmpty()) << "nothing written";
    }

    // Saved with the password left empty on purpose: stored as empty, and
    // the form publishes with it.
    ASSERT_TRUE(choose(window, {"Settings", "Form Settings..."}));
    FormSettingsWindowController *sheet = shownFormSettings(window);
    ASSERT_TRUE(sheet);
    sheet->saveButton()->click();
    EXPECT_EQ(secrets.readSecret(FormSettings::secretService, account), QString());
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publish(window, "Publish This Form"));
    EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
        << alertTexts().toStdString();
    EXPECT_TRUE(ftp->fileContents("index.php")
                    .startsWith("<?php defined('FORM_MAIL_PASSWORD') || define('FORM_MAIL_PASSWORD', \"\"); ?>\n"));

    // Entered again, the password reaches the live form, which mails.
    ASSERT_TRUE(choose(window, {"Settings", "Form Settings..."}));
    sheet = shownFormSettings(window);
    ASSERT_TRUE(sheet);
    sheet->emailPasswordTextField()->setText(smtp->password());
    sheet->saveButton()->click();
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publish(window, "Publish This Form"));
    EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
        << alertTexts().toStdString();
    expectTheServedFormMails(ftp->root(), smtp->password());
}

// Every way a form page leaves, both publishes and both exports, writes it
// as the upload does: with its mailer's password, in the encoding its head
// declares, and never as UTF-16, which PHP would serve as its source,
// whatever the letter case of the charset or a charset that would give it
// (from a page file written elsewhere). Each copy, served by PHP, shows the
// form and mails a visitor's post.
TEST_F(FormMailPasswordTest, EveryPublishAndExportOfAFormMailsAndShowsNoCode)
{
    const QStringList encodings{QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("utf-16"),
                                QStringLiteral("ISO-8859-1")};
    QStringList sites;
    for (const QString &encoding : encodings)
        sites << makeFormSite(encoding);
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, account, smtp->password()));
    launch("Calvent Pro");
    for (qsizetype i = 0; i < encodings.size(); ++i) {
        const QString &encoding = encodings[i];
        SCOPED_TRACE(encoding.toStdString());
        SKTWindowController *window = openSite(sites[i], 1);
        ASSERT_TRUE(window);

        dialogs.alertAnswers = {0};
        ASSERT_TRUE(publish(window, "Publish This Form"));
        EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
            << alertTexts().toStdString();
        expectTheServedFormMails(ftp->root(), smtp->password());
        ASSERT_TRUE(QFile::remove(ftp->filePath("index.php")));

        dialogs.alertAnswers = {0};
        ASSERT_TRUE(publish(window, "Publish All Forms"));
        EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
            << alertTexts().toStdString();
        expectTheServedFormMails(ftp->root(), smtp->password());

        const QString thisForm = folders.filePath(encoding + "-this");
        ASSERT_TRUE(exportTo(window, "Export This Form", thisForm));
        EXPECT_EQ(dialogs.alertMessages(), QStringList{"Export Complete"}) << alertTexts().toStdString();
        expectTheServedFormMails(thisForm, smtp->password());

        const QString allForms = folders.filePath(encoding + "-all");
        ASSERT_TRUE(exportTo(window, "Export All Forms in Group", allForms));
        EXPECT_EQ(dialogs.alertMessages(), QStringList{"Export Complete"}) << alertTexts().toStdString();
        expectTheServedFormMails(QDir(allForms).filePath("Forms_SourceFiles"), smtp->password());

        // The page keeps its setting.
        EXPECT_EQ(window->document()->pageSettings().encodingType, encoding);
        closeSite(window);
    }
}

// The user pasted the mailer's password line from the page's source into
// its header code, in the form it had before and in the one that now opens
// the page. Published and served by PHP, the page shows neither the
// password nor a PHP error, though the password holds quotes and "?>"; the
// copies stay as the user wrote them, and the form mails.
TEST_F(FormMailPasswordTest, OnlyTheMailersOwnLineTakesThePassword)
{
    TestServer::Options options;
    options.password = QStringLiteral("q\"uo'te ?> $x");
    smtp = TestServer::start(TestServer::Kind::Smtp, options);
    ASSERT_TRUE(smtp);
    const QString pasted = QStringLiteral("$password = \"FORM-MAIL-PASSWORD\";\n") + FormMailPassword::placeholderLine;
    const QString site = makeFormSite("UTF-8", {"index.calvent"},
                                      [&](SKTDocument &page) { page.pageSettings().customHeaderCode = pasted; });
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, account, smtp->password()));
    launch("Calvent Pro");
    SKTWindowController *window = openSite(site, 1);
    ASSERT_TRUE(window);

    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publish(window, "Publish This Form"));
    EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
        << alertTexts().toStdString();
    const QString uploaded = QString::fromUtf8(ftp->fileContents("index.php"));
    EXPECT_TRUE(uploaded.contains(pasted)) << "the pasted lines stay as written";
    EXPECT_EQ(uploaded.count("q\\\"uo'te ?> \\$x"), 1) << "the password once, in the line that opens the page";
    expectTheServedFormMails(ftp->root(), smtp->password());
}

// A form page generated by an earlier version, whose mailer held the
// password's placeholder among its statements, has no line the password may
// go into: the export that would send it with the placeholder as password
// stops, says why and what to do, and writes nothing. Published once, the
// page is generated anew, and every copy then mails.
TEST_F(FormMailPasswordTest, AnOlderFormPageLeavesOnlyOnceGeneratedAnew)
{
    const QString mailersLine = QStringLiteral("$password = defined('FORM_MAIL_PASSWORD') ? FORM_MAIL_PASSWORD : \"\";");
    const QString site = makeFormSite("UTF-8", {"index.calvent"}, {}, [&](QString text) {
        EXPECT_TRUE(text.startsWith(FormMailPassword::placeholderLine + u'\n'));
        EXPECT_EQ(text.count(mailersLine), 1);
        return text.remove(0, FormMailPassword::placeholderLine.size() + 1)
            .replace(mailersLine, QStringLiteral("$password = \"FORM-MAIL-PASSWORD\";"));
    });
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, account, smtp->password()));
    launch("Calvent Pro");
    SKTWindowController *window = openSite(site, 1);
    ASSERT_TRUE(window);

    const QString exports = folders.filePath("exports");
    ASSERT_TRUE(exportTo(window, "Export All Forms in Group", exports));
    ASSERT_EQ(dialogs.alertMessages(), QStringList{"The Export Is Incomplete"}) << alertTexts().toStdString();
    const QString &reason = dialogs.alerts.first().informativeText;
    EXPECT_TRUE(reason.contains("index.php") && reason.contains("earlier version")) << reason.toStdString();
    EXPECT_TRUE(QDir(exports).isEmpty()) << "nothing written";

    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publish(window, "Publish This Form"));
    EXPECT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, "Upload Complete!"}))
        << alertTexts().toStdString();
    expectTheServedFormMails(ftp->root(), smtp->password());
    ASSERT_TRUE(exportTo(window, "Export All Forms in Group", exports));
    EXPECT_EQ(dialogs.alertMessages(), QStringList{"Export Complete"}) << alertTexts().toStdString();
    expectTheServedFormMails(QDir(exports).filePath("Forms_SourceFiles"), smtp->password());
}

// A form page whose publish extension is "html" (each page of the site):
// every path that would send or write it warns, naming the pages and the
// extension, with Cancel as the default; Cancel sends and writes nothing.
// The confirmation names the file that goes up; going on sends it.
TEST_F(FormMailPasswordTest, AFormPageUnderAnotherExtensionIsSentOnlyAfterTheWarning)
{
    const QString site =
        makeFormSite("UTF-8", {"index.calvent", "reply.calvent"},
                     [](SKTDocument &page) { page.pageSettings().publishExt = QStringLiteral("html"); });
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, account, smtp->password()));
    launch("Calvent Pro");
    SKTWindowController *window = openSite(site, 2);
    ASSERT_TRUE(window);
    const QString exports = folders.filePath("exports");
    const QString copies = QDir(gWorkingFolderPath).filePath("tempFiles");

    const QStringList openPage{"index.calvent"};
    const QStringList bothPages{"index.calvent", "reply.calvent"};
    const QStringList warned{FormExtensionAlert::Message};
    const QStringList confirmedThenWarned{PagePublisher::confirmMessage, FormExtensionAlert::Message};
    for (const LeavingPath &path : leavingPaths(window, exports)) {
        SCOPED_TRACE(path.name);
        // Proceed where asked, then the default, Cancel.
        dialogs.alertAnswers = {0, 0};
        ASSERT_TRUE(path.run());
        ASSERT_EQ(dialogs.alertMessages(), path.publishes ? confirmedThenWarned : warned) << alertTexts().toStdString();
        const AlertRequest &alert = dialogs.alerts.last();
        for (const QString &page : bothPages) {
            const QString published = QFileInfo(page).completeBaseName() + ".html";
            EXPECT_EQ(alert.informativeText.contains(page) && alert.informativeText.contains(published),
                      path.wholeSite || openPage.contains(page))
                << alert.informativeText.toStdString();
        }
        const char *goOn = path.publishes ? FormExtensionAlert::PublishButton : FormExtensionAlert::ExportButton;
        EXPECT_EQ(alert.buttons, QStringList({FormExtensionAlert::CancelButton, goOn}));
        EXPECT_EQ(ftp->eventCount("LOGIN"), 0) << "nothing sent";
        EXPECT_TRUE(QDir(exports).isEmpty()) << "nothing written";
        EXPECT_EQ(filesHolding(copies, smtp->password()), QStringList()) << "no copy made";
    }

    // Going on sends the file the confirmation names.
    dialogs.alertAnswers = {0, 1};
    ASSERT_TRUE(publish(window, "Publish This Form"));
    EXPECT_EQ(dialogs.alertMessages(),
              QStringList({PagePublisher::confirmMessage, FormExtensionAlert::Message, "Upload Complete!"}))
        << alertTexts().toStdString();
    EXPECT_TRUE(dialogs.alerts.first().informativeText.startsWith("This form (index.html) will be published."))
        << dialogs.alerts.first().informativeText.toStdString();
    EXPECT_TRUE(ftp->fileContents("index.html").startsWith("<?php defined('FORM_MAIL_PASSWORD')"));
    EXPECT_FALSE(QFileInfo::exists(ftp->filePath("index.php")));
}

// Leaving a responsive form page writes its published form into the
// private temporary folder with the placeholder, not the password; a
// publish leaves no copy with the password behind either. Only the file on
// the server holds it.
TEST_F(FormMailPasswordTest, NoTemporaryFileKeepsThePasswordAfterLeavingAPageOrPublishing)
{
    // A new site starts from the page the application ships.
    const QDir bundled(BundleInfo::bundledResourcePath());
    for (const QString &entry : bundled.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QFileInfo::exists(QDir(resources.path()).filePath(entry))) {
            ASSERT_TRUE(QFile::link(bundled.filePath(entry), QDir(resources.path()).filePath(entry)));
        }
    }
    launch("Kestrane Responsive Form Zezuvavi");
    dialogs.saveAnswers = {folders.filePath("Responsive")};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("addNewWebsite"))) << alertTexts().toStdString();
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window)) << alertTexts().toStdString();
    SKTDocument *page = window->document();
    ASSERT_TRUE(page && page->isFormPage());
    FormSettings &form = page->formSettings();
    form.siteFeedbackEmail = QStringLiteral("owner@example.org");
    form.formEmailServer = QStringLiteral("127.0.0.1:%1").arg(smtp->port());
    form.formEmailUsername = smtp->userName();
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, form.secretAccount(), smtp->password()));
    const QString pageFile = page->location().pageName + "." + page->location().pageFileExtension;

    // The step the window takes before it shows another page, which then
    // empties the temporary folder as it opens.
    ASSERT_TRUE(window->savePageBeingLeft());
    const QString leftCopy = QDir(gWorkingFolderPath).filePath("tempFiles/" + pageFile);
    QFile left(leftCopy);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly)) << leftCopy.toStdString();
    EXPECT_TRUE(left.readAll().startsWith(FormMailPassword::placeholderLine.toUtf8()));
    EXPECT_EQ(filesHolding(gWorkingFolderPath, smtp->password()), QStringList());
    const QString shown = QFileInfo(page->fileURL()).fileName();
    ASSERT_EQ(window->switchToPage(window->grabQuibButtonWithPageName(shown)),
              SKTWindowController::PageSwitch::Switched);
    EXPECT_EQ(filesHolding(gWorkingFolderPath, smtp->password()), QStringList());

    dialogs.alertAnswers = {0};
    dialogs.alerts.clear();
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("publishSinglePageWithImages")));
    ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));
    EXPECT_EQ(dialogs.alertMessages().value(0), PagePublisher::confirmMessage) << alertTexts().toStdString();
    EXPECT_TRUE(ftp->fileContents(pageFile).contains(smtp->password().toUtf8()));
    EXPECT_EQ(filesHolding(gWorkingFolderPath, smtp->password()), QStringList());
}
