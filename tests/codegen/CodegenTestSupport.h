#pragma once

#include "codegen/PageGenerator.h"
#include "codegen/core/BoxModelCode.h"
#include "codegen/core/PageGenerationRun.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"

#include <QFile>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "model/TableSamples.h"
#include "support/QtPrinters.h"
#include "support/GeneratedPages.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace codegen_test {

// A section cell of xs 12 and the span at the other sizes.
inline myTextViewPointer sectionCell(const QRect &rect, int span = 6)
{
    auto cell = std::make_shared<myTextView>();
    cell->setOriginX(rect.x());
    cell->setOriginY(rect.y());
    cell->setWidth(rect.width());
    cell->setHeight(rect.height());
    cell->setXsGridColumns(12);
    cell->setSmallGridColumns(span);
    cell->setMediumGridColumns(span);
    cell->setLargeGridColumns(span);
    return cell;
}

inline QString readDataFile(const QString &name)
{
    QFile file(TestData::path(QStringLiteral("tests/data/codegen/")) + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// A data file of sections written by hand, each a line "@@ name" followed
// by its text up to the next such line; every section's text ends in a
// line feed.
inline QMap<QString, QString> goldenSections(const QString &name)
{
    const QString text = readDataFile(name);
    QMap<QString, QString> sections;
    const QString marker = QStringLiteral("@@ ");
    qsizetype at = text.startsWith(marker) ? 0 : -1;
    while (at >= 0) {
        const qsizetype nameEnd = text.indexOf(u'\n', at);
        const qsizetype next = text.indexOf(u'\n' + marker, nameEnd);
        const qsizetype end = next < 0 ? text.size() : next + 1;
        sections.insert(text.mid(at + marker.size(), nameEnd - at - marker.size()),
                        text.mid(nameEnd + 1, end - nameEnd - 1));
        at = next < 0 ? -1 : next + 1;
    }
    return sections;
}

// A page written by hand; its framework block stands on a line of its own as
// "@@FRAMEWORK_LINKS@@" (or "@@LOCAL_FRAMEWORK_LINKS@@").
inline QString golden(const QString &name)
{
    QString page = readDataFile(name);
    page.replace(QStringLiteral("@@FRAMEWORK_LINKS@@\n"), readDataFile(QStringLiteral("framework-links.txt")));
    page.replace(QStringLiteral("@@LOCAL_FRAMEWORK_LINKS@@\n"),
                 readDataFile(QStringLiteral("framework-links-local.txt")));
    return page;
}

// The page "index" of the web-site designer, saved as "index.html", with
// nothing on it.
inline void makePlainPage(SKTDocument &document)
{
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    gAppVersion = QStringLiteral("5.2");
    PageLocation &location = document.location();
    location.pageName = QStringLiteral("index");
    location.pageFileExtension = QStringLiteral("html");
    PageSettings &settings = document.pageSettings();
    settings.pageOfficialName = QStringLiteral("Home");
    settings.metaKeywords = QStringLiteral("boats, sails");
    settings.metaDescription = QStringLiteral("A page about boats");
    settings.encodingType = QStringLiteral("UTF-8");
}

// Generates the page's design form twice; the two texts must be the same.
inline QString generateTwice(SKTDocument &document,
                             GenerationOptions::Purpose purpose = GenerationOptions::Purpose::Design)
{
    PageGenerator generator;
    const GenerationOptions options{document.location().pageName, purpose};
    const QString first = generatePage(generator, document, options);
    EXPECT_EQ(generatePage(generator, document, options), first) << "a second run wrote another text";
    return first;
}

// What follows the page's closing tags: the marker lines.
inline QString markerLines(const QString &page)
{
    const QString end = QStringLiteral("</html>\n");
    return page.mid(page.indexOf(end) + end.size());
}

// A text box as the factories leave one, read from its properties: "Hello"
// in 14-point Helvetica Neue at (10, 20), 200 x 50, opaque, without line
// spacing; the overrides replace or add keys.
inline std::shared_ptr<SKTText> textElement(const QVariantMap &overrides = {})
{
    QVariantMap properties{
        {QStringLiteral("bounds"), QStringLiteral("{{10, 20}, {200, 50}}")},
        {QStringLiteral("textString"), QStringLiteral("Hello")},
        {QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue")},
        {QStringLiteral("fontSize"), QStringLiteral("14")},
        {QStringLiteral("opacity"), QStringLiteral("1")},
        {QStringLiteral("lineSpacing"), QStringLiteral("0")},
        {QStringLiteral("textType"), QStringLiteral("Text")},
        {QStringLiteral("templateName"), QStringLiteral("index")},
    };
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    return SKTText::initWithProperties(properties);
}

// A picture of 4 x 2 red pixels, as inserted.
inline QImage redPicture(QSize size = QSize(4, 2))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// A picture element as the factories leave one, read from its properties:
// "image3" of type "PNG" at (10, 20), 200 x 100, opaque, placed by the
// user; the overrides replace or add keys.
inline std::shared_ptr<SKTImage> imageElement(const QVariantMap &overrides = {})
{
    QVariantMap properties{
        {QStringLiteral("bounds"), QStringLiteral("{{10, 20}, {200, 100}}")},
        {QStringLiteral("imageName"), QStringLiteral("image3")},
        {QStringLiteral("imageType"), QStringLiteral("PNG")},
        {QStringLiteral("opacity"), QStringLiteral("1")},
        {QStringLiteral("templateName"), QStringLiteral("index")},
        {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        {QStringLiteral("imageEnlargeFlag"), QStringLiteral("0")},
    };
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    std::shared_ptr<SKTImage> image = SKTImage::initWithProperties(properties);
    image->setInputImage(redPicture());
    return image;
}

// The page "index" of main template "main", for the tests of one stage or
// generator in the layout given; the layout is absolute again afterwards.
class IndexPageTest : public ::testing::Test {
protected:
    explicit IndexPageTest(bool responsive) : responsive_(responsive) {}

    void SetUp() override
    {
        gResponsiveLayoutMode = responsive_;
        document.location().pageName = QStringLiteral("index");
        document.location().mainTemplateName = QStringLiteral("main");
    }
    void TearDown() override { gResponsiveLayoutMode = false; }

    // A grid of the kind given whose cells read "R<row>C<column>", opaque,
    // with every unit word of its box "%", inserted in front of the page's
    // elements.
    std::shared_ptr<SKTTable> addTextGrid(const QString &gridType, int rows, int columns, const QRectF &bounds)
    {
        QList<myTextViewPointer> cells = gridCells(rows, columns);
        for (const myTextViewPointer &cell : cells) {
            cell->textStorage()->setString(QStringLiteral("R%1C%2").arg(cell->rowSpot()).arg(cell->columnSpot()));
            cell->setOpacity(1);
        }
        std::shared_ptr<SKTTable> grid(SKTTable::initWithProperties(
            tableDictionary(rows, columns, cells, {{QStringLiteral("gridType"), gridType}})));
        grid->SKTGraphic::setBounds(bounds);
        BoxModelCode::populateTextViewMarginType(*grid);
        document.insertGraphic(grid, 0);
        return grid;
    }

    SKTDocument document;
    std::optional<PageGenerationRun> run;

private:
    const bool responsive_;
};

} // namespace codegen_test
