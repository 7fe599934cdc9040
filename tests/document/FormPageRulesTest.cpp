/*
 * Checks what reading a form page leaves in the document: mailer settings, messages, header code
 * and one record for each field or label. Most tests go through PageFileReader::presentObjects,
 * which fills the document it was made with; the password test calls
 * FormPageRules::readFormSettings directly. Secrets and dialogs are replaced through ScopedSeam,
 * so a test can look at the stored password and the alerts raised. The document's location has to
 * be set before reading, because its file extension or type decides whether the form settings are
 * read at all.
 */
#include "PageFixtures.h"

#include "document/FormPageRules.h"
#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTText.h"
#include "platform/MemorySecretStore.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Gives each test a document set up as a form page and a secret store in memory.
class FormPageRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The "php" extension is what makes this a form page; with "html" and no page type the
        // form settings would be left alone.
        document.location().pageName = QStringLiteral("form-page");
        document.location().pageFileExtension = QStringLiteral("php");
    }
    void TearDown() override
    {
        // Edition settings and runtime state outlive a single test, so they are put back here to
        // keep one test from affecting the next.
        resetEditionSettings();
        resetRuntimeState();
    }
    // Reads into the fixture's document and returns the page records. The page name serves as two
    // of the arguments; the path may stay empty for text that comes from no file.
    QList<PageRecord> read(const QString &text, const QString &pageName = QStringLiteral("form-page"),
                           const QString &path = {})
    {
        return PageFileReader(document).presentObjects(text, pageName, QString(), pageName, path);
    }
    // The index has to be in range, so tests check the array's size first. The reference lasts as
    // long as the document keeps the record.
    const myTextView &field(int index) const { return *document.pageRecords().textViewArray.at(index); }

    SKTDocument document;
    // Declared before the seam that is given its address: members are destroyed in reverse order,
    // so the seam goes first and never points to a store that is gone.
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
};

TEST_F(FormPageRulesTest, AFormPageReadsItsMailerAndEveryKindOfField)
{
    const QString name = QStringLiteral("form-page.php");
    const QList<PageRecord> records = read(PageFixtures::text(name), QStringLiteral("form-page"), PageFixtures::path(name));

    const FormSettings &form = document.formSettings();
    EXPECT_EQ(form.formRedirectURL, QStringLiteral("thanks.html"));
    EXPECT_EQ(form.formEmailServer, QStringLiteral("smtp.example.com"));
    EXPECT_EQ(form.formEmailUsername, QStringLiteral("mailer"));
    EXPECT_EQ(form.grabIPFlag, 1);
    EXPECT_EQ(form.formOrderLayoutOption, 1);
    EXPECT_EQ(form.siteFeedbackEmail, QStringLiteral("owner@example.com"));
    EXPECT_EQ(form.siteCCFeedbackEmail, QStringLiteral("copy@example.com"));
    EXPECT_EQ(form.formSubmitButtonValue, QStringLiteral("Send it"));
    EXPECT_EQ(form.formEmailVerificationMsg, QStringLiteral("That address looks wrong"));
    EXPECT_EQ(form.formBotCheckerResponse, QStringLiteral("Wrong sum"));
    EXPECT_EQ(form.formRequiredResponse, QStringLiteral("Please fill in everything"));
    EXPECT_EQ(form.formSentResponse, QStringLiteral("Thanks, we will write back"));
    // The old page's password went to the keyring, filed by user and server.
    EXPECT_EQ(secrets.readSecret(FormSettings::secretService, QStringLiteral("mailer@smtp.example.com")),
              QStringLiteral("s3cret pass"));
    // The header code is one string, with the scripts' lines joined by a line break.
    EXPECT_EQ(document.pageSettings().customHeaderCode,
              QStringLiteral("<script>var form = 1;</script>\n<script>var fields = 12;</script>"));
    EXPECT_TRUE(document.pageSettings().notSupportedFontSet.contains(QStringLiteral("No Such Family")));

    // An assertion rather than an expectation, since the indexes used below would run past a
    // shorter array.
    ASSERT_EQ(document.pageRecords().textViewArray.size(), 12);
    const auto &all = document.pageRecords().textViewArray;
    // Option labels name their buttons, which show the labels' texts.
    EXPECT_EQ(field(0).optionTextView(), all.at(1));
    // The order of the pair does not matter: label 2 comes before its button 3, but label 5 comes
    // after its button 4.
    EXPECT_EQ(field(2).optionTextView(), all.at(3));
    EXPECT_EQ(field(5).optionTextView(), all.at(4));
    // The nine records that are not option labels; 0, 2 and 5 are covered by the links above. The
    // tags run against the index, adding up to 12 with it: record 1 has tag 11, record 11 has tag
    // 1.
    const struct {
        int index;
        QString formType;
        QRectF frame;
        QString text;
        int formTag;
        int formOptionTag;
        int tag;
    } fields[] = {
        {1, "radio", QRectF(40, 42, 15, 15), "Red", 5, 1, 11},
        {3, "radio", QRectF(40, 72, 15, 15), "Blue", 5, 2, 9},
        {4, "checkbox", QRectF(40, 102, 15, 15), "Subscribe", 6, 1, 8},
        {6, "text", QRectF(40, 140, 200, 20), "name@example.com", 7, -11, 6},
        {7, "text", QRectF(40, 180, 40, 20), "3", 8, -22, 5},
        {8, "textLabel", QRectF(0, 180, 200, 20), "1+2=", 8, -22, 4},
        {9, "textarea", QRectF(40, 220, 300, 80), "Paragraph Placeholder", 9, SKTGraphic::NoMembership, 3},
        {10, "submit", QRectF(40, 320, 70, 25), "Send it", 11, SKTGraphic::NoMembership, 2},
        {11, "text", QRectF(300, 140, 9999, 20), "Text Field Placeholder", 10, 2, 1},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.index);
        const myTextView &r = field(f.index);
        EXPECT_EQ(r.formType(), f.formType);
        EXPECT_EQ(r.frame(), f.frame);
        EXPECT_EQ(r.textView().string(), f.text);
        EXPECT_EQ(r.formTag(), f.formTag);
        EXPECT_EQ(r.formOptionTag(), f.formOptionTag);
        EXPECT_EQ(r.tag(), f.tag);
        EXPECT_EQ(r.tableNumber(), SKTGraphic::NoMembership);
    }

    // A button's rule names no fill: it keeps the white it was made with,
    // which the element made from it takes.
    for (const int button : {1, 3, 4})
        EXPECT_EQ(field(button).backgroundHexColorString(), QStringLiteral("FFFFFF")) << "field " << button;

    // The email field carries the most declarations, so it stands for the flags, group, lock,
    // colors, border and padding.
    const myTextView &email = field(6);
    EXPECT_EQ(email.markAsReplyToEmailFlag(), 1);
    EXPECT_EQ(email.formRequiredFlag(), 1);
    EXPECT_TRUE(email.moveLock());
    EXPECT_EQ(email.groupNumber(), 4);
    EXPECT_EQ(email.responsiveResizeFlag(), 1);
    EXPECT_EQ(email.responsiveAlignment(), 2);
    // The fill is kept twice, as a color in the text view and as a hex string in the record, and
    // both have to come from the same rule.
    EXPECT_EQ(email.textView().backgroundColor(), QColor(0xFF, 0xFF, 0xEE));
    EXPECT_EQ(email.backgroundHexColorString(), QStringLiteral("FFFFEE"));
    EXPECT_EQ(email.textView().borderLine(), QStringLiteral("solid"));
    EXPECT_EQ(email.borderWidth(), 2);
    EXPECT_EQ(email.borderHexColorString(), QStringLiteral("336699"));
    EXPECT_FLOAT_EQ(email.cornerRadius(), 3);
    EXPECT_EQ(email.topPadding(), 5);
    EXPECT_EQ(email.topPaddingType(), QStringLiteral("pixel"));
    EXPECT_EQ(email.textColorString(), QStringLiteral("333333"));
    EXPECT_EQ(email.textView().fontName(), QStringLiteral("DejaVu Sans"));

    const myTextView &area = field(9);
    // Each side keeps its own unit, so all four are checked; the email field's top padding has
    // "pixel" instead.
    for (const OptionalText &type : {area.topPaddingType(), area.bottomPaddingType(), area.leftMarginType(),
                                     area.rightMarginType()})
        EXPECT_EQ(type, QStringLiteral("%"));
    EXPECT_EQ(area.textView().backgroundColor(), QColor(Qt::white));

    const myTextView &submit = field(10);
    EXPECT_EQ(submit.textAlignment(), QStringLiteral("center"));
    EXPECT_EQ(submit.hoverColorString(), QStringLiteral("003366"));
    EXPECT_EQ(submit.hoverTextColorString(), QStringLiteral("FFFF00"));
    EXPECT_EQ(submit.textColorString(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(submit.colorString(), QStringLiteral("336699"));

    // Every field and label becomes a text element of its own.
    const auto graphics = SKTGraphic::graphicsWithProperties(records, QStringLiteral("form-page"));
    // The records returned by the reader are enough to make the elements, one for each of the 12.
    ASSERT_EQ(graphics.size(), 12u);
    // qobject_cast gives null for an element of another class, so this checks the kind and not
    // just the number.
    for (const auto &graphic : graphics)
        EXPECT_NE(qobject_cast<SKTText *>(graphic.get()), nullptr);
}

// A form page's edge cases, each a small page and what the document holds
// after reading it.
// An old page's password never replaces one the user stored for that
// account; the user is told once, and a page with the same password says
// nothing.
TEST_F(FormPageRulesTest, AnOldPagesPasswordKeepsTheOneStored)
{
    // Stands in for the real dialogs and collects the alerts. It is declared before its seam so
    // that it outlives it.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    const QString account = QStringLiteral("keeper@smtp.kept.example");
    // The user's password has to be stored before the first read; with nothing stored, the page's
    // password would be filed instead, as the full form page above shows.
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, account, QStringLiteral("stored by the user")));
    // The %1 is filled with a different password for each read; server and user name stay the
    // same, so each read concerns the same account.
    const QString head = QStringLiteral("//====SMTP_EMAIL_SERVER_START==smtp.kept.example==SMTP_EMAIL_SERVER_END\n"
                                        "//====SMTP_EMAIL_USERNAME_START==keeper==SMTP_EMAIL_USERNAME_END\n"
                                        "//====SMTP_EMAIL_PASSWORD_START==%1==SMTP_EMAIL_PASSWORD_END\n");
    // The first read differs from the stored password and raises the alert, the second differs in
    // the same way but raises no further one, and the third agrees and has nothing to report. That
    // makes one alert in all.
    for (const QString &inPage : {QStringLiteral("old one"), QStringLiteral("old one"),
                                  QStringLiteral("stored by the user")}) {
        // New settings for each read, so the fact that the user was already told cannot be kept in
        // them.
        FormSettings form;
        FormPageRules::readFormSettings(head.arg(inPage), form);
        // The account is put together from user name, "@" and server: "keeper" and
        // "smtp.kept.example".
        EXPECT_EQ(form.secretAccount(), account);
        EXPECT_EQ(secrets.readSecret(FormSettings::secretService, account), QStringLiteral("stored by the user"));
    }
    // Asserted because the next line reads the first alert.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].message.contains(account)) << dialogs.alerts[0].message.toStdString();
}

TEST_F(FormPageRulesTest, FormEdgeCases)
{
    // Puts together the smallest page a case needs: head takes the markers, rules go into the
    // style block and body between the content tags. Parts left out stay empty.
    const auto page = [](const QString &head, const QString &rules = {}, const QString &body = {}) {
        return head + QStringLiteral("\n<style type=text/css>\n") + rules +
               QStringLiteral("\n</style></head>\n\n<body bgcolor=#FFFFFF>\n<div id=content>\n") + body +
               QStringLiteral("\n</div></body></html>");
    };
    // Makes the rule for the class text0, text1 and so on, placed at 7, 8 unless the frame is the
    // point of the case. The declarations are filled in last, so a percent sign in them, as in
    // "width:100%;", is not taken for a placeholder.
    const auto fieldRule = [](int number, const QString &declarations) -> QString {
        return QStringLiteral(".text%1{position:absolute;left:7px;top:8px;z-index:1;%2}\n").arg(number).arg(declarations);
    };
    // One case: before prepares a new document, text is read under pageName, and check looks at
    // the result.
    struct Case {
        const char *name;
        std::function<void(SKTDocument &)> before;
        QString text;
        QString pageName;
        std::function<void(const SKTDocument &)> check;
    };
    const auto nothing = [](SKTDocument &) {};
    // Returns a reference into the document, so it is valid only while that document lives, which
    // holds inside a check.
    const auto record = [](const SKTDocument &d, int i) -> const myTextView & {
        return *d.pageRecords().textViewArray.at(i);
    };
    // The checks marked [&] use record by reference, so it has to be declared above and outlive
    // the table. In the header code cases the number in the marker tells how many lines belong to
    // the block: 1 takes the line after it, with the spaces around "form" removed, and 0 takes
    // none.
    const Case cases[] = {
        {"no submit marker: the caption is \"Submit\"", nothing,
         page({}, fieldRule(0, "formType:submit;formTag:1;formOptionTag:-99;")), "form-page",
         [&](const SKTDocument &d) {
             EXPECT_EQ(d.formSettings().formSubmitButtonValue, QStringLiteral("Submit"));
             EXPECT_EQ(record(d, 0).textView().string(), QStringLiteral("Submit"));
             // The rule gives no size, so the button gets 70 by 25 at the rule's 7, 8.
             EXPECT_EQ(record(d, 0).frame(), QRectF(7, 8, 70, 25));
         }},
        {"a submit body line gives its own text", nothing,
         page({}, fieldRule(0, "formType:submit;width:100%;height:30px;"), "<div class=text0>Go</div>"), "form-page",
         [&](const SKTDocument &d) {
             // Text in the body wins over the form's caption, which would be "Submit" here.
             EXPECT_EQ(record(d, 0).textView().string(), QStringLiteral("Go"));
             // A width of 100% is read as 9999, while the height keeps its 30 pixels.
             EXPECT_EQ(record(d, 0).frame(), QRectF(7, 8, 9999, 30));
         }},
        {"options without labels show the values of their inputs", nothing,
         page({}, fieldRule(0, "formType:radio;formTag:1;formOptionTag:3;") +
                      fieldRule(1, "formType:checkbox;formTag:2;formOptionTag:1;"),
              "<input class=text0 type=\"radio\" value=\"Option &amp; 3\" name=form1>\n"
              "<input class=text1 type=\"checkbox\" value=\"Ticked\" name=\"form2[]\">"),
         "form-page",
         [&](const SKTDocument &d) {
             // The value is unescaped on reading: "&amp;" becomes "&".
             EXPECT_EQ(record(d, 0).textView().string(), QStringLiteral("Option & 3"));
             EXPECT_EQ(record(d, 1).textView().string(), QStringLiteral("Ticked"));
         }},
        {"no message markers: the four defaults", nothing, page({}), "form-page",
         [](const SKTDocument &d) {
             const FormSettings &f = d.formSettings();
             EXPECT_EQ(f.formSentResponse, QStringLiteral("Thank you for submitting this form."));
             EXPECT_EQ(f.formRequiredResponse,
                       QStringLiteral("Missing required form fields, please complete and submit again."));
             EXPECT_EQ(f.formEmailVerificationMsg,
                       QStringLiteral("Email address entered is invalid, please check and submit again."));
             EXPECT_EQ(f.formBotCheckerResponse, QStringLiteral("Bot checker answer incorrect, please try again."));
             EXPECT_EQ(f.grabIPFlag, 0);
         }},
        {"a message without its end marker keeps the document's",
         [](SKTDocument &d) { d.formSettings().formSentResponse = QStringLiteral("Kept"); },
         page(QStringLiteral("//FORMRESPONSEMSGNew one")), "form-page",
         [](const SKTDocument &d) { EXPECT_EQ(d.formSettings().formSentResponse, QStringLiteral("Kept")); }},
        {"an own-search start without an end after it counts as missing",
         [](SKTDocument &d) { d.formSettings().formRedirectURL = QStringLiteral("old.html"); },
         page(QStringLiteral("FORMREDIRECTURLEND FORMSUBMITEND //FORMSUBMITlate")), "form-page",
         [](const SKTDocument &d) {
             // Both end markers stand before any start that could use them, so nothing is taken
             // from the page. A missing redirect clears the old address and a missing caption
             // becomes "Submit", unlike the unfinished message above, which keeps the old text.
             EXPECT_EQ(d.formSettings().formRedirectURL, QString());
             EXPECT_EQ(d.formSettings().formSubmitButtonValue, QStringLiteral("Submit"));
         }},
        {"an empty response address between markers", nothing,
         page(QStringLiteral("//FORMRESPONSEIPSTART====FORMRESPONSEIPEND\n//FORMREDIRECTURLFORMREDIRECTURLEND")),
         "form-page",
         [](const SKTDocument &d) {
             // Markers with nothing between them are no error: the flag is off and the address is
             // empty.
             EXPECT_EQ(d.formSettings().grabIPFlag, 0);
             EXPECT_EQ(d.formSettings().formRedirectURL, QString());
         }},
        {"fields without form tags read -99; a text area keeps -99 as its option tag", nothing,
         page({}, fieldRule(0, "formType:text;") + fieldRule(1, "formType:textarea;formTag:3;formOptionTag:4;")),
         "form-page",
         [&](const SKTDocument &d) {
             EXPECT_EQ(record(d, 0).formTag(), SKTGraphic::NoMembership);
             EXPECT_EQ(record(d, 0).formOptionTag(), SKTGraphic::NoMembership);
             EXPECT_EQ(record(d, 1).formTag(), 3);
             // The 4 in the rule is ignored for a text area, though its form tag 3 is read.
             EXPECT_EQ(record(d, 1).formOptionTag(), SKTGraphic::NoMembership);
         }},
        {"read as the base template, form rules are ordinary texts but a radio button's short rule", nothing,
         page({}, fieldRule(0, "formType:radio;formTag:1;formOptionTag:1;") +
                      fieldRule(1, "formType:text;formTag:2;")),
         "basetemplate",
         [&](const SKTDocument &d) {
             // Under the name "basetemplate" the radio button still gets its 15 by 15, while the
             // text field keeps its type but is left with an empty size and no border.
             EXPECT_EQ(record(d, 0).formType(), QStringLiteral("radio"));
             EXPECT_EQ(record(d, 0).formOptionTag(), 1);
             EXPECT_EQ(record(d, 0).frame().size(), QSizeF(15, 15)) << "the button it was, not an empty box";
             EXPECT_EQ(record(d, 1).formType(), QStringLiteral("text"));
             EXPECT_EQ(record(d, 1).frame().size(), QSizeF(0, 0));
             EXPECT_EQ(record(d, 1).textView().borderLine(), QStringLiteral("none"));
         }},
        {"the form block's header code replaces the ordinary one", nothing,
         page(QStringLiteral("<!--Custom Header Code:1-->\nplain\n<!--Calvent Custom Header Code:1-->\n  form  ")),
         "form-page", [](const SKTDocument &d) { EXPECT_EQ(d.pageSettings().customHeaderCode, QStringLiteral("form")); }},
        {"a form block of 0 lines leaves the ordinary code", nothing,
         page(QStringLiteral("<!--Custom Header Code:1-->\nplain\n<!--Calvent Custom Header Code:0-->")), "form-page",
         [](const SKTDocument &d) { EXPECT_EQ(d.pageSettings().customHeaderCode, QStringLiteral("plain")); }},
        {"an ordinary page touches no form setting",
         [](SKTDocument &d) {
             // Overrides the "php" set in the loop below; the submit marker in the page is then
             // ignored and "Old" stays.
             d.location().pageFileExtension = QStringLiteral("html");
             d.formSettings().formSubmitButtonValue = QStringLiteral("Old");
         },
         page(QStringLiteral("//FORMSUBMITNewFORMSUBMITEND"), fieldRule(0, "formType:radio;")), "form-page",
         [&](const SKTDocument &d) {
             EXPECT_EQ(d.formSettings().formSubmitButtonValue, QStringLiteral("Old"));
             EXPECT_EQ(d.formSettings().formSentResponse, QString());
             EXPECT_EQ(record(d, 0).frame().size(), QSizeF(15, 15)) << "its radio button all the same";
         }},
        {"a form page by its type", [](SKTDocument &d) {
             // The type "calvent" is enough even with an "html" extension, so the checkbox gets
             // its button size.
             d.location().pageFileExtension = QStringLiteral("html");
             d.location().pageFileType = QStringLiteral("calvent");
         },
         page({}, fieldRule(0, "formType:checkbox;formTag:2;formOptionTag:1;")), "form-page",
         [&](const SKTDocument &d) { EXPECT_EQ(record(d, 0).frame().size(), QSizeF(15, 15)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's document is not used here: settings such as the caption would carry over
        // from case to case.
        SKTDocument fresh;
        fresh.location().pageName = QStringLiteral("form-page");
        fresh.location().pageFileExtension = QStringLiteral("php");
        // Runs after the defaults, so a case can replace the extension, and before the reading,
        // which depends on it.
        c.before(fresh);
        PageFileReader(fresh).presentObjects(c.text, c.pageName, QString(), c.pageName, QString());
        c.check(fresh);
    }
}

} // namespace
