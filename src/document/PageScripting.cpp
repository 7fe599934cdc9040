#include "PageScripting.h"

#include "PageImage.h"
#include "SKTDocument.h"

#include "model/core/ColorArchive.h"
#include "model/core/ImageArchive.h"
#include "model/core/StyleValues.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/PropertyList.h"
#include "platform/SKTScripting.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

struct PageScripting::Collection {
    QLatin1String key;
    bool (*contains)(const SKTGraphic &);
    // The stored name of the kind a script makes in the collection.
    QString (*madeKind)();
    const char *rangeFailure;
    // Why a script may not make the kind: page files have no place for it,
    // so it would be drawn and then lost. None for the kinds they keep.
    const char *unkeptFailure;
};

namespace {

template <typename Kind>
bool isKind(const SKTGraphic &graphic)
{
    return qobject_cast<const Kind *>(&graphic) != nullptr;
}

bool isAny(const SKTGraphic &) { return true; }

constexpr quint16 kMaxComponent = 65535;
constexpr double kOpaque = 1.0;

// Three whole numbers from 0 to 65535 as the 6 bytes of a script's colour;
// none for any other value.
std::optional<QByteArray> colorDescriptor(const QVariant &value)
{
    if (!value.canConvert<QVariantList>() || value.typeId() == QMetaType::QString
        || value.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    const QVariantList components = value.toList();
    if (components.size() != 3)
        return std::nullopt;
    std::array<quint16, 3> rgb{};
    for (size_t i = 0; i < rgb.size(); ++i) {
        bool isNumber = false;
        const double component = components[qsizetype(i)].toDouble(&isNumber);
        if (!isNumber || component < 0 || component > kMaxComponent || component != qint64(component))
            return std::nullopt;
        rgb[i] = quint16(component);
    }
    QByteArray descriptor(qsizetype(sizeof rgb), Qt::Uninitialized);
    std::memcpy(descriptor.data(), rgb.data(), sizeof rgb);
    return descriptor;
}

bool isColorKey(const QString &key)
{
    const std::optional<SKTGraphic::Attribute> attribute = SKTGraphic::attributeForKey(key);
    return attribute && SKTGraphic::attributeInfo(*attribute).kind == AttributeKind::Color;
}

// A script's colours, given as components, become the colour archives the
// reader takes.
QVariantMap withArchivedColors(QVariantMap properties)
{
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (!isColorKey(it.key()))
            continue;
        if (const std::optional<QByteArray> descriptor = colorDescriptor(it.value()))
            if (const std::optional<QColor> color = SKTScripting::scriptingRGBColorWithDescriptor(*descriptor))
                it.value() = ColorArchive::archive(*color);
    }
    return properties;
}

// A script's picture may come as JPEG, GIF or WebP data, which the reader,
// taking archives only, would leave empty: it is taken out of the values
// and answered decoded, for the element to take as pixels (an archive of it
// would encode the whole picture while the script waits).
std::optional<QImage> takeHandedOverPicture(QVariantMap &properties)
{
    const auto contents = properties.find(SKTImage::ContentsKey);
    if (contents == properties.end() || contents->typeId() != QMetaType::QByteArray)
        return std::nullopt;
    std::optional<QImage> picture = ImageArchive::handedOverPicture(contents->toByteArray());
    if (picture)
        properties.erase(contents);
    return picture;
}

// The colour archives of a dictionary as three components each; unset
// colours are left out.
QVariantMap withColorComponents(const QVariantMap &properties)
{
    QVariantMap result;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (!isColorKey(it.key()) || it.value().typeId() != QMetaType::QByteArray) {
            result.insert(it.key(), it.value());
            continue;
        }
        const std::optional<QColor> color = ColorArchive::unarchive(it.value().toByteArray());
        if (!color || !color->isValid())
            continue;
        const QByteArray descriptor = SKTScripting::scriptingRGBColorDescriptor(*color);
        QList<quint16> components(3);
        std::memcpy(components.data(), descriptor.constData(), size_t(descriptor.size()));
        result.insert(it.key(), QVariant::fromValue(components));
    }
    return result;
}

} // namespace

std::span<const PageScripting::Collection> PageScripting::collections()
{
    static const char *const circlesUnkept = QT_TR_NOOP("A page cannot keep circles: none is made.");
    static const Collection table[] = {
        {GraphicsKey, &isAny, &GraphicKindRegistry::classNameOf<SKTCircle>, nullptr, circlesUnkept},
        {RectanglesKey, &isKind<SKTRectangle>, &GraphicKindRegistry::classNameOf<SKTRectangle>,
         QT_TR_NOOP("Could not find the given rectangle in the graphics."),
         QT_TR_NOOP("A page cannot keep rectangles: none is made.")},
        {CirclesKey, &isKind<SKTCircle>, &GraphicKindRegistry::classNameOf<SKTCircle>,
         QT_TR_NOOP("Could not find the given circle in the graphics."), circlesUnkept},
        {LinesKey, &isKind<SKTLine>, &GraphicKindRegistry::classNameOf<SKTLine>,
         QT_TR_NOOP("Could not find the given line in the graphics."), nullptr},
        {TextAreasKey, &isKind<SKTText>, &GraphicKindRegistry::classNameOf<SKTText>,
         QT_TR_NOOP("Could not find the given text area in the graphics."), nullptr},
        {ImagesKey, &isKind<SKTImage>, &GraphicKindRegistry::classNameOf<SKTImage>,
         QT_TR_NOOP("Could not find the given image in the graphics."), nullptr},
    };
    return table;
}

const QStringList &PageScripting::collectionKeys()
{
    static const QStringList keys = [] {
        QStringList all;
        for (const Collection &c : collections())
            all << c.key;
        return all;
    }();
    return keys;
}

bool PageScripting::isCollectionKey(const QString &key) { return collection(key) != nullptr; }

const PageScripting::Collection *PageScripting::collection(const QString &key)
{
    const std::span<const Collection> all = collections();
    const auto found = std::find_if(all.begin(), all.end(), [&key](const Collection &c) { return c.key == key; });
    return found == all.end() ? nullptr : &*found;
}

QString PageScripting::rangeFailureText(const QString &key)
{
    const Collection *c = collection(key);
    if (!c)
        return unknownCollectionText(key);
    // The platform's own failure for the whole collection, in the words of
    // the kinds' ones.
    return c->rangeFailure ? tr(c->rangeFailure) : tr("Could not find the given graphic in the graphics.");
}

QString PageScripting::unknownCollectionText(const QString &key)
{
    return tr("A page has no elements called \"%1\".").arg(key);
}

QString PageScripting::refusedPropertiesText()
{
    return tr("The properties are not plain values, or hold a picture beyond the size a page takes.");
}

std::optional<int> PageScripting::count(const QString &key) const
{
    const Collection *c = collection(key);
    if (!c)
        return std::nullopt;
    const auto &graphics = document_.graphics();
    return int(std::count_if(graphics.begin(), graphics.end(),
                             [c](const SKTDocument::GraphicPtr &g) { return c->contains(*g); }));
}

std::optional<int> PageScripting::graphicsIndexOf(const Collection &collection, int index) const
{
    if (index < 0)
        return std::nullopt;
    int seen = 0;
    for (int i = 0; i < document_.graphicsCount(); ++i)
        if (collection.contains(*document_.graphicAt(i)) && seen++ == index)
            return i;
    return std::nullopt;
}

std::optional<int> PageScripting::graphicsIndexOf(const Specifier &specifier) const
{
    const Collection *c = collection(specifier.key);
    return c ? graphicsIndexOf(*c, specifier.index) : std::nullopt;
}

int PageScripting::indexInCollection(const Collection &collection, int graphicsIndex) const
{
    int index = 0;
    for (int i = 0; i < graphicsIndex; ++i)
        index += collection.contains(*document_.graphicAt(i)) ? 1 : 0;
    return index;
}

SKTGraphic *PageScripting::elementAt(const QString &key, int index) const
{
    const std::optional<int> at = graphicsIndexOf(Specifier{key, index});
    return at ? document_.graphicAt(*at) : nullptr;
}

std::optional<QVariantMap> PageScripting::scriptingProperties(const QString &key, int index) const
{
    const SKTGraphic *element = elementAt(key, index);
    if (!element)
        return std::nullopt;
    QVariantMap properties = element->properties();
    if (const std::optional<QString> className = GraphicKindRegistry::className(*element))
        properties.insert(SKTGraphic::ClassNameKey, *className);
    return withColorComponents(properties);
}

std::unique_ptr<SKTGraphic> PageScripting::newScriptingObject(const QString &key, const QVariantMap &properties)
{
    const Collection *c = collection(key);
    if (!c)
        return nullptr;
    // Through the pasteboard's own reading: only plain values are encoded,
    // and the decoding spends the same budget and builds only registered
    // kinds.
    QVariantMap item = withArchivedColors(properties);
    const std::optional<QImage> picture = takeHandedOverPicture(item);
    item.insert(SKTGraphic::ClassNameKey, c->madeKind());
    // Page files always carry the opacity and the reader takes its absence
    // for 0; a script's element is drawn unless the script says otherwise.
    const QString &opacity = SKTGraphic::attributeInfo(SKTGraphic::Attribute::Opacity).key;
    if (!item.contains(opacity))
        item.insert(opacity, kOpaque);
    const QByteArray data = PropertyList::toBinary(QVariantList{item});
    const std::optional<QVariant> read = data.isEmpty() ? std::nullopt : PropertyList::fromData(data);
    if (!read || read->typeId() != QMetaType::QVariantList || read->toList().size() != 1)
        return nullptr;
    QVariantMap values = read->toList().first().toMap();
    if (picture)
        values.insert(SKTImage::ContentsKey, *picture);
    std::vector<std::unique_ptr<SKTGraphic>> made = SKTGraphic::graphicsWithPropertiesPasted({values});
    if (made.size() != 1)
        return nullptr;
    return std::move(made.front());
}

OperationResult PageScripting::makeObject(const QString &key, int index, const QVariantMap &properties)
{
    const std::optional<int> kindCount = count(key);
    if (!kindCount)
        return OperationResult::failure(unknownCollectionText(key));
    if (index < 0 || index > *kindCount)
        return OperationResult::failure(rangeFailureText(key));
    if (const char *unkept = collection(key)->unkeptFailure)
        return OperationResult::failure(tr(unkept));
    std::unique_ptr<SKTGraphic> element = newScriptingObject(key, properties);
    if (!element)
        return OperationResult::failure(refusedPropertiesText());
    return insertObject(key, std::move(element), index);
}

OperationResult PageScripting::insertObject(const QString &key, std::shared_ptr<SKTGraphic> element, int index)
{
    const Collection *c = collection(key);
    if (!c)
        return OperationResult::failure(unknownCollectionText(key));
    const std::optional<int> at = index == count(key) ? document_.graphicsCount() : graphicsIndexOf(*c, index);
    if (!at || !element)
        return OperationResult::failure(rangeFailureText(key));
    if (auto *picture = qobject_cast<SKTImage *>(element.get()))
        adoptNewPicture(*picture);
    UndoGroup group(document_.undoManager());
    document_.undoManager().setActionName(tr("Make"));
    document_.insertGraphic(std::move(element), *at);
    return OperationResult::success();
}

// A picture a script makes is the page's own, as a new picture is: in no
// slideshow or gallery, and named afresh when its name is one the reader
// refused or another picture's, which would leave it without files of its
// own; stored as PNG unless its type says JPEG.
void PageScripting::adoptNewPicture(SKTImage &picture) const
{
    picture.setSlideShowNumber(SKTGraphic::NoMembership);
    picture.setGalleryNumber(SKTGraphic::NoMembership);
    if (!picture.imageName() || document_.isImageNameAlreadyInUse(PageImage::of(picture)))
        picture.setImageName(document_.getNextImageName());
    picture.setImageType(StyleValues::pictureType(picture.imageType().value_or(QString())));
}

OperationResult PageScripting::removeObject(const QString &key, int index)
{
    const Collection *c = collection(key);
    if (!c)
        return OperationResult::failure(unknownCollectionText(key));
    const std::optional<int> at = graphicsIndexOf(*c, index);
    if (!at)
        return OperationResult::failure(rangeFailureText(key));
    UndoGroup group(document_.undoManager());
    document_.undoManager().setActionName(tr("Delete"));
    document_.removeGraphicsAtIndexes(withHandleBars(*at));
    return OperationResult::success();
}

// A section goes with its handle bar, and a handle bar stands for its
// section, as the canvas selects and deletes them: a bar left without its
// section would still widen the page, and reading the page back makes no bar
// for a section that is gone, and a bar for a section that has none.
QList<int> PageScripting::withHandleBars(int index) const
{
    const auto isBar = [](const SKTGraphic &g) { return g.textType() == SKTGraphic::HandleBarTextType; };
    const auto isSection = [](const SKTGraphic &g) { return g.sectionKind() == SKTGraphic::SectionKind::Section; };
    const SKTGraphic *removed = document_.graphicAt(index);
    QList<int> indexes;
    for (int i = 0; i < document_.graphicsCount(); ++i) {
        const SKTGraphic *g = document_.graphicAt(i);
        const bool partner = ((isSection(*removed) && isBar(*g)) || (isBar(*removed) && isSection(*g)))
                             && g->groupNumber() == removed->groupNumber();
        if (i == index || partner)
            indexes << i;
    }
    return indexes;
}

std::optional<int> PageScripting::objectSpecifierForGraphic(const SKTGraphic *graphic) const
{
    const int index = document_.indexOfGraphic(graphic);
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

std::optional<QList<int>>
PageScripting::indicesOfObjectsByEvaluatingRangeSpecifier(const QString &key, const std::optional<Specifier> &start,
                                                          const std::optional<Specifier> &end) const
{
    const Collection *c = collection(key);
    if (!c || (!start && !end))
        return std::nullopt;
    if (document_.graphicsCount() == 0)
        return QList<int>();
    const std::optional<int> first = start ? graphicsIndexOf(*start) : 0;
    const std::optional<int> last = end ? graphicsIndexOf(*end) : document_.graphicsCount() - 1;
    if (!first || !last)
        return std::nullopt;
    const auto [from, to] = std::minmax(*first, *last);
    QList<int> indexes;
    int index = 0;
    for (int i = 0; i <= to; ++i) {
        if (!c->contains(*document_.graphicAt(i)))
            continue;
        if (i >= from)
            indexes << index;
        ++index;
    }
    return indexes;
}

std::optional<QList<int>>
PageScripting::indicesOfObjectsByEvaluatingRelativeSpecifier(const QString &key, Position position,
                                                             const std::optional<Specifier> &base) const
{
    const Collection *c = collection(key);
    if (!c || !base)
        return std::nullopt;
    if (document_.graphicsCount() == 0)
        return QList<int>();
    const std::optional<int> b = graphicsIndexOf(*base);
    if (!b)
        return std::nullopt;
    const int step = position == Position::Before ? -1 : 1;
    for (int i = *b + step; i >= 0 && i < document_.graphicsCount(); i += step)
        if (c->contains(*document_.graphicAt(i)))
            return QList<int>{indexInCollection(*c, i)};
    return QList<int>();
}
