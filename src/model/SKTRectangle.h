#pragma once

#include "SKTGraphic.h"

// The rectangle element. It stores nothing beyond the base keys.
class SKTRectangle : public SKTGraphic {
    Q_OBJECT

public:
    Q_INVOKABLE SKTRectangle() = default;

    static std::unique_ptr<SKTRectangle> initWithProperties(const QVariantMap &properties);
};
