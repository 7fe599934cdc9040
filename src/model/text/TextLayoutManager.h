#pragma once

#include "AttributedText.h"
#include "LaidOutText.h"

#include "model/datacentre/DataCentre.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Lays texts out and draws them, one text at a time, for table cells and for
// measuring (LaidOutText says how a text is laid out in its container); a
// text element keeps the LaidOutText it last drew.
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

    // Lays the text out in a container of the size; the results below hold
    // until the next call.
    void layout(const AttributedText &text, const QSizeF &containerSize) { current_.layOut(text, containerSize); }
    bool hasGlyphs() const { return current_.hasGlyphs(); }
    QRectF usedRect() const { return current_.usedRect(); }
    void draw(QPainter &painter, const QPointF &origin) const { current_.draw(painter, origin); }

private:
    LaidOutText current_;
};
