#pragma once

#include <QString>

// What saving and generating the page keep between runs.
struct SavingState {
    bool storeImageNowFlag = false;
    bool loopThroughFlag = false;
    bool mobileVersionFlag = false;
    bool duplicateBasetemplateFlag = false;
    bool ignoreImageSaveErrorFlag = false;
    int documentChangedCounter = 0;
    QString fullCSSString;
};
