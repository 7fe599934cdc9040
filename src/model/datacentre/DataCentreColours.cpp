#include "DataCentre.h"

#include "editions/EditionSettings.h"

#include <algorithm>
#include <cmath>

namespace {

QString hexOf(int r, int g, int b)
{
    return QString::asprintf("%02X%02X%02X", unsigned(r), unsigned(g), unsigned(b));
}

// Reads the hex digits at the start of an upper-cased two-character pair
// (white space skipped); a pair without any gives 0.
int hexPairValue(QStringView pair)
{
    int value = 0;
    qsizetype i = 0;
    while (i < pair.size() && pair[i].isSpace())
        ++i;
    for (; i < pair.size(); ++i) {
        const char16_t c = pair[i].unicode();
        const int digit = (c >= u'0' && c <= u'9') ? c - u'0' : (c >= u'A' && c <= u'F') ? c - u'A' + 10 : -1;
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::optional<QString> DataCentre::asHexString(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;

    // Extended colours may hold components outside 0 to 1, taken at the
    // nearer end, or ones that are no finite number, which make the colour
    // clear.
    const bool finite = std::isfinite(color.redF()) && std::isfinite(color.greenF()) && std::isfinite(color.blueF());
    const QColor sound = finite ? color : QColor(Qt::transparent);

    // Two scalings on purpose: the palette test uses the [k/256, (k+1)/256)
    // bucketing, the fallback truncates c * 255, as stored pages expect.
    const QColor rgb = sound.toRgb();
    const auto bucket = [](float c) { return int(std::trunc(double(c) * 255.99998474121094)); };
    const QString bucketed = hexOf(bucket(rgb.redF()), bucket(rgb.greenF()), bucket(rgb.blueF())).toUpper();

    if (!gColorPalette.isEmpty() && gColorPalette.contains(bucketed))
        return bucketed;

    const auto scaled = [](float c) { return int(std::trunc(double(std::clamp(c, 0.0f, 1.0f)) * 255)); };
    return hexOf(scaled(sound.redF()), scaled(sound.greenF()), scaled(sound.blueF()));
}

QColor DataCentre::colorWithHexString(const QString &text)
{
    QString digits = text.trimmed().toUpper();
    if (digits.size() > 5 && digits.startsWith(QLatin1String("0X")))
        digits = digits.mid(2);
    if (digits.size() != 6)
        return QColor(0, 0, 0);

    const float r = float(hexPairValue(QStringView(digits).mid(0, 2)));
    const float g = float(hexPairValue(QStringView(digits).mid(2, 2)));
    const float b = float(hexPairValue(QStringView(digits).mid(4, 2)));
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}
