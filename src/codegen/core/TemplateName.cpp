/*
 * Reduces a template name to its part before the extension and falls back to the page's main
 * template name when nothing usable remains.
 */
#include "TemplateName.h"

#include "document/PageSaving.h"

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
    // "site/page.html" becomes "site/page", while "site/.page" and "a.b/page" were returned whole
    // above.
    return name.left(point);
}

QString TemplateName::mainTemplateNameOf(const SKTDocument &document)
{
    return PageSaving::ownElementsTemplateName(document);
}

QString TemplateName::templateNameOf(const OptionalText &name, const QString &mainTemplateName)
{
    const QString withoutExtension = name ? deletingPathExtension(*name) : QString();
    // Tested after the cut, so "(null).html" also gives the main name.
    return withoutExtension.isEmpty() || withoutExtension == nullText ? mainTemplateName : withoutExtension;
}
