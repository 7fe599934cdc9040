/*
 * Keeps one fixed list of action names, made on first use, and answers whether a name is on it;
 * names must match exactly, including case.
 */
#include "ActionsToCome.h"

#include <QCoreApplication>

const QStringList &ActionsToCome::actions()
{
    static const QStringList list{
        // The application
        "importMultiplePages",
        // Settings
        "showProfileSettings",
        // Export and mail
        "exportTemplate", "exportWebTemplate",
        // Printing and labels
        "launchLabelMaker",
    };
    return list;
}

bool ActionsToCome::contains(const QString &action) { return actions().contains(action); }

QString ActionsToCome::toolTip() { return QCoreApplication::translate("ActionsToCome", "Not available yet"); }
