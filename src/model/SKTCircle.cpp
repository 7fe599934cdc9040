/*
 * Builds a circle from stored properties through the shared buildWithProperties template.
 */
#include "SKTCircle.h"

std::unique_ptr<SKTCircle> SKTCircle::initWithProperties(const QVariantMap &properties)
{
    return buildWithProperties<SKTCircle>(properties);
}
