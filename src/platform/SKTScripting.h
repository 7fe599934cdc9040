#pragma once

#include <QByteArray>
#include <QColor>

#include <optional>

// Colours as scripts hand them over: three unsigned 16-bit components, red,
// green and blue, in the machine's byte order (6 bytes), 65535 standing for
// full intensity.
class SKTScripting {
public:
    SKTScripting() = delete;

    // The opaque colour of the components; none unless the data is exactly
    // 6 bytes.
    static std::optional<QColor> scriptingRGBColorWithDescriptor(const QByteArray &descriptor);
    // The colour's red, green and blue in RGB, each scaled to 65535 and cut
    // toward zero; alpha is dropped.
    static QByteArray scriptingRGBColorDescriptor(const QColor &color);
};
