#pragma once

#include <QObject>

#include <memory>

class DocumentSharing;
class PagePublishJob;
class SKTDocument;

// Publishing the page from the editor: the checks and the user's
// confirmation, the save of the page's publish form, then one job at a time;
// a success opens the share panel with the page's address.
class PagePublisher : public QObject {
    Q_OBJECT

public:
    static inline const QString checkFormMessage = QStringLiteral("Check Form Response Email");
    static inline const QString confirmMessage = QStringLiteral("Confirm Upload");

    // Both must outlive the publisher.
    PagePublisher(SKTDocument &document, DocumentSharing &sharing, QObject *parent = nullptr);
    ~PagePublisher() override;

    // The page with its pictures or only its text and layout; false when
    // nothing was started (refused, cancelled or already running).
    bool prepforUpload(bool withImages);
    bool isPublishing() const { return job_ != nullptr; }
    PagePublishJob *job() const { return job_.get(); }

signals:
    void publishingChanged(bool publishing);

private:
    bool confirmed();
    void jobEnded();

    SKTDocument &document_;
    DocumentSharing &sharing_;
    std::unique_ptr<PagePublishJob> job_;
};
