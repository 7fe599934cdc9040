#pragma once

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"

#include <QString>

// Page work as after a launch of the edition: no settings or state left from
// an earlier test, the edition's setups run, and the work folders below
// `workingFolder`.
inline void launchEditionInWorkFolder(const QString &displayName, const QString &workingFolder)
{
    resetEditionSettings();
    resetRuntimeState();
    BundleInfo bundle;
    bundle.displayName = displayName;
    EditionSetup::runAppSpecificSetups(bundle);
    gWorkingFolderPath = workingFolder;
    gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
}
