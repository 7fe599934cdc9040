#include "LaidOutText.h"

#include "TextLayoutManager.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// Paragraphs end at any of the line ends a page or a paste may bring.
QStringList paragraphsOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// Reached by glyphs whose outlines cannot be measured: everywhere.
constexpr QRectF everywhere(-1e9, -1e9, 2e9, 2e9);

// The union of the outlines of the line's glyphs where the line draws them.
QRectF inkOf(const QTextLine &line)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        if (!font.isValid())
            return everywhere;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

} // namespace

LaidOutText::LaidOutText() = default;
LaidOutText::~LaidOutText() = default;
LaidOutText::LaidOutText(LaidOutText &&) noexcept = default;
LaidOutText &LaidOutText::operator=(LaidOutText &&) noexcept = default;

QTextLayout &LaidOutText::layoutAt(size_t index)
{
    while (layouts_.size() <= index) {
        layouts_.push_back(std::make_unique<QTextLayout>());
        // Without it a layout drops its shaped glyphs when the layout ends
        // and shapes the text again at every draw.
        layouts_.back()->setCacheEnabled(true);
    }
    return *layouts_[index];
}

void LaidOutText::layOut(const AttributedText &text, const QSizeF &containerSize)
{
    if (text == text_ && containerSize == containerSize_)
        return;
    text_ = text;
    containerSize_ = containerSize;
    paragraphs_.clear();
    usedRect_ = QRectF();
    inkRect_ = QRectF();
    color_ = text.style.color.isValid() ? text.style.color : QColor(Qt::black);
    if (text.string.isEmpty() || !(containerSize.width() > 0) || !(containerSize.height() > 0))
        return;

    const QFont font = TextLayoutManager::fontFor(text.style);
    QTextOption option(text.style.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    const QStringList paragraphs = paragraphsOf(text.string);
    double y = 0;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    bool full = false;
    for (qsizetype i = 0; i < paragraphs.size() && !full; ++i) {
        QTextLayout &layout = layoutAt(size_t(i));
        layout.setText(paragraphs[i]);
        layout.setFont(font);
        layout.setTextOption(option);
        layout.beginLayout();
        int visibleLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(containerSize.width());
            // A fixed line height keeps the baseline its descent above the
            // line's bottom, whatever the font's own height.
            const double height = text.style.lineHeight > 0 ? text.style.lineHeight : line.height();
            if (y + height > containerSize.height()) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y + height - line.height()));
            const QRectF used = line.naturalTextRect();
            left = std::min(left, used.left());
            right = std::max(right, used.right());
            y += height;
            ++visibleLines;
        }
        layout.endLayout();
        for (int line = 0; line < visibleLines; ++line)
            inkRect_ |= inkOf(layout.lineAt(line));
        if (visibleLines > 0)
            paragraphs_.push_back({&layout, visibleLines});
    }
    if (!paragraphs_.empty())
        usedRect_ = QRectF(left, 0, right - left, y);
}

void LaidOutText::draw(QPainter &painter, const QPointF &origin) const
{
    // Only the pen changes: handing it back is cheaper than saving the
    // painter's whole state.
    const QPen previous = painter.pen();
    painter.setPen(color_);
    for (const Paragraph &paragraph : paragraphs_) {
        for (int i = 0; i < paragraph.visibleLines; ++i)
            paragraph.layout->lineAt(i).draw(&painter, origin);
    }
    painter.setPen(previous);
}
