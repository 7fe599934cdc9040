#pragma once

#include "model/core/AttributeValue.h"

#include <QString>

class SKTDocument;

// The template name the generator writes for an element, and stores back
// into it: the name without a path extension, or the page's main template
// name when that leaves none.
class TemplateName {
public:
    TemplateName() = delete;

    static QString deletingPathExtension(const QString &name);
    // The template of the page's elements without one of their own, as
    // saving names it.
    static QString mainTemplateNameOf(const SKTDocument &document);
    // The name without its path extension; the main template name when that
    // leaves none (unset, empty or "(null)").
    static QString templateNameOf(const OptionalText &name, const QString &mainTemplateName);
    // Normalises the template name of an element or record and answers it.
    template <typename Source>
    static QString normaliseTemplateName(Source &source, const QString &mainTemplateName)
    {
        const OptionalText stored = source.templateName();
        const QString name = templateNameOf(stored, mainTemplateName);
        // Every run passes here: a watched element's setter would look up
        // its listeners even for the name it already holds.
        if (stored != name)
            source.setTemplateName(name);
        return name;
    }
};
