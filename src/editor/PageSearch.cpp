#include "PageSearch.h"

QString PageSearch::folded(const QString &text)
{
    QString result = text.normalized(QString::NormalizationForm_D);
    result.removeIf([](QChar c) { return c.isMark(); });
    return result.toCaseFolded();
}

QString PageSearch::searchText(const SitePage &page) { return folded(page.pageTitle + u' ' + page.pageName); }
