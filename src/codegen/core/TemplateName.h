#pragma once

#include "model/core/AttributeValue.h"

#include <QString>

class SKTGraphic;
struct PageLocation;

// The template name the generator writes for an element, and stores back
// into it: the name without a path extension, or the page's main template
// name when that leaves none.
class TemplateName {
public:
    TemplateName() = delete;

    static QString deletingPathExtension(const QString &name);
    // The template of the page's elements without one of their own: the
    // main template, else the page itself, as reading the page back names it.
    static QString mainTemplateNameOf(const PageLocation &location);
    // The name without its path extension; the main template name when that
    // leaves none (unset, empty or "(null)").
    static QString templateNameOf(const OptionalText &name, const QString &mainTemplateName);
    // Normalises the element's template name and answers it.
    static QString normaliseTemplateName(SKTGraphic &graphic, const QString &mainTemplateName);
};
