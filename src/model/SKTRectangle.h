#pragma once

#include "SKTGraphic.h"

// The rectangle element. It stores nothing beyond the base keys.
class SKTRectangle : public SKTGraphic {
    Q_OBJECT

public:
    SKTRectangle() = default;

    static std::unique_ptr<SKTRectangle> initWithProperties(const QVariantMap &properties);
};
