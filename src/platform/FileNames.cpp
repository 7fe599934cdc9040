/*
 * Accepts a name only when none of the forbidden forms match.
 */
#include "FileNames.h"

bool FileNames::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u".." &&
           !name.contains(QChar(u'\0'));
}
