/*
 * Finds the print templates of an edition row: the list to offer and the default for pages without
 * a template. A constant table maps row numbers to a source for the list and an optional default,
 * and forRow scans it and builds label templates from the plain text entries on each call. Edition
 * setup moves the result into the global settings. A row that the table does not mention gets an
 * empty list and a null default.
 */
#include "EditionPrintTemplates.h"

#include "EditionRows.h"
#include "LabelTemplateFile.h"
#include "PrintTemplateTables.h"
#include "platform/BundleInfo.h"

#include <span>

namespace {

using PrintTemplateTables::Entry;

constexpr Entry kLetterLandscape{"US Letter - Landscape", "na-letter"};
constexpr Entry kLetterPortraitHD{"US Letter - Portrait HD", "na-letter"};

// None still allows a default: rows 20 to 22 offer no list, yet start on the landscape letter
// sheet.
enum class Source { None, Table, LabelFile };

struct RowTemplates {
    EditionRows rows;
    Source source;
    std::span<const Entry> list;
    // Null for the label file row, whose default is built in code, and for rows 38 to 40, which
    // have none.
    const Entry *defaultTemplate;
};

// The braces matter: {{20, 22}} is one span and includes row 21, while {20, 22} would be two
// single rows. The first entry that contains the row wins, so a row listed twice would use the
// upper entry.
const RowTemplates kRowTemplates[] = {
    {{17}, Source::LabelFile, {}, nullptr},
    {{18}, Source::Table, PrintTemplateTables::kFlyerTemplates, &kLetterLandscape},
    {{19}, Source::Table, PrintTemplateTables::kFoldingCardTemplates, &kLetterLandscape},
    {{{20, 22}}, Source::None, {}, &kLetterLandscape},
    {{23}, Source::Table, PrintTemplateTables::kManualTemplates, &kLetterPortraitHD},
    {{38}, Source::Table, PrintTemplateTables::kBusinessCardTemplates, nullptr},
    {{39}, Source::Table, PrintTemplateTables::kECardTemplates, nullptr},
    {{40}, Source::Table, PrintTemplateTables::kEnvelopeTemplates, nullptr},
};

LabelTemplatePointer templateOf(const Entry &entry)
{
    // The first two texts stay empty because a table entry holds no more than a description and a
    // paper name.
    return makeLabelTemplate(QString(), QString(), QString::fromUtf8(entry.description),
                             QString::fromUtf8(entry.paper));
}

// The label maker's default is the commercial sheet its list is read for.
LabelTemplatePointer labelMakerDefault()
{
    return makeLabelTemplate(QStringLiteral("Avery"), QStringLiteral("5160"),
                             QStringLiteral("Label - 30 Per Letter Sheet"), QStringLiteral("na-letter"));
}

} // namespace

EditionPrintTemplates::Templates EditionPrintTemplates::forRow(int row)
{
    Templates templates;
    for (const RowTemplates &entry : kRowTemplates) {
        if (!entry.rows.contains(row))
            continue;
        switch (entry.source) {
        case Source::LabelFile:
            templates.list = LabelTemplateFile::read(BundleInfo::pathForResource(LabelTemplateFile::ResourceName));
            // The default does not depend on what the file yielded, and the return below skips the
            // table's own default, which is null for this row.
            templates.defaultTemplate = labelMakerDefault();
            return templates;
        case Source::Table:
            for (const Entry &item : entry.list)
                templates.list.append(templateOf(item));
            break;
        case Source::None:
            break;
        }
        // Reached by the table and list-less rows alike, so a row can have a list without a
        // default (38) or a default without a list (20).
        if (entry.defaultTemplate)
            templates.defaultTemplate = templateOf(*entry.defaultTemplate);
        return templates;
    }
    return templates;
}
