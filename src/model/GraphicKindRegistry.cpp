/*
 * Maps class names to functions that build the matching element, using a table made on first use
 * and unchanged afterwards.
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

#include <QHash>

namespace {

template <typename Kind>
std::pair<QString, GraphicKindRegistry::Factory> kind()
{
    // The key is the name Qt's meta-object reports, the same text SKTGraphic::className() gives,
    // so written elements find their kind again.
    return {QString::fromLatin1(Kind::staticMetaObject.className()),
            [](const QVariantMap &properties) -> std::unique_ptr<SKTGraphic> {
                return Kind::initWithProperties(properties);
            }};
}

const QHash<QString, GraphicKindRegistry::Factory> &kinds()
{
    static const QHash<QString, GraphicKindRegistry::Factory> table = {
        kind<SKTRectangle>(),
        kind<SKTCircle>(),
        kind<SKTLine>(),
        kind<SKTText>(),
        kind<SKTImage>(),
        kind<SKTGalleryGrid>(),
        kind<SKTSlideshow>(),
        kind<SKTTable>(),
    };
    return table;
}

} // namespace

GraphicKindRegistry::Factory GraphicKindRegistry::factory(const QString &className)
{
    return kinds().value(className, nullptr);
}

QStringList GraphicKindRegistry::classNames()
{
    QStringList names = kinds().keys();
    // QHash keeps no defined order, so sorting makes the list repeatable.
    names.sort();
    return names;
}
