/*
 * Resolves paper names in steps, from fixed names through the oversize tabloid to sizes written in
 * inches, with US Letter as the last resort. A paper name chosen by paperName can go straight into
 * pageSize. Orientation is decided separately, from words in the template's description.
 */
#include "PrintPaper.h"

#include <QHash>
#include <QRegularExpression>
#include <QSizeF>

namespace {

// ExactMatch keeps the given measures instead of snapping to a standard size that is merely close.
QPageSize inches(qreal width, qreal height)
{
    return QPageSize(QSizeF(width, height), QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

} // namespace

QPageSize PrintPaper::pageSize(const QString &paperName)
{
    // Built once, on the first call. Lookup respects case: "a4" is not found here, matches no
    // later step either, and ends as Letter.
    static const QHash<QString, QPageSize::PageSizeId> named{
        {Letter, QPageSize::Letter},
        {QStringLiteral("na-legal"), QPageSize::Legal},
        {QStringLiteral("A3"), QPageSize::A3},
        {A4, QPageSize::A4},
        {QStringLiteral("A5"), QPageSize::A5},
        // ISO B5, 176 x 250 mm: the catalogue's 6.9 x 9.8 inch sheets.
        {QStringLiteral("B5"), QPageSize::B5},
        {QStringLiteral("Tabloid"), QPageSize::Tabloid},
        {QStringLiteral("iso-designated-long-envelope"), QPageSize::EnvelopeDL},
        {QStringLiteral("monarch-envelope"), QPageSize::EnvelopeMonarch},
        {QStringLiteral("na-number-10-envelope"), QPageSize::Envelope10},
        {QStringLiteral("na-number-9-envelope"), QPageSize::Envelope9},
    };
    const QString name = paperName.trimmed();
    if (const auto found = named.constFind(name); found != named.constEnd())
        return QPageSize(*found);
    if (name == QLatin1String("Tabloid Oversize") || name == QLatin1String("Tabloid-Oversize"))
        return inches(12, 18);
    // The whole name must be two numbers around an x: "8.5x11" gives 8.5 and 11, while "4 x 6 in"
    // does not match.
    static const QRegularExpression inchSize(QStringLiteral(R"(^(\d+(?:\.\d+)?)\s*[xX]\s*(\d+(?:\.\d+)?)$)"));
    if (const QRegularExpressionMatch match = inchSize.match(name); match.hasMatch()) {
        const qreal width = match.captured(1).toDouble();
        const qreal height = match.captured(2).toDouble();
        // A zero measure, as in "0 x 6", has no area and falls through to Letter.
        if (width > 0 && height > 0)
            return inches(width, height);
    }
    return QPageSize(QPageSize::Letter);
}

QString PrintPaper::paperName(const QString &templatePaper, int paperSegment)
{
    if (!templatePaper.isEmpty())
        return templatePaper;
    return paperSegment == 1 ? A4 : Letter;
}

QPageLayout::Orientation PrintPaper::cardOrientation(const QString &templateDescription)
{
    // Both words are matched with case. "Vertical" alone or "Quarter" alone gives landscape; a
    // description with both, or with neither, gives portrait.
    const bool vertical = templateDescription.contains(QLatin1String("Vertical"));
    const bool quarter = templateDescription.contains(QLatin1String("Quarter"));
    return vertical != quarter ? QPageLayout::Landscape : QPageLayout::Portrait;
}
