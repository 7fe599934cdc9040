/*
 * Reports a finished upload in one alert and acts on the user's answer. The responsive layout mode
 * decides whether the first file's address or the folder is offered. The addresses copied and
 * linked come from the same builder, so both escape blanks alike.
 */
#include "UploadedFilesAlert.h"

#include "PagePublishJob.h"

#include "editions/EditionSettings.h"
#include "platform/DialogService.h"

#include <QClipboard>
#include <QGuiApplication>

QString UploadedFilesAlert::fileAddress(const QString &folderAddress, const QString &remoteFileName)
{
    // Both arguments go into one arg call, so a "%1" or "%2" inside the folder address is not
    // filled in again. Only blanks are escaped: "my file.pdf" ends as "my%20file.pdf".
    return QStringLiteral("%1/%2").arg(folderAddress, remoteFileName).replace(QLatin1Char(' '), QLatin1String("%20"));
}

QList<UploadedFilesAlert::Link> UploadedFilesAlert::links(const QString &folderAddress, const QList<UploadItem> &items)
{
    QList<Link> links;
    // Item 2 gets y = 100 + 50 * 2 = 200; the height of 40 leaves 10 points between boxes.
    for (qsizetype i = 0; i < items.size(); ++i)
        links.append({items[i].remoteFileName, fileAddress(folderAddress, items[i].remoteFileName),
                      QRectF(100, 100 + 50 * i, 300, 40)});
    return links;
}

void UploadedFilesAlert::show(const QString &folderAddress, const QList<UploadItem> &items,
                              const std::function<void()> &generateLinks)
{
    const QString message = QString::fromLatin1(PagePublishJob::completeMessage);
    if (gResponsiveLayoutMode) {
        const QString first = items.isEmpty() ? QString() : fileAddress(folderAddress, items.first().remoteFileName);
        // The answer 0 stands for the button listed first, so the order of the buttons matters
        // here and below.
        if (DialogService::current().runAlert(
                {message, first, {copyLinkButton, cancelButton}, AlertRequest::Style::Warning}) == 0)
            QGuiApplication::clipboard()->setText(first);
        return;
    }
    if (DialogService::current().runAlert({message, folderText.arg(folderAddress),
                                           {generateLinksButton, cancelButton}, AlertRequest::Style::Warning}) == 0)
        generateLinks();
}
