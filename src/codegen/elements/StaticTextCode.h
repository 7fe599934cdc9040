#pragma once

#include "GenerateSourceCodeObject.h"

#include "codegen/core/CodeWidgetHelper.h"
#include "codegen/core/PageGenerationRun.h"

#include <QList>

// The design rule and markup of an HTML snippet, or of a table's cell text,
// in the responsive layout: one rule of about a hundred declarations that
// the page reader reads back (each left out when it has no value), its
// link, visited and hover rules, and a division with the text. A cell's
// text is escaped on the design form; a snippet's HTML never is.
//
// Generation stores back the template name and "%" for unset unit words,
// and marks the text's web font.
class StaticTextCode {
public:
    StaticTextCode() = delete;

    static CodeWidgetHelper generateTextViewCodeStatic(const PageGenerationRun &run, const TextEntry &entry,
                                                       int number, bool publish);
    // The declarations in list order, "name:value;" or "name:value
    // !important;", leaving out those whose value is unset, empty,
    // "(null)", "#(null)" or "#".
    static QString combineSourceCodeString(const QList<GenerateSourceCodeObject> &declarations);
};
