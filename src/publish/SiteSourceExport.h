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

    // exportAllFileTo: asks for the destination and starts the copy.
    void exportAllFileTo(const QString &siteFolderPath, const QString &workFolder, const QList<SitePage> &pages);
    bool isExporting() const { return exporting_; }

signals:
    // The closing alert was answered.
    void finished();

private:
    // With elements left out of the published pages (and no failure), the
    // alert says how many instead of plain success.
    void showExportCompleteAlert(const QString &folder, const QStringList &failures, int leftOut);

    bool exporting_ = false;
    QPointer<QThread> thread_;
};
