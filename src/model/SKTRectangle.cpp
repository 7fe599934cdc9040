/*
 * Builds a rectangle by default construction, then the inherited readProperties fills it.
 */
#include "SKTRectangle.h"

std::unique_ptr<SKTRectangle> SKTRectangle::initWithProperties(const QVariantMap &properties)
{
    return buildWithProperties<SKTRectangle>(properties);
}
