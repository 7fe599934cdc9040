/*
 * Doubles each ampersand, so "R&D" becomes "R&&D" and displays as typed.
 */
#include "LiteralTitle.h"

QString LiteralTitle::of(const QString &text)
{
    QString title = text;
    title.replace(u'&', QStringLiteral("&&"));
    return title;
}
