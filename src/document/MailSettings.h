#pragma once

#include <QImage>
#include <QString>

// The page's state as an HTML e-mail.
struct MailSettings {
    QString mailHeader;
    QString mailFooter;
    QString mailTooltipText;
    QImage mailImage;
    QString sendMailResults;
    QString sendMailInCompleteString;
    QString uploadTimeStampFolder;
    QString dropboxLink;
    bool showCodeOnlyFlag = false;
};
