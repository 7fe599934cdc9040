#pragma once

#include "AttributedText.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// One text laid out in a container of a given size, to be measured and
// drawn: lines run from the container's top, wrap at its width, and a line
// that does not fit its height whole is left out with everything after it.
// Laying out the same text in a container of the same size again keeps what
// is there, so whoever keeps one draws an unchanged text without laying it
// out at every paint.
class LaidOutText {
public:
    LaidOutText();
    ~LaidOutText();
    LaidOutText(LaidOutText &&) noexcept;
    LaidOutText &operator=(LaidOutText &&) noexcept;

    // Lays the text out in a container of the size, unless it is the text
    // and the size of the last call.
    void layOut(const AttributedText &text, const QSizeF &containerSize);
    // Whether any character found room in the container.
    bool hasGlyphs() const { return !paragraphs_.empty(); }
    // The part of the container the laid-out lines use, from its top.
    QRectF usedRect() const { return usedRect_; }
    // The union of the drawn glyphs' outlines, from the container's top
    // left; empty when nothing is drawn, everywhere when Qt cannot measure
    // them. Antialiasing and hinting may paint a pixel or so past it.
    QRectF inkRect() const { return inkRect_; }
    // Draws the laid-out lines with the container's top left at origin.
    void draw(QPainter &painter, const QPointF &origin) const;

private:
    // A paragraph with lines that fit: its layout and how many of them.
    struct Paragraph {
        QTextLayout *layout;
        int visibleLines;
    };

    QTextLayout &layoutAt(size_t index);

    // What was laid out, in what.
    AttributedText text_;
    QSizeF containerSize_{-1, -1};
    std::vector<std::unique_ptr<QTextLayout>> layouts_; // reused by the next text
    std::vector<Paragraph> paragraphs_;
    QColor color_;
    QRectF usedRect_;
    QRectF inkRect_;
};
