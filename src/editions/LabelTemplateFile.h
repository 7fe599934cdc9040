#pragma once

#include "LabelTemplateHelper.h"

#include <QList>
#include <QString>

// The label maker's template file: UTF-8 text, one template a line, the
// first four comma-separated fields brand, number, description and paper
// ("US Letter" meaning "na-letter"). The templates come sorted by number as
// text, templates of equal numbers in file order.
class LabelTemplateFile {
public:
    LabelTemplateFile() = delete;

    static inline const QString ResourceName = QStringLiteral("labels.csv");

    // Empty and short lines are skipped, each logged; a last line without
    // a line break counts.
    static QList<LabelTemplatePointer> parse(const QString &text);
    // A missing, unreadable or empty file gives no templates, logged.
    static QList<LabelTemplatePointer> read(const QString &path);
};
