#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class DocumentController;
class ImportPageWindowController;
class SKTWindowController;

// The page import as the user drives it: the import window, made once; the
// import on a worker; then the page shown in the site's editor window it
// went into, or opened untitled when no site was open. One import runs at
// a time.
class PageImportController : public QObject {
    Q_OBJECT

public:
    using OpenUntitled = std::function<void(const QString &packagePath)>;

    // poster: the object that tells the windows the site changed.
    PageImportController(DocumentController &documents, QObject *poster, OpenUntitled openUntitled);
    ~PageImportController() override;

    // Null until first shown.
    ImportPageWindowController *window() const;
    bool importing() const { return bool(job_); }

    void showPageImport();
    // Import: the address (given its scheme), the encoding and the receiving
    // window are read here; the page is fetched first, and an existing page
    // of the open site is replaced by it only once the user agrees, after
    // the page being edited is saved.
    void syncPage();
    // Hides the import window and the progress window; a running import
    // stops and removes what it wrote.
    void cancelImportView();

signals:
    void importEnded(bool imported);

private:
    bool placeInSite(const QString &fetched, const QString &documentPath);
    void finishImport(bool imported, const QString &documentPath, const QStringList &leftOut);
    void hideImportView();
    static void showNotAbleToSyncAlert();
    static void showLeftOutAlert(const QStringList &leftOut);
    static bool confirmReplacingPage(const QString &documentPath);

    DocumentController &documents_;
    QPointer<QObject> poster_;
    OpenUntitled openUntitled_;
    QPointer<ImportPageWindowController> window_;
    QPointer<QThread> job_;
    // Set to stop the running import.
    std::shared_ptr<std::atomic<bool>> stop_;
    // Whether the page goes into the site of an editor window, which is
    // the receiver while it stays open.
    bool intoSite_ = false;
    QPointer<SKTWindowController> receiver_;
    // The user kept the site's page: the import ends without an alert.
    bool declined_ = false;
};
