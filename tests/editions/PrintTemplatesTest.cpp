/*
 * Checks what a relaunch as a given edition row leaves in the print globals, and how the text of a
 * label file becomes templates. The first two tests relaunch row by row and then read the globals,
 * so an expectation holds only for the relaunch just before it. The parser is tested on its own
 * with literal text, and the last test joins both sides by relaunching with a resource folder that
 * has no label file.
 */
#include "EditionTestSupport.h"

#include "editions/LabelSheetCatalogue.h"
#include "editions/LabelTemplateFile.h"

#include <QTemporaryDir>

namespace {

using PrintTemplatesTest = EditionTest;

// Blank fields stay visible as neighbouring bars: a template without brand and number reads "||12"
// x 12" HD|na-letter". A null pointer gives "none", which differs from the "|||" of a template
// whose fields are all empty.
QString describe(const LabelTemplatePointer &t)
{
    return t ? QStringList{t->brand, t->templateNumber, t->templateDescription, t->paperSize}.join('|')
             : QStringLiteral("none");
}

// Each print edition's list (size, first and last entries), default
// template and default sheet.
TEST_F(PrintTemplatesTest, PrintEditionsHaveTheirListsAndDefaults)
{
    const struct {
        int row;
        qsizetype size;
        const char *first;
        const char *last;
        const char *defaultTemplate;
        const char *defaultSheet;
    } rows[] = {
        {15, 0, "none", "none", "none", "Label - 30 Per Letter Sheet"},
        {16, 0, "none", "none", "none", "Business Card - 10 Per Letter Sheet"},
        {17, 49, "||Label - 30 Per Letter Sheet Foil|na-letter", "Avery|5160|Label - 30 Per Letter Sheet|na-letter",
         "Avery|5160|Label - 30 Per Letter Sheet|na-letter", ""},
        {18, 20, "||US Letter - Landscape|na-letter", "||Post Card - 6\" x 11\"|6 x 11",
         "||US Letter - Landscape|na-letter", ""},
        {19, 12, "||Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")|na-letter",
         "||Card - A5 Sheet Vertical Quarter Fold (2.9\" x 4.15\")|A5", "||US Letter - Landscape|na-letter", ""},
        {20, 0, "none", "none", "||US Letter - Landscape|na-letter", ""},
        {21, 0, "none", "none", "||US Letter - Landscape|na-letter", ""},
        {22, 0, "none", "none", "||US Letter - Landscape|na-letter", ""},
        {23, 29, "||US Letter - Portrait HD|na-letter", "||12\" x 12\" HD|na-letter",
         "||US Letter - Portrait HD|na-letter", ""},
        {38, 10, "||Business Card - 10 Per Letter Sheet|na-letter", "||Business Card - 8 Portrait Per A4 Sheet|A4",
         "none", "Business Card - 10 Per Letter Sheet"},
        {39, 4, "||Post Card - 4\" x 6\"|na-letter", "||Post Card - 6\" x 11\"|A4", "none", "Post Card - 4\" x 6\""},
        {40, 4, "||Envelope #10 4.125\" x 9.5\"|na-number-10-envelope",
         "||Envelope #9 3.875\" x 8.875\"|na-number-9-envelope", "none", "Envelope #10 4.125\" x 9.5\""},
        {41, 0, "none", "none", "none", ""},
    };
    for (const auto &r : rows) {
        relaunchRow(r.row);
        SCOPED_TRACE(r.row);
        EXPECT_EQ(gPrintTemplateList.size(), r.size);
        EXPECT_EQ(describe(gPrintTemplateList.value(0)), QString::fromUtf8(r.first));
        // For an empty list the index is -1, and value() answers an index out of range with a null
        // pointer, so both ends read "none"; at() would assert.
        EXPECT_EQ(describe(gPrintTemplateList.value(gPrintTemplateList.size() - 1)), QString::fromUtf8(r.last));
        EXPECT_EQ(describe(gDefaultLabelTemplateHelper), QString::fromUtf8(r.defaultTemplate));
        EXPECT_EQ(gDefaultLabelSheetName, QString::fromUtf8(r.defaultSheet));
    }
    // The greeting cards' default is none of their own templates; flyers and
    // e-cards share descriptions, not paper.
    relaunchRow(18);
    // Index 16 exists because row 18 lists 20 templates. Its paper is 4 x 6, while the same
    // description in row 39 has na-letter, so a description alone does not identify a template.
    EXPECT_EQ(describe(gPrintTemplateList.at(16)), "||Post Card - 4\" x 6\"|4 x 6");
    relaunchRow(39);
    EXPECT_EQ(describe(gPrintTemplateList.at(0)), "||Post Card - 4\" x 6\"|na-letter");
}

// Every template of every list, and of the shipped labels.csv, names a
// catalogue sheet.
TEST_F(PrintTemplatesTest, EveryTemplateNamesACatalogueSheet)
{
    const QList<LabelHelper> catalogue = LabelSheetCatalogue::sheets();
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row) {
        relaunchRow(row);
        // A copy, so that adding the default below leaves the global list as it was. The default
        // needs its own check because the list may lack it: row 20 has a default but an empty
        // list.
        QList<LabelTemplatePointer> templates = gPrintTemplateList;
        if (gDefaultLabelTemplateHelper)
            templates << gDefaultLabelTemplateHelper;
        for (const LabelTemplatePointer &t : templates)
            EXPECT_NE(LabelSheetCatalogue::find(catalogue, t->templateDescription), nullptr)
                << "row " << row << ": " << t->templateDescription.toStdString();
        if (!gDefaultLabelSheetName.isEmpty()) {
            EXPECT_NE(LabelSheetCatalogue::find(catalogue, gDefaultLabelSheetName), nullptr) << row;
        }
    }
}

// The label maker's template file, line by line.
TEST_F(PrintTemplatesTest, TemplateFileLinesBecomeSortedTemplates)
{
    const struct {
        const char *what;
        // A line needs four fields, but they may be empty: ",,," gives "|||", while "a,1,One" has
        // three and is dropped.
        QString text;
        // Sorted by template number as text: "10" comes before "9" because '1' is below '9', and
        // an empty number before "1". z and a share number 1 and stay in file order, though a is
        // the smaller brand.
        QStringList templates;
    } cases[] = {
        {"LF, CR, CRLF and separators", QString::fromUtf8("b,2,Two,A4\nc,3,Three,A4\rd,4,Four,A4\r\ne,5,Five,A4\u2028f,6,Six,A4\n"),
         {"b|2|Two|A4", "c|3|Three|A4", "d|4|Four|A4", "e|5|Five|A4", "f|6|Six|A4"}},
        {"blanks and tabs trimmed, US Letter renamed", " Avery \t,\t5160 , Label - 30 Per Letter Sheet ,  US Letter\t\n",
         {"Avery|5160|Label - 30 Per Letter Sheet|na-letter"}},
        {"extra fields ignored", "a,1,One,A4,extra,more\n", {"a|1|One|A4"}},
        {"short and empty lines skipped", "a,1,One\n\nb,2,Two,A4\n,,,\n", {"|||", "b|2|Two|A4"}},
        {"a last line without a break is read", "a,1,One,A4\nb,2,Two,A4", {"a|1|One|A4", "b|2|Two|A4"}},
        {"a single line without a break is read", "a,1,One,A4", {"a|1|One|A4"}},
        {"numbers sort as text", "a,9,Nine,A4\nb,10,Ten,A4\n", {"b|10|Ten|A4", "a|9|Nine|A4"}},
        {"equal numbers keep their order", "z,1,Z,A4\na,1,A,A4\nm,,M,A4\n", {"m||M|A4", "z|1|Z|A4", "a|1|A|A4"}},
        {"nothing", "", {}},
        {"only a break", "\n", {}},
    };
    for (const auto &c : cases) {
        QStringList read;
        for (const LabelTemplatePointer &t : LabelTemplateFile::parse(c.text))
            read << describe(t);
        EXPECT_EQ(read, c.templates) << c.what;
    }
}

TEST_F(PrintTemplatesTest, MissingOrEmptyTemplateFileGivesNoTemplates)
{
    QTemporaryDir folder;
    EXPECT_TRUE(LabelTemplateFile::read(folder.filePath("labels.csv")).isEmpty());
    QFile empty(folder.filePath("empty.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(LabelTemplateFile::read(empty.fileName()).isEmpty());

    // Must be set before the relaunch that reads the list, and is unset straight after because the
    // environment lasts for the whole process and later relaunches would look in this folder too.
    qputenv("QUIB_RESOURCES", folder.path().toUtf8());
    relaunchRow(17);
    qunsetenv("QUIB_RESOURCES");
    EXPECT_TRUE(gPrintTemplateList.isEmpty()) << "the label maker starts without a list";
    // The default template does not come from the file, so it is there even without one; the
    // assertion protects the dereference below.
    ASSERT_TRUE(gDefaultLabelTemplateHelper);
    EXPECT_EQ(gDefaultLabelTemplateHelper->templateNumber, "5160");
}

} // namespace
