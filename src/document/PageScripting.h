#pragma once

#include "platform/OperationResult.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <span>

class SKTDocument;
class SKTGraphic;
class SKTImage;

// What scripts reach of a page: its elements as a whole ("graphics", in
// stacking order) and by kind ("rectangles", "circles", "lines",
// "textAreas", "images"), counted, read, made, inserted and deleted by
// index, and addressed by range or relative position across the
// collections. An element's index in a kind collection is its position
// among the elements of that kind in stacking order; the kind collections
// are taken afresh from the page at every call.
//
// Every change goes through the document's element operations as one undo
// group, so the page's window shows it and Edit > Undo takes it back.
class PageScripting {
    Q_DECLARE_TR_FUNCTIONS(PageScripting)

public:
    static constexpr QLatin1String GraphicsKey{"graphics"};
    static constexpr QLatin1String RectanglesKey{"rectangles"};
    static constexpr QLatin1String CirclesKey{"circles"};
    static constexpr QLatin1String LinesKey{"lines"};
    static constexpr QLatin1String TextAreasKey{"textAreas"};
    static constexpr QLatin1String ImagesKey{"images"};

    // An element named by its index in a collection of the page.
    struct Specifier {
        QString key;
        int index = 0;
    };
    enum class Position { Before, After };

    explicit PageScripting(SKTDocument &document) : document_(document) {}

    SKTDocument &document() const { return document_; }

    static const QStringList &collectionKeys();
    static bool isCollectionKey(const QString &key);

    // None for a key that names no collection.
    std::optional<int> count(const QString &key) const;
    // Null when the collection has no element at the index.
    SKTGraphic *elementAt(const QString &key, int index) const;

    // The element's properties dictionary with its "className"; colours as
    // three 16-bit components (QList<quint16>), an unset colour left out.
    // None when the collection has no element at the index.
    std::optional<QVariantMap> scriptingProperties(const QString &key, int index) const;

    // A new element of the collection's kind at the index of the
    // collection: in front of the element now there, or behind every element
    // when the index is the collection's count. The properties are read as
    // pasted element data is (plain values, pictures as PNG data within the
    // picture budget, unknown keys ignored), so every key left out takes the
    // reader's default, except that the element is opaque unless "opacity"
    // says otherwise; a colour may be given as three 16-bit components. Kinds
    // the page files cannot keep (rectangles, and circles, which "graphics"
    // would make) are refused. A picture whose name is missing, refused or
    // another picture's takes the page's next free name.
    OperationResult makeObject(const QString &key, int index, const QVariantMap &properties);
    // Inserts the element as makeObject() does.
    OperationResult insertObject(const QString &key, std::shared_ptr<SKTGraphic> element, int index);
    OperationResult removeObject(const QString &key, int index);
    // The element made for a script: of the collection's kind, built from the
    // properties as pasted element data is; null for an unknown key or
    // properties that are refused.
    static std::unique_ptr<SKTGraphic> newScriptingObject(const QString &key, const QVariantMap &properties);

    // The element's index in "graphics"; none when it is not on the page.
    std::optional<int> objectSpecifierForGraphic(const SKTGraphic *graphic) const;

    // The indexes in the key's collection of its elements from start to end
    // (either way round; a missing start is the first element, a missing end
    // the last). None, "no answer", for an unknown key, neither end given,
    // or an end that names no element; empty for an empty page.
    std::optional<QList<int>>
    indicesOfObjectsByEvaluatingRangeSpecifier(const QString &key, const std::optional<Specifier> &start,
                                               const std::optional<Specifier> &end) const;
    // The index in the key's collection of its nearest element before or
    // after the base in stacking order; empty when there is none. None for
    // an unknown key or a base that is missing or names no element.
    std::optional<QList<int>> indicesOfObjectsByEvaluatingRelativeSpecifier(const QString &key, Position position,
                                                                            const std::optional<Specifier> &base) const;

    // The failure of a kind index that names no element of the collection
    // ("Could not find the given circle in the graphics.").
    static QString rangeFailureText(const QString &key);
    static QString unknownCollectionText(const QString &key);
    static QString refusedPropertiesText();

private:
    struct Collection;
    static std::span<const Collection> collections();
    static const Collection *collection(const QString &key);
    std::optional<int> graphicsIndexOf(const Collection &collection, int index) const;
    std::optional<int> graphicsIndexOf(const Specifier &specifier) const;
    int indexInCollection(const Collection &collection, int graphicsIndex) const;
    // The element at the index, with a section's handle bar or a handle
    // bar's section.
    QList<int> withHandleBars(int index) const;
    void adoptNewPicture(SKTImage &picture) const;

    SKTDocument &document_;
};
