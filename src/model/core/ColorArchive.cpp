/*
 * Converts colours to property list data and back, remembering recent results in both directions.
 * Writing splits a colour into the components of its own model and stores them beside the model's
 * name; reading checks the types, looks the name up in the same table and rebuilds the colour from
 * the matching number of components. Both public calls go through one bounded cache helper, with a
 * separate cache for each direction and thread, so no locking is needed. The writing cache is
 * keyed by the components' bits, the reading cache by the data itself.
 */
#include "ColorArchive.h"

#include "platform/PropertyList.h"

#include <QHash>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QString kSpaceKey = QStringLiteral("colorSpace");
const QString kComponentsKey = QStringLiteral("components");
constexpr qsizetype kRecentLimit = 256;

struct Space {
    QColor::Spec spec;
    QLatin1String name;
};

// Writing and reading both go through this table. Changing a name makes data written under the old
// one unreadable, because decode() gives no colour for a name it does not find here.
constexpr std::array kSpaces = {
    Space{QColor::Invalid, QLatin1String("none")},
    Space{QColor::Rgb, QLatin1String("rgb")},
    Space{QColor::Hsv, QLatin1String("hsv")},
    Space{QColor::Cmyk, QLatin1String("cmyk")},
    Space{QColor::Hsl, QLatin1String("hsl")},
    Space{QColor::ExtendedRgb, QLatin1String("extendedRgb")},
};

// A colour's components in its colour model (getRgbF and the like): at
// most five, kept in place rather than in a list of their own.
struct Components {
    // Slots past count stay zero. Identity relies on this, since it compares and hashes the whole
    // array and not only the used part.
    std::array<float, 5> values{};
    qsizetype count = 0;
    const float *begin() const { return values.data(); }
    const float *end() const { return values.data() + count; }
};

Components componentsOf(const QColor &color)
{
    float a = 0, b = 0, c = 0, d = 0, alpha = 0;
    switch (color.spec()) {
    case QColor::Invalid:
        return {};
    case QColor::Rgb:
    case QColor::ExtendedRgb:
        color.getRgbF(&a, &b, &c, &alpha);
        return {{a, b, c, alpha}, 4};
    case QColor::Hsv:
        color.getHsvF(&a, &b, &c, &alpha);
        return {{a, b, c, alpha}, 4};
    case QColor::Hsl:
        color.getHslF(&a, &b, &c, &alpha);
        return {{a, b, c, alpha}, 4};
    case QColor::Cmyk:
        color.getCmykF(&a, &b, &c, &d, &alpha);
        return {{a, b, c, d, alpha}, 5};
    }
    return {};
}

// What an archive is made of, as the key of the recent archives: the model
// and the components' bits (so 0 and -0, which archive apart, differ).
struct Identity {
    Components components;
    QColor::Spec spec = QColor::Invalid;

    friend bool operator==(const Identity &a, const Identity &b)
    {
        // Comparing bytes also lets a component that is not a number match itself, which == on
        // floats would not, so such a key can still be found again.
        return a.spec == b.spec && a.components.count == b.components.count
               && std::memcmp(a.components.values.data(), b.components.values.data(), sizeof a.components.values) == 0;
    }
    friend size_t qHash(const Identity &identity, size_t seed)
    {
        // Covers the same bytes as the comparison, so equal identities hash alike. The model goes
        // into the seed because two models can hold the same component values.
        return qHashBits(identity.components.values.data(), sizeof identity.components.values,
                         seed ^ size_t(identity.spec));
    }
};

std::optional<QColor> colorOf(QColor::Spec spec, const QList<float> &v)
{
    // The exact count is checked before the indexing below: none for an unset colour, five for
    // CMYK with its alpha, four for the others.
    const qsizetype expected = spec == QColor::Invalid ? 0 : spec == QColor::Cmyk ? 5 : 4;
    if (v.size() != expected)
        return std::nullopt;
    QColor color;
    switch (spec) {
    case QColor::Invalid:
        return QColor();
    case QColor::Rgb:
        color = QColor::fromRgbF(v[0], v[1], v[2], v[3]);
        break;
    case QColor::ExtendedRgb:
        // fromRgbF picks the extended model by itself only for components outside 0 to 1. The
        // conversion keeps the model for ordinary values too, so an extended colour comes back as
        // extended.
        color = QColor::fromRgbF(v[0], v[1], v[2], v[3]).toExtendedRgb();
        break;
    case QColor::Hsv:
        color = QColor::fromHsvF(v[0], v[1], v[2], v[3]);
        break;
    case QColor::Hsl:
        color = QColor::fromHslF(v[0], v[1], v[2], v[3]);
        break;
    case QColor::Cmyk:
        color = QColor::fromCmykF(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    if (!color.isValid())
        return std::nullopt; // components out of range
    return color;
}

// Must hold before a double is narrowed to float, as the conversion is undefined outside the float
// range. Infinity, not-a-number and 1e300 all fail here.
bool isFloat(double value) { return std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<float>::max()); }

// Extended colours keep their components as half floats, which overflow to
// infinity well before a float does.
bool hasFiniteComponents(const QColor &color)
{
    const Components values = componentsOf(color);
    return std::all_of(values.begin(), values.end(), [](float c) { return std::isfinite(c); });
}

QByteArray encode(const QColor &color, const Components &values)
{
    QString space;
    for (const Space &s : kSpaces) {
        if (s.spec == color.spec())
            space = s.name;
    }
    QVariantList components;
    // Widening a float to a double is exact, so narrowing the same value in decode() gives the
    // same float back.
    for (float c : values)
        components.append(double(c));
    return PropertyList::toBinary(QVariantMap{{kSpaceKey, space}, {kComponentsKey, components}});
}

std::optional<QColor> decode(const QByteArray &data)
{
    const std::optional<QVariant> root = PropertyList::fromData(data);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = root->toMap();
    const QVariant space = map.value(kSpaceKey);
    const QVariant components = map.value(kComponentsKey);
    if (space.typeId() != QMetaType::QString || components.typeId() != QMetaType::QVariantList)
        return std::nullopt;

    QList<float> values;
    bool finite = true;
    for (const QVariant &c : components.toList()) {
        // Whole numbers are accepted beside reals. An element of another type refuses the entire
        // archive, since leaving it out would shift the components after it.
        if (c.typeId() != QMetaType::Double && c.typeId() != QMetaType::LongLong)
            return std::nullopt;
        const double value = c.toDouble();
        // After the first value that does not fit, the rest become 0 as placeholders, so the count
        // is still checked. For "rgb" with 0.5, 1e300, 0.2, 1 the list is 0.5, 0, 0, 0: a valid
        // colour, which is then replaced by the clear one. With a fifth value the result is none.
        finite = finite && isFloat(value);
        values.append(finite ? float(value) : 0.0f);
    }
    for (const Space &s : kSpaces) {
        if (s.name != space.toString())
            continue;
        const std::optional<QColor> color = colorOf(s.spec, values);
        // A component no colour can hold makes the colour clear.
        if (color && (!finite || !hasFiniteComponents(*color)))
            return QColor(Qt::transparent);
        return color;
    }
    return std::nullopt;
}

// Property lists cost far more to write and read than a look-up, and the
// colours of a page repeat, so recent results are kept (per thread, bounded).
template <typename Key, typename Value, typename Compute>
Value remembered(QHash<Key, Value> &recent, const Key &key, Compute compute)
{
    if (const auto found = recent.constFind(key); found != recent.constEnd())
        return found.value();
    const Value value = compute();
    // A full cache is emptied at once instead of tracking ages: the 257th distinct key drops the
    // 256 before it and is then stored alone.
    if (recent.size() >= kRecentLimit)
        recent.clear();
    recent.insert(key, value);
    return value;
}

} // namespace

QByteArray ColorArchive::archive(const QColor &color)
{
    // The components are taken once and serve both as the key and, on a miss, as the values to
    // encode.
    const Identity identity{componentsOf(color), color.spec()};
    thread_local QHash<Identity, QByteArray> recent;
    return remembered(recent, identity, [&] { return encode(color, identity.components); });
}

std::optional<QColor> ColorArchive::unarchive(const QByteArray &data)
{
    // Failed decodings are kept as well, so repeated data that is no colour archive is parsed only
    // once while it stays in the cache.
    thread_local QHash<QByteArray, std::optional<QColor>> recent;
    return remembered(recent, data, [&] { return decode(data); });
}

