/*
 * Turns a text style into the font to draw with, remembering which families are installed.
 */
#include "TextLayoutManager.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

TextLayoutManager::TextLayoutManager() = default;
TextLayoutManager::~TextLayoutManager() = default;

TextLayoutManager &TextLayoutManager::shared()
{
    static TextLayoutManager manager;
    return manager;
}

bool TextLayoutManager::isFamilyInstalled(const QString &family)
{
    // Misses are kept too: a family installed after the first question still counts as missing.
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return found.value();
    const bool installed = QFontDatabase::hasFamily(family);
    known.insert(family, installed);
    return installed;
}

// The size is rounded to whole pixels, at least 1: 10.5 gives 11, 0.3 gives 1, and 0 takes
// DefaultPointSize.
QFont TextLayoutManager::fontFor(const TextStyle &style)
{
    const QString named = style.fontFamily.value_or(QString());
    QFont font(named.isEmpty() || !isFamilyInstalled(named) ? QString(FallbackFontFamily) : named);
    // Page sizes are in points, drawn one point to a pixel.
    font.setPixelSize(std::max(1, qRound(style.pointSize > 0 ? style.pointSize : DefaultPointSize)));
    return font;
}
