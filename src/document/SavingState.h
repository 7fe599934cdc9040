#pragma once

#include "PictureFileRecord.h"

#include <QSet>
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
    // The page was read from a page file cut short (PageFileTrailer): until
    // it is read again no generation removes a file from its folder.
    bool readFromCutPageFile = false;
    // The packages read so, until the user agreed to replace them and they
    // were: saving into one asks first. A page read again from its work
    // folder, whose page file a preview may have written whole since, is
    // still one of them.
    QSet<QString> cutPackages;
    // The picture files the generations made, so that a save remakes only
    // those of pictures added or changed since.
    PictureFileRecord madePictureFiles;
};
