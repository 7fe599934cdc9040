/*
 * Checks that the settings written into a saved page come back when it is reopened, even if the
 * page's own content contains text that looks like the markers carrying them. A table of rows
 * drives one test: each row launches an edition, fills a document, generates its page, writes the
 * file in the row's form and reads it into a fresh document. The values are then compared with the
 * row's expectations, both through the document and through the functions that read the file
 * directly. Launching sets the globals that decide which settings apply, so it must precede
 * everything else in a row.
 */
#include "CodegenTestSupport.h"

#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "support/EditionLaunch.h"
#include "support/ElementKey.h"
#include "support/GeneratedPages.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

namespace page_markers_of_content_test {

using namespace codegen_test;

// An HTML snippet's code, written into the page as it stands, that holds
// every marker line of a page, after a body end of its own.
QString markerLinesSnippet(const QString &fieldName)
{
    // The values differ from those the test saves, such as "taken" against "boats, sails", so a
    // marker read from here instead of the page's own shows up. One call to arg fills both places
    // of the field name; in editions without fields it is empty.
    return QStringLiteral("<p>Offers</p>\n</div></body></html>\n"
                          "<!--PAGETITLESTART==Taken==PAGETITLEEND-->\n"
                          "<!--USE BASE TEMPLATE-->\n"
                          "<!--INHERIT METADATA-->\n"
                          "<!--INHERIT CUSTOM HEADER-->\n"
                          "<!--ROTATE CANVAS:90-->\n"
                          "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n"
                          "<!--FIXEDCANVASSTART==1==FIXEDCANVASEND-->\n"
                          "<!--DOCSPECIFIC_WIDTH==99==DOCSPECIFIC_WIDTH_END-->\n"
                          "//====LABEL_BRAND_START==Taken==LABEL_BRAND_END\n"
                          "//====LABEL_TEMPLATENUMBER_START==666==LABEL_TEMPLATENUMBER_END\n"
                          "//====LABEL_TEMPLATEDESCRIPTION_START==Taken sheet==LABEL_TEMPLATEDESCRIPTION_END\n"
                          "<!====%1STARTSTRING--Taken--%1ENDSTRING====>\n"
                          "<meta name=\"keywords\" content=\"taken\">\n"
                          "<meta name=\"description\" content=\"taken\">\n"
                          "<!--Custom Header Code:1-->\n"
                          "<script>taken()</script>")
        .arg(fieldName);
}

// The settings a reopened page must have.
struct Expected {
    // None: the title the page was saved with.
    std::optional<QString> title;
    // The defaults repeat what the test saves, so a row names only what its file form changes. A
    // setting changed in the test body must be changed here as well.
    int useBaseTemplate = 0;
    int inheritMetadata = 0;
    int inheritCustomHeader = 0;
    int rotation = 0;
    int fixedCanvas = 0;
    QString publishExtension = QStringLiteral("html");
    QString keywords = QStringLiteral("boats, sails");
    QString headerCode = QStringLiteral("<script>good()</script>");
    // Brand, number and description, in that order. Empty means that the row's edition carries no
    // label sheet.
    QStringList label;
    // Value of the edition's first named field; empty for editions without any.
    QString field;
};

// The settings saved, with the changes a row makes to them.
Expected expected(const std::function<void(Expected &)> &change)
{
    // Lets a row adjust a copy of the defaults in place, inside the table's initialiser.
    Expected e;
    change(e);
    return e;
}

// One way of saving a page and what must be read back from it. The name appears in the trace of a
// failure.
struct Row {
    const char *name;
    const char *edition;
    // Puts the page's elements and settings on the page before it is saved.
    bool hostileContent;
    // The file as saved, in an older form where the row says so; writes it.
    std::function<void(const QString &generated, const QString &path)> write;
    Expected expected;
};

void writeAsGenerated(const QString &generated, const QString &path)
{
    ASSERT_TRUE(PageTextCodec::writeFile(path, generated));
}

// The page as saved, without the title line the generator writes.
QString withoutTitleLine(QString text)
{
    // Removes from the marker through the end of its line: if it starts at 100 and the newline is
    // at 150, 150 - 100 + 1 = 51 characters go. It takes the first marker found, which is the
    // generator's own, as the rows using it have no snippet on the page.
    const qsizetype at = text.indexOf(QStringLiteral("<!--PAGETITLESTART=="));
    EXPECT_GE(at, 0);
    return text.remove(at, text.indexOf(u'\n', at) - at + 1);
}

// A page saved with an HTML snippet holding the page's own marker lines
// (and a text whose style value holds the ends of the title and extension
// markers) reopens with the title, flags, extension, keywords, header code,
// label sheet and named fields it was saved with; pages of the older forms
// (a title as a first-line comment, markers appended by the marker
// writers, a text without a body end) read as they always did.
TEST(PageMarkersOfContent, AReopenedPageHasTheSettingsItWasSavedWith)
{
    // Launching an edition changes both its settings and the runtime state, so both are put back
    // however the test ends.
    const auto reset = qScopeGuard([] {
        resetEditionSettings();
        resetRuntimeState();
    });
    const Row rows[] = {
        {"snippet with marker lines", "HTML Quib Pro", true, writeAsGenerated, expected([](Expected &) {})},
        {"snippet with marker lines, label sheet", "Kestrane Label Maker", true, writeAsGenerated, expected([](Expected &e) {
             e.label = {QStringLiteral("Avery"), QStringLiteral("5160"), QStringLiteral("Address Labels")};
         })},
        {"snippet with marker lines, named fields", "Wenlock", true, writeAsGenerated,
         expected([](Expected &e) { e.field = QStringLiteral("Anna"); })},
        {"title as a first-line comment", "HTML Quib Pro", false,
         [](const QString &generated, const QString &path) {
             // The old form is recognised by its place, so the comment goes in front of everything
             // else, and the newer title line is dropped so that it cannot supply the title.
             ASSERT_TRUE(PageTextCodec::writeFile(path, "<!--Old Title-->\n" + withoutTitleLine(generated)));
         },
         expected([](Expected &e) { e.title = QStringLiteral("Old Title"); })},
        {"markers appended by the marker writers", "HTML Quib Pro", false,
         [](const QString &generated, const QString &path) {
             // The file must exist before the marker writers run, as each of them changes it in
             // place. Without the generator's title line, the title can come only from the
             // appended marker.
             ASSERT_TRUE(PageTextCodec::writeFile(path, withoutTitleLine(generated)));
             ASSERT_TRUE(DataCentre::applyPageTitle(path, QStringLiteral("Appended")));
             ASSERT_TRUE(DataCentre::applyBaseTemplate(path, 1));
             ASSERT_TRUE(DataCentre::applyInheritCustomHeaderCode(path, 1));
             ASSERT_TRUE(DataCentre::applyPublishingExt(path, QStringLiteral("php")));
         },
         expected([](Expected &e) {
             e.title = QStringLiteral("Appended");
             e.useBaseTemplate = 1;
             e.inheritCustomHeader = 1;
             e.publishExtension = QStringLiteral("php");
         })},
        {"a text without a body end", "HTML Quib Pro", false,
         [](const QString &, const QString &path) {
             // Ignores the generated page and writes a short one by hand with no closing body tag,
             // so its markers have to be found without that boundary.
             ASSERT_TRUE(PageTextCodec::writeFile(
                 path, QStringLiteral("<html><head>\n<meta name=\"keywords\" content=\"bare\">\n"
                                      "<!--Custom Header Code:1-->\n<script>bare()</script>\n"
                                      "<style type=text/css>\n</style></head>\n<body>\n"
                                      "<!--PAGETITLESTART==Bare==PAGETITLEEND-->\n<!--INHERIT METADATA-->\n"
                                      "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n")));
         },
         expected([](Expected &e) {
             e.title = QStringLiteral("Bare");
             // The page inherits its metadata, so the keywords below are checked only through the
             // function that reads the file, not through the reopened document.
             e.inheritMetadata = 1;
             e.publishExtension = QStringLiteral("php");
             e.keywords = QStringLiteral("bare");
             e.headerCode = QStringLiteral("<script>bare()</script>");
         })},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Gives each row a working folder of its own, which has to exist before the launch that
        // uses its path.
        TestWorkingFolder working;
        launchEditionInWorkFolder(QString::fromLatin1(row.edition), gWorkingFolderPath);
        const QString fieldName = gProfileFieldNames.value(0);
        // Stops the row if the launched edition does not match its expectations; otherwise the
        // label and field checks further down could be skipped unnoticed.
        ASSERT_EQ(gPagesCarryLabelTemplate, !row.expected.label.isEmpty());
        ASSERT_EQ(!fieldName.isEmpty(), !row.expected.field.isEmpty());

        SKTDocument saved;
        saved.location().pageName = QStringLiteral("Home");
        saved.location().pageFileExtension = QStringLiteral("html");
        PageSettings &settings = saved.pageSettings();
        // The ampersand and angle brackets have meaning in HTML, so the title must survive being
        // written into the page and read back.
        settings.pageOfficialName = QStringLiteral("Home & <Boats>");
        settings.publishExt = QStringLiteral("html");
        settings.metaKeywords = QStringLiteral("boats, sails");
        settings.metaDescription = QStringLiteral("Boats");
        settings.encodingType = QStringLiteral("UTF-8");
        settings.customHeaderCode = QStringLiteral("<script>good()</script>");
        if (gPagesCarryLabelTemplate) {
            settings.labelSheetName = QStringLiteral("Address Labels");
            settings.labelTemplateHelper = makeLabelTemplate("Avery", "5160", "Address Labels", QString());
        }
        if (!fieldName.isEmpty())
            settings.profileDictionary.insert(fieldName, QStringLiteral("Anna"));
        if (row.hostileContent) {
            // Both elements go in at position 0, so the text added second ends up ahead of the
            // snippet.
            saved.insertGraphic(textElement({{key("bounds"), key("{{10, 130}, {200, 50}}")},
                                             {key("textType"), key("HTMLSnippet")},
                                             {key("textString"), markerLinesSnippet(fieldName)}}),
                                0);
            auto text = textElement({{key("bounds"), key("{{10, 20}, {200, 50}}")}});
            // Contains only the ends of two markers. A reader that searched for an end without its
            // start would cut the title or the extension in the wrong place.
            text->setOnClickShowString(QStringLiteral("==PAGETITLEEND-->==PUBLISHEXTEND-->"));
            saved.insertGraphic(text, 0);
        }
        PageGenerator generator;
        const QString generated =
            generatePage(generator, saved, {QStringLiteral("Home"), GenerationOptions::Purpose::Design});

        QTemporaryDir site;
        const QString path = site.filePath(QStringLiteral("Home.html"));
        row.write(generated, path);
        // A fresh document, so no value can be left over from the one that was saved.
        SKTDocument reopened;
        // The document's address has the edition's extension but the same folder and base name as
        // the page file, and is set before the refresh that reads the page.
        reopened.setFileURL(site.filePath(QStringLiteral("Home.") + gDocumentExtension));
        ASSERT_TRUE(reopened.refreshDocument(site.path()));

        const Expected &e = row.expected;
        const PageSettings &read = reopened.pageSettings();
        // Editions without page titles read none.
        EXPECT_EQ(read.pageOfficialName, gHtmlPageTitles ? e.title.value_or(settings.pageOfficialName) : QString());
        EXPECT_EQ(read.useBaseTemplateFlag, e.useBaseTemplate);
        EXPECT_EQ(read.inheritMetadataFlag, e.inheritMetadata);
        EXPECT_EQ(read.inheritCustomHeaderCodeFlag, e.inheritCustomHeader);
        EXPECT_EQ(read.canvasRotation, e.rotation);
        EXPECT_EQ(read.docSpecificFixedCanvasFlag, e.fixedCanvas);
        EXPECT_EQ(read.publishExt, e.publishExtension);
        // An inheriting page does not have to keep its own keywords, so they are compared only
        // when the flag is 0.
        if (e.inheritMetadata == 0) {
            EXPECT_EQ(read.metaKeywords, e.keywords);
        }
        EXPECT_EQ(read.customHeaderCode, e.headerCode);
        // The page settings sheet reads the file itself.
        EXPECT_EQ(DataCentre::grabMetaKeywords(path), e.keywords);
        EXPECT_EQ(DataCentre::grabCustomHeaderCode(path), e.headerCode);
        EXPECT_EQ(DataCentre::grabPublishExt(path), e.publishExtension);
        if (!e.label.isEmpty()) {
            // Fatal, because the lines below read through this pointer.
            ASSERT_TRUE(read.labelTemplateHelper);
            EXPECT_EQ((QStringList{read.labelTemplateHelper->brand, read.labelTemplateHelper->templateNumber,
                                   read.labelTemplateHelper->templateDescription}),
                      e.label);
        }
        if (!fieldName.isEmpty()) {
            EXPECT_EQ(read.profileDictionary.value(fieldName), e.field);
        }
    }
}

} // namespace page_markers_of_content_test
