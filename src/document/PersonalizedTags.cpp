#include "PersonalizedTags.h"

#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

QString PersonalizedTags::merged(const QString &text, const MergeRecord &record, const QStringList &tags)
{
    QString result = text;
    for (const QString &tag : tags) {
        const QString value = record.value(tag);
        if (!value.isEmpty())
            result.replace(tag, value);
    }
    QStringList kept;
    for (const QString &line : result.split(u'\n')) {
        if (line.isEmpty()) {
            kept << line;
            continue;
        }
        QString rest = line;
        for (const QString &tag : tags)
            rest.remove(tag);
        if (!rest.isEmpty())
            kept << rest;
    }
    return kept.join(u'\n');
}

void PersonalizedTags::replacePersonalizedTags(SKTDocument &document, const MergeRecord &record)
{
    for (SKTText *text : document.textAreas()) {
        const QString before = text->contents().string();
        const QString after = merged(before, record, gPersonalizationTags);
        if (after != before)
            text->updateTextString(after);
    }
}
