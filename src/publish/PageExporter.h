#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SKTDocument;

// The export commands of a page: its web files into a folder, its package
// as a zip archive for mail-campaign services, its picture as PDF, PNG or
// JPEG, and the re-compression of its originals. Each asks through the
// dialog service and writes every file whole or not at all; an export that
// fails leaves the folder or archive it was to replace as it was ("Replace"
// only agrees to the swap once everything new is whole); whatever could not
// be written is named in one failure alert at the end, never hidden behind
// a message of success. A form page whose mail password is missing is not
// exported to a folder at all.
class PageExporter {
public:
    static inline const QString NotSavedMessage = QStringLiteral("Document Not Saved");
    static inline const QString NotSavedText = QStringLiteral("Please save this document first and then try this action again.");
    static inline const QString ConflictMessage = QStringLiteral("File Name Conflict");
    static inline const QString ConflictText = QStringLiteral(
        "File with the same name exists already, would you like to replace?\n\nExport will output document source "
        "file as well as a folder with the same name containing image files used on the web page.");
    static inline const QString ScriptsText = QStringLiteral(
        "\n\nThis document uses jQuery scripts, a set of jQuery files will also be exported if they're not already "
        "available at this location.");
    static inline const QString NotExportedMessage = QStringLiteral("Page Not Exported");
    static inline const QString ExportCompleteMessage = QStringLiteral("Export Complete");
    static inline const QString ShowFolderButton = QStringLiteral("Show Folder With Export Files");
    static inline const QString CompressedMessage = QStringLiteral("All Images Compressed");
    static inline const QString ZipNameFormat = QStringLiteral("%1_MailChimpExport");

    // showFormSettings opens the page's form settings, which an export asks
    // for when a form page's mail password is missing.
    explicit PageExporter(SKTDocument &document, std::function<void()> showFormSettings = {});

    // exportFileTo
    void exportFileTo();
    void exportZip();
    void exportPDFPage();
    void exportPNGPage();
    void exportJPEGPage();
    void compressAllOriginals();

    // The resources' folder that holds the script files (beside the frameworks).
    static QString scriptsFolder();

private:
    enum class Picture { Pdf, Png, Jpeg };
    // False, after offering to save, for a page never saved (template packs
    // export unsaved pages).
    bool isSavedOrTemplatePack() const;
    // The page's files for presentation; false after a failure alert, also
    // when the page names files of its media folder that are missing.
    bool prepare();
    void exportPicture(Picture kind);
    void exportToFolder(const QString &folder);
    // The name the save panel proposes.
    QString proposedName() const;
    static void showFailures(const QString &message, const QStringList &failures);

    SKTDocument &document_;
    std::function<void()> showFormSettings_;
};
