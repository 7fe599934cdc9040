#include "CodegenTestSupport.h"

#include "document/PageFileReader.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTLine.h"

#include <QTemporaryDir>

#include <memory>

namespace {

using namespace codegen_test;

// What the generator writes, the page reader reads back into the same page
// settings.
TEST(DesignFormReadBack, ThePageReaderRestoresTheSettings)
{
    gPagesCarryLabelTemplate = true;
    gCurrentLabelSheetName = QStringLiteral("Address Labels");
    gMailCanvasSizeType = QStringLiteral("Extra Wide");
    SKTDocument page;
    makePlainPage(page);
    PageSettings &written = page.pageSettings();
    written.metaKeywords = QString::fromUtf8("boats & sails, \"fast\" <new> \u20AC");
    written.metaDescription = QString::fromUtf8("Anna's boats \u00A9 2024");
    written.encodingType = QStringLiteral("Win-1251");
    written.pageColorHexString = QStringLiteral("336699");
    written.centreFlag = 1;
    written.webPageWidthManualFlag = true;
    written.webPageWidth = 980;
    written.customHeaderCode = QStringLiteral("<script>a()</script>\n<script>b()</script>");
    written.docSpecificFixedCanvasFlag = 1;
    written.docSpecificPageWidth = 612;
    written.docSpecificPageHeight = 792;
    written.labelTemplateHelper = {"Avery", "5160", "Address Labels", QString()};
    auto line = std::make_shared<SKTLine>();
    line->setBeginPoint({10, 10});
    line->setEndPoint({1500, 10});
    page.insertGraphic(line, 0);
    const QString text = generateTwice(page);

    QTemporaryDir site;
    ASSERT_TRUE(PageTextCodec::writeFile(site.filePath("index.html"), text));
    gMailCanvasSizeType.clear();
    gCurrentLabelSheetName.clear();
    SKTDocument reopened;
    reopened.location().pageName = QStringLiteral("index");
    PageFileReader(reopened).presentObjects(text, "index", site.path(), "index", site.filePath("index.html"));
    const PageSettings &read = reopened.pageSettings();
    EXPECT_EQ(read.metaKeywords, written.metaKeywords);
    EXPECT_EQ(read.metaDescription, written.metaDescription);
    EXPECT_EQ(read.encodingType, written.encodingType);
    EXPECT_EQ(read.pageColorHexString, written.pageColorHexString);
    EXPECT_EQ(read.centreFlag, 1);
    EXPECT_TRUE(read.webPageWidthManualFlag);
    EXPECT_EQ(read.webPageWidth, 980);
    EXPECT_EQ(read.customHeaderCode, written.customHeaderCode);
    EXPECT_EQ(read.docSpecificFixedCanvasFlag, 1);
    EXPECT_EQ(read.docSpecificPageWidth, 612);
    EXPECT_EQ(read.docSpecificPageHeight, 792);
    EXPECT_EQ(read.labelTemplateHelper.brand, "Avery");
    EXPECT_EQ(read.labelTemplateHelper.templateNumber, "5160");
    EXPECT_EQ(gCurrentLabelSheetName, "Address Labels");
    EXPECT_EQ(gMailCanvasSizeType, "Extra Wide");
    // Every design form links Bootstrap's style sheet, so boxes keep their
    // size.
    EXPECT_TRUE(read.usingBootStrapFlag);
}

} // namespace
