#include "FinalPasses.h"

#include "CodeFormat.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"

namespace {

// key, value, key
const QString fullString = QStringLiteral("<!====%@STARTSTRING--%@--%@ENDSTRING====>");
const QString blockSeparator = QStringLiteral("\n\n");

} // namespace

QString FinalPasses::profileBlocks(const SKTDocument &document)
{
    const QMap<QString, QString> &profile = document.pageSettings().profileDictionary;
    const qsizetype count = std::min(profile.size(), gProfileFieldNames.size());
    QString blocks;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = gProfileFieldNames.at(i);
        blocks += blockSeparator + generateFullString(profile.value(name), name);
    }
    return blocks;
}

QString FinalPasses::generateFullString(const QString &value, const QString &key)
{
    return CodeFormat::format(fullString, {key, value, key});
}
