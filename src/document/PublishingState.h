#pragma once

#include <QString>

// The page's part in the publishing run under way.
struct PublishingState {
    int uploadCounter = 0;
    bool uploadImageFlag = false;
    bool uploadDocumentsFlag = false;
    bool uploadAllPagesFlag = false;
    QString connectionLog;
    QString shareLink;
};
