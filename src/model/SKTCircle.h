#pragma once

#include "SKTGraphic.h"

// The oval element. It stores nothing beyond the base keys.
class SKTCircle : public SKTGraphic {
    Q_OBJECT

public:
    Q_INVOKABLE SKTCircle() = default;

    static std::unique_ptr<SKTCircle> initWithProperties(const QVariantMap &properties);
};
