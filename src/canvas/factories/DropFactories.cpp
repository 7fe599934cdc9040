/*
 * Looks up a factory's name in a table expanded from the enum's own list, so value and index
 * agree.
 */
#include "DropFactories.h"

QLatin1String DropFactories::name(PointFactory factory)
{
#define QUIB_NAME(name) QLatin1String(#name),
    static constexpr QLatin1String names[] = {QUIB_POINT_FACTORIES(QUIB_NAME)};
#undef QUIB_NAME
    return names[int(factory)];
}
