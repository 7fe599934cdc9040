#pragma once

#include "SiteSourceCopy.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QThread;
struct SitePage;

// Export All Pages: the open site's work folder copied into a folder
// "<site>_SourceFiles" where the user chooses, ready to use outside the
// application (SiteSourceCopy). The copying runs on a thread of its own,
// from the page names taken here on the main thread; the closing alert
// comes back to the main thread and names whatever could not be written.
// One export at a time.
class SiteSourceExport : public QObject {
    Q_OBJECT

public:
    static inline const QString FolderSuffix = QStringLiteral("_SourceFiles");
    static inline const QString ConflictMessage = QStringLiteral("File Name Conflict");
    static inline const QString ConflictText = QStringLiteral(
        "File or folder with the same name exists already, would you like to replace?\n\nExport will output a "
        "folder named \"%1\" containing all files");
    static inline const QString ExportCompleteMessage = QStringLiteral("Export Complete");
    static inline const QString ShowFolderButton = QStringLiteral("Show Exported Folder");

    explicit SiteSourceExport(QObject *parent = nullptr);
    // Waits for a running copy.
    ~SiteSourceExport() override;

    // exportAllFileTo: asks for the destination and starts the copy. A form
    // page whose mail password is missing stops it before anything is
    // written; the open page's form settings are offered when it is one.
    void exportAllFileTo(const QString &siteFolderPath, const QString &workFolder, const QList<SitePage> &pages,
                         const QString &openDocumentName = {});
    bool isExporting() const { return exporting_; }

signals:
    // The closing alert was answered.
    void finished();
    // The open page's form mail password is missing: the user asked for its
    // form settings.
    void formSettingsRequested();

private:
    // False, after the alert naming them, when form pages' mail passwords
    // are missing.
    bool formPasswordsStored(SiteSourceCopy::Job &job, const QStringList &documentNames,
                             const QString &openDocumentName);
    // With elements left out of the published pages (and no failure), the
    // alert says how many instead of plain success.
    void showExportCompleteAlert(const QString &folder, const QStringList &failures, int leftOut);

    bool exporting_ = false;
    QPointer<QThread> thread_;
};
