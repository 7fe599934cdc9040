#include "TemplateName.h"

#include "model/core/SKTGraphic.h"

namespace {

const QString nullText = QStringLiteral("(null)");

} // namespace

QString TemplateName::deletingPathExtension(const QString &name)
{
    const qsizetype lastSeparator = name.lastIndexOf(u'/');
    const qsizetype point = name.lastIndexOf(u'.');
    // A leading point starts a name, not an extension.
    if (point <= lastSeparator + 1)
        return name;
    return name.left(point);
}

QString TemplateName::normaliseTemplateName(SKTGraphic &graphic, const QString &mainTemplateName)
{
    OptionalText name = graphic.templateName();
    if (name)
        name = deletingPathExtension(*name);
    if (!name || name->isEmpty() || *name == nullText)
        name = mainTemplateName;
    graphic.setTemplateName(name);
    return *name;
}
