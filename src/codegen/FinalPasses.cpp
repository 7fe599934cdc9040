/*
 * Renders the page's profile fields as text blocks, taking the names in the order of
 * gProfileFieldNames and the values from the profile map.
 */
#include "FinalPasses.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"

namespace {

const QString blockSeparator = QStringLiteral("\n\n");

} // namespace

QString FinalPasses::profileBlocks(const SKTDocument &document)
{
    const QMap<QString, QString> &profile = document.pageSettings().profileDictionary;
    // The profile's size only caps the count; a name absent from the map is passed on with an
    // empty value.
    const qsizetype count = std::min(profile.size(), gProfileFieldNames.size());
    QString blocks;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = gProfileFieldNames.at(i);
        blocks += blockSeparator + DataCentre::generateFullString(profile.value(name), name);
    }
    return blocks;
}

