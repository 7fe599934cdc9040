/*
 * Translates the inspector's English keys within the one fixed context.
 */
#include "Localizable.h"

#include <QCoreApplication>

QString Localizable::text(const char *key) { return QCoreApplication::translate(Context, key); }
