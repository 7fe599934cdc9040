/*
 * Makes each family a QObject child of its responder, so that Qt's own child list, in order of
 * creation, is the register familiesOf() filters; grandchildren are not searched.
 */
#include "CommandFamily.h"

CommandFamily::CommandFamily(QObject &responder) : QObject(&responder) {}

QList<CommandFamily *> CommandFamily::familiesOf(const QObject &responder)
{
    QList<CommandFamily *> families;
    for (QObject *child : responder.children())
        if (auto *family = qobject_cast<CommandFamily *>(child))
            families.append(family);
    return families;
}
