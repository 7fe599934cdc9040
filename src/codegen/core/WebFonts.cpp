/*
 * Marks fonts in the global catalogue and builds one link from the marked ones, so marking must
 * come before asking for the link.
 */
#include "WebFonts.h"

#include "CodeFormat.h"
#include "PageHeadTemplates.h"

#include "editions/RuntimeState.h"

void WebFonts::markUsed(const QString &familyName)
{
    // Each entry with exactly this name is marked; an unknown name changes nothing.
    for (CustomFont &font : gWebFontCatalogue)
        if (font.fontName == familyName)
            font.isUsed = true;
}

QString WebFonts::webFontLink()
{
    QString families;
    for (const CustomFont &font : std::as_const(gWebFontCatalogue))
        if (font.isUsed)
            families = CodeFormat::format(PageHeadTemplates::webFontFamily, {families, font.sourceCodeName});
    // No marked font means no link at all.
    if (families.isEmpty())
        return {};
    return CodeFormat::format(PageHeadTemplates::webFontLinkOpening, {PageHeadTemplates::webFontServiceAddress})
           + families + PageHeadTemplates::webFontLinkClosing;
}
