#include "PersonalizedTags.h"

#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

namespace {

// The tag of the list that starts at that place of the line, if any.
const QString *tagAt(QStringView line, qsizetype at, const QStringList &tags)
{
    for (const QString &tag : tags)
        if (line.mid(at).startsWith(tag))
            return &tag;
    return nullptr;
}

} // namespace

QString PersonalizedTags::merged(const QString &text, const MergeRecord &record, const QStringList &tags)
{
    QStringList kept;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (line.isEmpty()) {
            kept << QString();
            continue;
        }
        // One pass over the design's own text: a value is written as it
        // stands, tags and all, and a tag without a value goes.
        QString filled;
        filled.reserve(line.size());
        for (qsizetype at = 0; at < line.size();) {
            const QString *tag = line.at(at) == u'[' ? tagAt(line, at, tags) : nullptr;
            if (!tag) {
                filled += line.at(at++);
                continue;
            }
            filled += record.value(*tag);
            at += tag->size();
        }
        if (!filled.isEmpty())
            kept << filled;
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
