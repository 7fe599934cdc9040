#pragma once

#include "WindowCommandFamily.h"

#include "publish/SitePublishList.h"
#include "publish/UploadedFilesAlert.h"

#include <QList>
#include <QRectF>
#include <QString>

class SKTText;

// The editor window's commands that send its page or site away: publishing
// the page with its pictures or only its text and layout, the whole site
// (its pages regenerated first where needed; without pictures the user is
// advised to send them after a forced regeneration), files the user picks
// into the page's folder on the server, and the recipient sheet of the
// e-mail editions. One publishing job at a time: the commands are disabled
// while one runs.
class PublishingCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit PublishingCommands(SKTWindowController &window);

    Q_INVOKABLE void publishSinglePageWithImages();
    Q_INVOKABLE void publishSinglePageNoImages();
    Q_INVOKABLE void publishWebsiteWithImages();
    Q_INVOKABLE void publishWebsiteNoImages();
    Q_INVOKABLE void selectDocumentsToUpload();
    // Publish > "Send E-mail…" and the toolbar's Send: the recipient sheet.
    Q_INVOKABLE void showSendMailWindow();
    Q_INVOKABLE void sendHTMLEmail();

    // One undo step adds a linked text box per uploaded file.
    void generateLinksToUploadedDocuments(const QList<UploadedFilesAlert::Link> &links);
    // A linked text box in the fixed style of generated links.
    SKTText *addGraphicViewTextBox(const QString &text, const QString &link, const QRectF &frame, int groupNumber);

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;

private:
    void publishAllPages(bool withImages);
    // The site's pages as publishing reads them, in page-list order.
    SitePublishList::Site publishedSite() const;
};
