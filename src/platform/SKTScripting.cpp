#include "SKTScripting.h"

#include <array>
#include <cstring>

namespace {

using Components = std::array<quint16, 3>;
static_assert(sizeof(Components) == 6);

} // namespace

std::optional<QColor> SKTScripting::scriptingRGBColorWithDescriptor(const QByteArray &descriptor)
{
    Components rgb;
    if (descriptor.size() != qsizetype(sizeof rgb))
        return std::nullopt;
    std::memcpy(rgb.data(), descriptor.constData(), sizeof rgb);
    return QColor::fromRgba64(rgb[0], rgb[1], rgb[2]);
}

QByteArray SKTScripting::scriptingRGBColorDescriptor(const QColor &color)
{
    // QColor keeps 16-bit components, so the stored ones are the scaled
    // values cut toward zero, without a round trip through floating point.
    const QRgba64 rgb = color.toRgb().rgba64();
    const Components components{rgb.red(), rgb.green(), rgb.blue()};
    return QByteArray(reinterpret_cast<const char *>(components.data()), sizeof components);
}
