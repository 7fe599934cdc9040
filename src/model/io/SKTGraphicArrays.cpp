// SKTGraphic's array and pasteboard forms. They name and build kinds, so
// they are defined here, above the kinds and their registry, rather than
// with the base in SKTGraphic.cpp.
#include "model/core/SKTGraphic.h"

#include "RecordConversion.h"
#include "ZavidiError.h"
#include "model/kinds/GraphicKindRegistry.h"
#include "platform/PropertyList.h"

#include <utility>

namespace {

using Factory = GraphicKindRegistry::Factory;

// The elements of the dictionaries in order, each built by what the lookup
// answers for its "className"; items that are no dictionary, carry no
// "className" text or name no registered kind are skipped. Each dictionary
// is let go once its element is built, so a list the caller no longer holds
// frees its memory while the next elements are allocated, not all at the end.
std::vector<std::unique_ptr<SKTGraphic>> build(QVariantList items, Factory (*lookup)(const QString &))
{
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    graphics.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariant item = std::exchange(items[i], QVariant());
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap properties = item.toMap();
        const QVariant className = properties.value(SKTGraphic::ClassNameKey);
        if (className.typeId() != QMetaType::QString)
            continue;
        if (const Factory factory = lookup(className.toString()))
            if (std::unique_ptr<SKTGraphic> graphic = factory(properties))
                graphics.push_back(std::move(graphic));
    }
    return graphics;
}

} // namespace

std::unique_ptr<SKTGraphic> SKTGraphic::graphicWithProperties(const QString &className,
                                                              const QVariantMap &properties)
{
    const GraphicKindRegistry::Factory factory = GraphicKindRegistry::factory(className);
    return factory ? factory(properties) : nullptr;
}

QVariantList SKTGraphic::propertiesWithGraphics(const QList<SKTGraphic *> &graphics)
{
    QVariantList list;
    list.reserve(graphics.size());
    for (SKTGraphic *graphic : graphics) {
        graphic->storeWriterFallbacks();
        QVariantMap properties = graphic->properties();
        if (const std::optional<QString> className = GraphicKindRegistry::className(*graphic))
            properties.insert(ClassNameKey, *className);
        list.append(properties);
    }
    return list;
}

std::vector<std::unique_ptr<SKTGraphic>> SKTGraphic::graphicsWithProperties(const QVariantList &items)
{
    return build(items, &GraphicKindRegistry::factory);
}

std::vector<std::unique_ptr<SKTGraphic>> SKTGraphic::graphicsWithProperties(const QList<PageRecord> &records,
                                                                          const QString &templateName)
{
    return build(RecordConversion::convertArrayToProperties(records, templateName), &GraphicKindRegistry::factory);
}

QByteArray SKTGraphic::pasteboardDataWithGraphics(const QList<SKTGraphic *> &graphics)
{
    return PropertyList::toBinary(propertiesWithGraphics(graphics));
}

std::optional<std::vector<std::unique_ptr<SKTGraphic>>> SKTGraphic::graphicsWithPasteboardData(const QByteArray &data,
                                                                                               ZavidiError *error)
{
    const std::optional<QVariant> root = PropertyList::fromData(data);
    if (!root || root->typeId() != QMetaType::QVariantList) {
        if (error)
            *error = ZavidiError::makeZavidiError(ZavidiError::PasteboardDataNotArrayCode);
        return std::nullopt;
    }
    return graphicsWithPropertiesPasted(root->toList());
}

std::vector<std::unique_ptr<SKTGraphic>> SKTGraphic::graphicsWithPropertiesPasted(const QVariantList &items)
{
    return build(items, &GraphicKindRegistry::pastedFactory);
}
