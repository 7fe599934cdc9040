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

// The element of the values, built by what the lookup answers for their
// "className"; none when they carry no "className" text or name no
// registered kind.
std::unique_ptr<SKTGraphic> buildOne(const PropertyValues &properties, Factory (*lookup)(const QString &))
{
    static const QString classNameKey(SKTGraphic::ClassNameKey);
    const QVariant *className = properties.find(classNameKey);
    if (!className || className->typeId() != QMetaType::QString)
        return nullptr;
    const Factory factory = lookup(className->toString());
    return factory ? factory(properties) : nullptr;
}

// The elements of the dictionaries in order; items that are no dictionary
// are skipped, and so are those buildOne builds nothing of. Each dictionary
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
        if (std::unique_ptr<SKTGraphic> graphic = buildOne(properties, lookup))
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
    // Each element is built as soon as its values are converted, and they
    // are let go at once.
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    graphics.reserve(size_t(records.size()));
    RecordConversion::convertEach(records, templateName, [&graphics](PropertyValues &&values) {
        const PropertyValues taken = std::move(values);
        if (std::unique_ptr<SKTGraphic> graphic = buildOne(taken, &GraphicKindRegistry::factory))
            graphics.push_back(std::move(graphic));
    });
    return graphics;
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
