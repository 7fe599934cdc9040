/*
 * Checks how a list of graphics becomes a PDF, a TIFF or a painted region, and which error and
 * texts come back when that fails. Boxes of plain colour stand in for real graphics, so a pixel
 * tells which box was painted last and a counter tells whether it was painted at all. The lists
 * run from front to back, while painting goes the other way. PDF output is checked by searching
 * its bytes, TIFF output by decoding it again.
 */
#include "model/io/SKTRenderingView.h"
#include "model/io/ZavidiError.h"
#include "model/kinds/SKTRectangle.h"

#include "RenderSupport.h"
#include "editions/EditionSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A box filled with one colour, which counts its paintings and remembers
// whether it was given a view.
class PaintedBox : public SKTRectangle {
public:
    explicit PaintedBox(const QColor &colour, const QRectF &bounds) : colour_(colour) { setBounds(bounds); }
    // Replaces the rectangle's own drawing, so neither border nor fill settings affect the pixels.
    // The view pointer may be null, as it is for TIFF output, and is only compared, not used.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool) override
    {
        ++paintings;
        hadView = view != nullptr;
        painter.fillRect(bounds(), colour_);
    }
    int paintings = 0;
    bool hadView = false;

private:
    QColor colour_;
};

class SKTRenderingViewTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
};

// The page boxes and the page count of a PDF (its objects are not
// compressed).
struct PdfPages {
    QList<QRectF> mediaBoxes;
    int count = 0;
};

PdfPages pdfPages(const QByteArray &pdf)
{
    PdfPages pages;
    // Latin-1 turns each byte into one character, so binary parts of the PDF cannot upset the
    // search.
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        // Runs of white space shrink to single blanks first; otherwise the split would yield empty
        // pieces and a good box would fail the test for four numbers.
        const QStringList corners = it.next().captured(1).simplified().split(QLatin1Char(' '));
        if (corners.size() == 4)
            pages.mediaBoxes.append(QRectF(QPointF(corners[0].toDouble(), corners[1].toDouble()),
                                           QPointF(corners[2].toDouble(), corners[3].toDouble())));
    }
    // The lookahead leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // count as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++pages.count;
    return pages;
}

TEST_F(SKTRenderingViewTest, PdfIsOnePageAsLargeAsTheDrawingBounds)
{
    // The drawing bounds add 7 on each side: 100 + 14 = 114 and 50 + 14 = 64. The page starts at
    // 0, 0 although the box lies at 10, 20.
    PaintedBox box(Qt::red, {10, 20, 100, 50});
    const QByteArray pdf = SKTRenderingView::pdfDataWithGraphics({&box});
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const PdfPages pages = pdfPages(pdf);
    EXPECT_EQ(pages.count, 1);
    EXPECT_EQ(pages.mediaBoxes, QList<QRectF>{QRectF(0, 0, 114, 64)});
    EXPECT_EQ(box.paintings, 1);
    EXPECT_TRUE(box.hadView);

    EXPECT_TRUE(SKTRenderingView::pdfDataWithGraphics({}).isEmpty());
}

TEST_F(SKTRenderingViewTest, DrawingFillsWhiteAndPaintsBackToFrontWhatMeetsTheRegion)
{
    // The boxes overlap from 30 to 60 on both axes, so (40, 40) shows the order of painting, while
    // (70, 70) lies in the back box alone. They are declared before the view, which is given plain
    // pointers to them, and so outlive it.
    PaintedBox front(Qt::red, {10, 10, 50, 50});
    PaintedBox back(Qt::blue, {30, 30, 50, 50});
    PaintedBox away(Qt::green, {500, 500, 10, 10});
    SKTRenderingView view({0, 0, 100, 100}, {&front, &back, &away});
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.drawRect(painter, {0, 0, 100, 100});
    painter.end();
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 40), qRgb(255, 0, 0));  // the front one on top
    EXPECT_EQ(image.pixel(70, 70), qRgb(0, 0, 255));
    EXPECT_EQ(away.paintings, 0);
}

TEST_F(SKTRenderingViewTest, TiffKeepsTransparentMarginsAndPaintsBackToFront)
{
    PaintedBox front(Qt::red, {10, 20, 100, 50});
    PaintedBox back(Qt::blue, {60, 20, 50, 50});
    const std::optional<QByteArray> tiff = SKTRenderingView::tiffDataWithGraphics({&front, &back});
    ASSERT_TRUE(tiff);
    // Decoding needs Qt's TIFF image plugin; without it the image is null and the next assertion
    // ends the test.
    const QImage image = QImage::fromData(*tiff, "TIFF");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(114, 64));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The margin is 7 pixels wide, so column 6 is still clear and (7, 7) is the box's first pixel.
    // Unlike drawRect, this output has no white ground.
    EXPECT_EQ(qAlpha(image.pixel(6, 32)), 0);
    EXPECT_EQ(image.pixel(7, 7), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(80, 40), qRgb(255, 0, 0)); // the front one on top
    EXPECT_FALSE(front.hadView);
}

TEST_F(SKTRenderingViewTest, TiffOfEmptyDrawingBoundsIsErrorThree)
{
    ZavidiError error;
    EXPECT_FALSE(SKTRenderingView::tiffDataWithGraphics({}, &error));
    EXPECT_EQ(error.domain, QStringLiteral("ZavidiErrorDomain"));
    EXPECT_EQ(error.code, 3);
    EXPECT_EQ(error.localizedDescription,
              QStringLiteral("Zavidi could not complete the operation because an unknown error occurred."));
    EXPECT_EQ(error.localizedFailureReason, QStringLiteral("An unknown error occurred."));
    // The error argument may be left out; the failure then shows only as an empty optional. An
    // empty list given to the PDF function yields empty data instead.
    EXPECT_FALSE(SKTRenderingView::tiffDataWithGraphics({}));
}

// Translations of the error texts, as an application resource would give.
class ErrorTexts : public QTranslator {
public:
    // A null string tells Qt that this translator has no text for the key. Code 3 has no entry
    // here, so its error must fall back to the general text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "SKTError")
            return {};
        if (QByteArray(source) == "description2")
            return QStringLiteral("The pasted data holds no elements.");
        if (QByteArray(source) == "failureReason2")
            return QStringLiteral("It is no list.");
        return {};
    }
    // No translation file is loaded, so the base class would report an empty translator and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }
};

TEST_F(SKTRenderingViewTest, ErrorTextsComeFromTheirTableByCode)
{
    ErrorTexts texts;
    QCoreApplication::installTranslator(&texts);
    // Both errors are made while the translator is installed and read after its removal, so they
    // must already hold their finished texts.
    const ZavidiError two = ZavidiError::makeZavidiError(2);
    const ZavidiError three = ZavidiError::makeZavidiError(3);
    QCoreApplication::removeTranslator(&texts);
    EXPECT_EQ(two.code, 2);
    EXPECT_EQ(two.localizedDescription, QStringLiteral("The pasted data holds no elements."));
    EXPECT_EQ(two.localizedFailureReason, QStringLiteral("It is no list."));
    EXPECT_EQ(three.localizedFailureReason, QStringLiteral("An unknown error occurred."));
}

} // namespace
