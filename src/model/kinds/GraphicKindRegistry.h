#pragma once

#include "model/core/PropertyValues.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class SKTGraphic;
struct QMetaObject;

// The element kinds the array forms can name and build. Each kind is one
// line of the table in the .cpp, added by whoever builds the kind: the name
// it is stored under ("className" in page files and on the clipboard), its
// C++ type and its builders. The stored name is written there once, so
// renaming a class can never change a stored form.
class GraphicKindRegistry {
public:
    using Factory = std::unique_ptr<SKTGraphic> (*)(const PropertyValues &properties);

    GraphicKindRegistry() = delete;

    // The kind's initWithProperties; none for a name no kind is stored under.
    static Factory factory(const QString &className);
    // What builds the kind from a pasted dictionary: the table marks a pasted
    // section first; every other kind builds as from any dictionary.
    static Factory pastedFactory(const QString &className);
    // The name the element is stored under: its kind's, or that of the
    // nearest registered kind it derives from; none for the base and for
    // classes outside the registry.
    static std::optional<QString> className(const SKTGraphic &graphic);
    // The same for a C++ type, by its meta-object.
    static std::optional<QString> className(const QMetaObject &type);
    // The name the kind is stored under, for writers that know the kind.
    template <typename Kind>
    static QString classNameOf()
    {
        return className(Kind::staticMetaObject).value_or(QString());
    }
    // Every stored name, sorted.
    static QStringList classNames();
};
