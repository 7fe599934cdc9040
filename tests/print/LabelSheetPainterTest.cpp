#include "print/LabelSheetPainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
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

TEST_F(LabelSheetPainterTest, AnUnwritableFileIsReported)
{
    LabelSheetPainter painter(LabelSheetPlacement(twoByTwo()).sameLabels(), {imageFile("red.png", Qt::red)}, 144.0f);
    EXPECT_FALSE(painter.writePdf(folder.filePath("no/such/folder/sheet.pdf")));
}

} // namespace
