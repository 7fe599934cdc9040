/*
 * Walks the run's line array from its last entry to its first and appends one numbered rule for
 * each line to the run's line rules. A line's template name is normalised before its rule is
 * formatted, because the rule carries the result.
 */
#include "LineCode.h"

#include "LineTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTLine.h"
#include "platform/HtmlEscape.h"

void LineCode::generateLineRules(PageGenerationRun &run)
{
    const QString mainTemplateName = TemplateName::mainTemplateNameOf(run.document);
    QString &rules = run.parts.lineRules;
    int number = 0;
    // The counter moves with the reverse iterator, so number 0 belongs to the array's last entry,
    // and an empty array leaves the rules as they were.
    for (auto it = run.lineArray.crbegin(); it != run.lineArray.crend(); ++it, ++number) {
        SKTLine &line = **it;
        const QPointF begin = line.beginPoint();
        const QPointF end = line.endPoint();
        const QString templateName = TemplateName::normaliseTemplateName(line, mainTemplateName);
        CodeFormat::appendFormat(
            rules, LineTemplates::lineRule,
            {number, PositionWord::of(line.scrollFlag()),
             begin.x(), begin.y(), end.x(), end.y(), run.stacking.zIndex(line), line.moveLock(),
             float(line.opacity()), line.borderStyle(), line.borderWidth(),
             line.borderHexColorString(),
             line.groupNumber(), line.shadowFlag(), templateName, line.manualLayerIndex(),
             int(line.drawBeginArrow()), int(line.drawEndArrow())});
    }
}
