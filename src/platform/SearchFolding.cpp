#include "SearchFolding.h"

QString SearchFolding::folded(const QString &text)
{
    QString result = text.normalized(QString::NormalizationForm_D);
    result.removeIf([](QChar c) { return c.isMark(); });
    return result.toCaseFolded();
}
