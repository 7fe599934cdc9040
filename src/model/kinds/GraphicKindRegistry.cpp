/*
 * Keeps one table that ties each element kind's class name to its Qt meta-object and its two
 * factories. Reading goes from a name to a factory, writing from an element's type back to the
 * name.
 */
#include "GraphicKindRegistry.h"

#include "SKTCircle.h"
#include "SKTGalleryGrid.h"
#include "SKTImage.h"
#include "SKTLine.h"
#include "SKTRectangle.h"
#include "SKTSlideshow.h"
#include "SKTTable.h"
#include "SKTText.h"

#include <algorithm>
#include <vector>

namespace {

struct Kind {
    QLatin1String className;
    const QMetaObject *type;
    GraphicKindRegistry::Factory build;
    GraphicKindRegistry::Factory buildPasted;
};

template <typename K>
std::unique_ptr<SKTGraphic> build(const PropertyValues &properties)
{
    return K::initWithProperties(properties);
}

template <typename K>
std::unique_ptr<SKTGraphic> buildPasted(const PropertyValues &properties)
{
    return K::initWithPastedProperties(properties);
}

// The paste factory defaults to the ordinary one, so a kind names its own only when pasting must
// build it differently, as SKTTable does.
template <typename K>
Kind kind(QLatin1String className, GraphicKindRegistry::Factory buildPasted = &build<K>)
{
    return {className, &K::staticMetaObject, &build<K>, buildPasted};
}

const std::vector<Kind> &kinds()
{
    // Built on the first call and constant afterwards, so the pointers kindNamed returns into it
    // stay valid.
    static const std::vector<Kind> table = {
        kind<SKTRectangle>(QLatin1String("SKTRectangle")),
        kind<SKTCircle>(QLatin1String("SKTCircle")),
        kind<SKTLine>(QLatin1String("SKTLine")),
        kind<SKTText>(QLatin1String("SKTText")),
        kind<SKTImage>(QLatin1String("SKTImage")),
        kind<SKTGalleryGrid>(QLatin1String("SKTGalleryGrid")),
        kind<SKTSlideshow>(QLatin1String("SKTSlideshow")),
        kind<SKTTable>(QLatin1String("SKTTable"), &buildPasted<SKTTable>),
    };
    return table;
}

const Kind *kindNamed(const QString &className)
{
    const auto found = std::find_if(kinds().begin(), kinds().end(),
                                    [&className](const Kind &k) { return k.className == className; });
    return found == kinds().end() ? nullptr : &*found;
}

} // namespace

GraphicKindRegistry::Factory GraphicKindRegistry::factory(const QString &className)
{
    const Kind *k = kindNamed(className);
    // An unregistered name gives a null function pointer, which callers must test before calling.
    return k ? k->build : nullptr;
}

GraphicKindRegistry::Factory GraphicKindRegistry::pastedFactory(const QString &className)
{
    const Kind *k = kindNamed(className);
    return k ? k->buildPasted : nullptr;
}

std::optional<QString> GraphicKindRegistry::className(const SKTGraphic &graphic)
{
    return className(*graphic.metaObject());
}

std::optional<QString> GraphicKindRegistry::className(const QMetaObject &type)
{
    // The class chain is the outer loop so that the nearest registered ancestor wins, whatever the
    // table's order; a subclass without an entry takes the name of the kind it derives from.
    for (const QMetaObject *t = &type; t; t = t->superClass())
        for (const Kind &k : kinds())
            if (k.type == t)
                return QString(k.className);
    return std::nullopt;
}

QStringList GraphicKindRegistry::classNames()
{
    QStringList names;
    for (const Kind &k : kinds())
        names.append(k.className);
    // Sorted so that the result does not depend on the order of the table.
    names.sort();
    return names;
}
