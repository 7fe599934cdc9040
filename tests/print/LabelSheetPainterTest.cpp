#include "print/LabelSheetPainter.h"

#include "support/PdfProbe.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two across and two down, one-inch labels half an inch apart, shifted by
// an offset: small enough to probe every slot of a rendered page.
PrintSheetValues twoByTwo()
{
    PrintSheetValues values;
    values.rowsPerSheet = 2;
    values.columnsPerSheet = 2;
    values.labelWidthInch = 1.0f;
    values.labelHeightInch = 1.0f;
    values.columnSpacingInch = 0.5f;
    values.rowSpacingInch = 0.5f;
    values.pixelsPerInch = 144.0f;
    values.leftOffset = 72;
    values.topOffset = 36;
    return values;
}

class LabelSheetPainterTest : public ::testing::Test {
protected:
    // A page image of one colour, wider than high as a label is.
    QString imageFile(const QString &name, const QColor &colour)
    {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The colour at the centre of a slot of a page rendered at 72 dots per
    // inch (half the print points).
    static QColor colourAt(QPdfDocument &pdf, int page, const QRectF &slot)
    {
        const QSize size = pdf.pagePointSize(page).toSize();
        // On white paper: what the page leaves blank renders transparent.
        QImage paper(size, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, pdf.render(page, size));
        const QPointF centre = slot.center() / 2.0;
        return paper.pixelColor(centre.toPoint());
    }

    // Rendering may miss a colour by a step.
    static bool near(const QColor &found, const QColor &expected)
    {
        return std::abs(found.red() - expected.red()) <= 8 && std::abs(found.green() - expected.green()) <= 8
               && std::abs(found.blue() - expected.blue()) <= 8;
    }

    QTemporaryDir folder;
};

TEST_F(LabelSheetPainterTest, SheetsBecomePdfPagesAtTrueSizeWithEveryImageInItsSlot)
{
    const QStringList files{imageFile("red.png", Qt::red), imageFile("green.png", Qt::green),
                            folder.filePath("missing.png"), imageFile("blue.png", Qt::blue),
                            imageFile("black.png", Qt::black)};
    const LabelSheetPlacement placement(twoByTwo());
    LabelSheetPainter painter(placement.differentLabels(int(files.size())), files, 144.0f);
    const QString path = folder.filePath("sheet.pdf");
    ASSERT_TRUE(painter.writePdf(path));
    EXPECT_EQ(painter.unreadableFiles(), QStringList{"missing.png"});

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    // 2.5 inches of labels plus half an inch, 2.5 plus a quarter, in PDF points.
    for (int page = 0; page < 2; ++page) {
        EXPECT_NEAR(pdf.pagePointSize(page).width(), 216.0, 0.5);
        EXPECT_NEAR(pdf.pagePointSize(page).height(), 198.0, 0.5);
    }
    const struct {
        int page;
        int row;
        int column;
        QColor expected;
    } probes[] = {
        {0, 0, 0, Qt::red}, {0, 0, 1, Qt::green}, {0, 1, 0, Qt::white}, {0, 1, 1, Qt::blue},
        {1, 0, 0, Qt::black}, {1, 0, 1, Qt::white},
    };
    for (const auto &probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.page << ": " << probe.row << "/" << probe.column);
        const QColor found = colourAt(pdf, probe.page, placement.slotFrame(probe.row, probe.column));
        EXPECT_NEAR(found.red(), probe.expected.red(), 40);
        EXPECT_NEAR(found.green(), probe.expected.green(), 40);
        EXPECT_NEAR(found.blue(), probe.expected.blue(), 40);
    }
    EXPECT_EQ(colourAt(pdf, 0, QRectF(0, 0, 60, 30)), QColor(Qt::white)) << "the offset stays blank";
}

// Pictures are decoded a sheet ahead of the one drawn: a picture shown on
// several sheets, with or without a sheet between them, is in its slot on
// each.
TEST_F(LabelSheetPainterTest, APictureShownOnSeveralSheetsIsInEverySlotThatShowsIt)
{
    const QStringList files{imageFile("red.png", Qt::red), imageFile("green.png", Qt::green),
                            imageFile("blue.png", Qt::blue), imageFile("black.png", Qt::black)};
    const LabelSheetPlacement placement(twoByTwo());
    LabelSheets sheets = placement.differentLabels(9);
    ASSERT_EQ(sheets.sheets.size(), 3);
    const QList<QList<int>> shown{{0, 1, 0, 2}, {1, 1, 3, 2}, {0}};
    for (qsizetype sheet = 0; sheet < sheets.sheets.size(); ++sheet)
        for (qsizetype slot = 0; slot < sheets.sheets[sheet].size(); ++slot)
            sheets.sheets[sheet][slot].image = shown[sheet].value(slot);
    LabelSheetPainter painter(sheets, files, 144.0f);
    const QString path = folder.filePath("sheets.pdf");
    ASSERT_TRUE(painter.writePdf(path));

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 3);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::black};
    for (int page = 0; page < 3; ++page)
        for (qsizetype slot = 0; slot < shown[page].size(); ++slot) {
            SCOPED_TRACE(testing::Message() << "sheet " << page << ", slot " << slot);
            const QColor expected = colours[shown[page][slot]];
            const QColor found = colourAt(pdf, page, placement.slotFrame(int(slot / 2), int(slot % 2)));
            EXPECT_TRUE(near(found, expected)) << found.name().toStdString();
        }
}

// A page's single-size thumbnail is printed in place of its double-size one
// when it still covers the slot at the finest the print shows (a one-inch
// label: 300 dots); one that does not leaves the double-size picture.
TEST_F(LabelSheetPainterTest, TheSmallerThumbnailIsPrintedWhenItCoversTheSlot)
{
    const auto thumbnails = [this](const QString &name, QSize single) {
        QImage picture(single * 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(folder.filePath(name + "@2x.png")));
        picture = QImage(single, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(picture.save(folder.filePath(name + ".png")));
        return folder.filePath(name + "@2x.png");
    };
    const QStringList files{thumbnails("covering", QSize(400, 200)), thumbnails("small", QSize(200, 100))};
    const LabelSheetPlacement placement(twoByTwo());
    LabelSheetPainter painter(placement.differentLabels(int(files.size())), files, 144.0f);
    const QString path = folder.filePath("sheet.pdf");
    ASSERT_TRUE(painter.writePdf(path));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    EXPECT_TRUE(near(colourAt(pdf, 0, placement.slotFrame(0, 0)), Qt::blue));
    EXPECT_TRUE(near(colourAt(pdf, 0, placement.slotFrame(0, 1)), Qt::red));
}

TEST_F(LabelSheetPainterTest, AnUnwritableFileIsReportedAndAFailedWriteKeepsTheOldFile)
{
    LabelSheetPainter painter(LabelSheetPlacement(twoByTwo()).sameLabels(), {imageFile("red.png", Qt::red)}, 144.0f);
    EXPECT_FALSE(painter.writePdf(folder.filePath("no/such/folder/sheet.pdf")));

    LabelSheetPainter empty(LabelSheets{}, {}, 144.0f);
    const QString kept = imageFile("kept.png", Qt::red);
    const qint64 size = QFileInfo(kept).size();
    EXPECT_FALSE(empty.writePdf(kept)) << "a sheet of no size is no page";
    EXPECT_EQ(QFileInfo(kept).size(), size);
}

// On paper each sheet's block of labels lies in the middle of the page at
// true size, moved by the whole offsets; a made image stands in for a file;
// the last sheet can be written on its own.
TEST_F(LabelSheetPainterTest, OnPaperEachBlockIsCentredAtTrueSizeAndMovedByTheOffsets)
{
    const QStringList files{imageFile("red.png", Qt::red), imageFile("green.png", Qt::green),
                            imageFile("blue.png", Qt::blue), QString(), imageFile("black.png", Qt::black)};
    const LabelSheetPlacement placement(twoByTwo(), 90);
    LabelSheetPainter painter(placement.differentLabels(int(files.size())), files, 144.0f);
    QImage made(200, 100, QImage::Format_RGB32);
    made.fill(Qt::yellow);
    painter.provideImage(3, made);

    const QString path = folder.filePath("paper.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    ASSERT_TRUE(painter.paintOnPaper(printer, letter));
    EXPECT_TRUE(painter.unreadableFiles().isEmpty());

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pagePointSize(0).toSize(), QSize(612, 792));
    // The 360 x 360 print-point block in the middle of 1224 x 1584; the
    // slots' frames hold the offsets.
    const QPointF corner = QPointF(1224 - 360, 1584 - 360) / 2;
    const auto onPaper = [&](int row, int column) { return placement.slotFrame(row, column).translated(corner); };
    EXPECT_TRUE(near(colourAt(pdf, 0, onPaper(0, 0)), Qt::red));
    EXPECT_TRUE(near(colourAt(pdf, 0, onPaper(1, 1)), Qt::yellow));
    EXPECT_TRUE(near(colourAt(pdf, 1, onPaper(0, 0)), Qt::black));
    EXPECT_EQ(colourAt(pdf, 0, QRectF(0, 0, 100, 100)), QColor(Qt::white)) << "the paper's edge stays blank";

    const QString card = folder.filePath("card.pdf");
    ASSERT_TRUE(painter.lastSheet().writePdf(card));
    QPdfDocument last;
    ASSERT_EQ(last.load(card), QPdfDocument::Error::None);
    ASSERT_EQ(last.pageCount(), 1);
    EXPECT_TRUE(near(colourAt(last, 0, placement.slotFrame(0, 0)), Qt::black));
}

// A sheet lies on its paper as it is when both are wider than high or both
// higher than wide; lying the other way, it is turned a quarter turn
// anticlockwise to fit, its top to the paper's left edge, on the printer and
// in the sheet copy alike. Each of the label's four marks lies 10 points in
// from one edge; their middles are measured in PDF points.
TEST_F(LabelSheetPainterTest, ASheetLyingTheOtherWayThanItsPaperIsTurnedToFitIt)
{
    const struct {
        const char *name;
        QSizeF label; // in inches
        QPageLayout::Orientation paper;
        bool printed; // else the sheet copy
        // The middles of the marks in from the top, right, bottom and left
        // edges of the label.
        QPointF top, right, bottom, left;
    } cases[] = {
        {"across on upright paper", {4, 2}, QPageLayout::Portrait, true,
         {244, 396}, {306, 262}, {368, 396}, {306, 530}},
        {"across on upright paper, the copy", {4, 2}, QPageLayout::Portrait, false,
         {244, 396}, {306, 262}, {368, 396}, {306, 530}},
        {"across on paper across", {4, 2}, QPageLayout::Landscape, true,
         {396, 244}, {530, 306}, {396, 368}, {262, 306}},
        {"upright on paper across", {2, 4}, QPageLayout::Landscape, true,
         {262, 306}, {396, 244}, {530, 306}, {396, 368}},
        {"upright on upright paper", {2, 4}, QPageLayout::Portrait, false,
         {306, 262}, {368, 396}, {306, 530}, {244, 396}},
    };
    const QColor marks[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One point a pixel: the label's picture with a 6-point mark whose
        // middle is 10 points in from each edge.
        const QSize size = (c.label * 72).toSize();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            const QPointF middles[] = {{size.width() / 2.0, 10},
                                       {size.width() - 10.0, size.height() / 2.0},
                                       {size.width() / 2.0, size.height() - 10.0},
                                       {10, size.height() / 2.0}};
            for (int edge = 0; edge < 4; ++edge)
                painter.fillRect(QRectF(middles[edge] - QPointF(3, 3), QSizeF(6, 6)), marks[edge]);
        }
        const QString file = folder.filePath("marked.png");
        ASSERT_TRUE(picture.save(file));
        PrintSheetValues values;
        values.rowsPerSheet = 1;
        values.columnsPerSheet = 1;
        values.labelWidthInch = float(c.label.width());
        values.labelHeightInch = float(c.label.height());
        values.pixelsPerInch = 144.0f;
        LabelSheetPainter painter(LabelSheetPlacement(values).sameLabels(), {file}, 144.0f);
        const QPageLayout letter(QPageSize(QPageSize::Letter), c.paper, QMarginsF());
        const QString path = folder.filePath("turned.pdf");
        QFile::remove(path);
        if (c.printed) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setFullPage(true);
            ASSERT_TRUE(painter.paintOnPaper(printer, letter));
        } else {
            ASSERT_TRUE(painter.writePdf(path, letter));
        }

        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        ASSERT_EQ(pdf.pageCount(), 1);
        const PdfProbe page(pdf, 0);
        EXPECT_EQ(page.pageSize().toSize(), letter.fullRect(QPageLayout::Point).size().toSize());
        const QPointF expected[] = {c.top, c.right, c.bottom, c.left};
        for (int edge = 0; edge < 4; ++edge) {
            const QRectF found = page.bounds(marks[edge], 40);
            ASSERT_FALSE(found.isEmpty()) << "mark " << edge;
            EXPECT_NEAR(found.center().x(), expected[edge].x(), 1.0) << "mark " << edge;
            EXPECT_NEAR(found.center().y(), expected[edge].y(), 1.0) << "mark " << edge;
        }
    }
}

} // namespace
