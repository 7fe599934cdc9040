#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class SKTGraphic;

// The element kinds that can be built by class name, as the array forms of
// the properties dictionary need. Each kind is one line of the table in the
// .cpp, added by whoever builds the kind.
class GraphicKindRegistry {
public:
    using Factory = std::unique_ptr<SKTGraphic> (*)(const QVariantMap &properties);

    GraphicKindRegistry() = delete;

    // The kind's initWithProperties; none for a name no kind answers to.
    static Factory factory(const QString &className);
    static QStringList classNames();
};
