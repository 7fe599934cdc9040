#include "ActionsToCome.h"

#include <QCoreApplication>

const QStringList &ActionsToCome::actions()
{
    static const QStringList list{
        // The application
        "orderFrontStandardAboutPanel", "showOrHideGridInspector", "startNewPage", "startNewTemplate",
        "importMultiplePages",
        // Settings
        "showWebsitePreferences",
        "showProfileSettings",
        // Export and mail
        "exportAllToPDF", "exportTemplate", "exportWebTemplate",
        // Printing and labels
        "printPage", "printDocument", "printCard", "printManual", "printBusinessCard",
        "printSheetWithSameLabels", "printSheetWithDifferentLabels", "exportPDFSheetCopy",
        "exportSingleLabelSheet", "launchLabelMaker",
    };
    return list;
}

bool ActionsToCome::contains(const QString &action) { return actions().contains(action); }

QString ActionsToCome::toolTip() { return QCoreApplication::translate("ActionsToCome", "Not available yet"); }
