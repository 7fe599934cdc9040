#pragma once

#include "AttributedText.h"

#include "model/datacentre/DataCentre.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// Lays texts out and draws them, one text at a time, for every text element
// (and table cell): elements keep no layout objects of their own. A text is
// laid out in a container of a given size: lines run from the container's
// top, wrap at its width, and a line that does not fit its height whole is
// left out with everything after it.
//
// Fonts keep their names in the texts; a family this machine lacks is drawn
// in FallbackFontFamily, so results do not depend on what else is installed.
class TextLayoutManager {
public:
    // The height (and width) of a container that does not limit the text.
    static constexpr double UnlimitedExtent = 10'000'000;
    // The size of a text that names no size of its own.
    static constexpr double DefaultPointSize = 12;
    static constexpr QLatin1String FallbackFontFamily = DataCentre::kFallbackFontFamily;

    TextLayoutManager();
    ~TextLayoutManager();
    TextLayoutManager(const TextLayoutManager &) = delete;
    TextLayoutManager &operator=(const TextLayoutManager &) = delete;

    // The one every text element uses (main thread only).
    static TextLayoutManager &shared();

    // The font a style is drawn in.
    static QFont fontFor(const TextStyle &style);
    // Whether this machine has the font family (asked once per family; main
    // thread only).
    static bool isFamilyInstalled(const QString &family);

    // Lays the text out anew in a container of the size; the results below
    // hold until the next call.
    void layout(const AttributedText &text, const QSizeF &containerSize);
    // Whether any character found room in the container.
    bool hasGlyphs() const { return !paragraphs_.empty(); }
    // The part of the container the laid-out lines use, from its top.
    QRectF usedRect() const { return usedRect_; }
    // Draws the laid-out lines with the container's top left at origin.
    void draw(QPainter &painter, const QPointF &origin) const;

private:
    // A paragraph with lines that fit: its layout and how many of them.
    struct Paragraph {
        QTextLayout *layout;
        int visibleLines;
    };

    QTextLayout &layoutAt(size_t index);

    std::vector<std::unique_ptr<QTextLayout>> layouts_; // reused between texts
    std::vector<Paragraph> paragraphs_;
    QColor color_;
    QRectF usedRect_;
};
