#pragma once

#include "platform/OperationResult.h"

#include <QString>
#include <QStringList>

#include <optional>

// A template chosen in the template chooser: its category folder and file,
// inside the edition's templates folder.
struct TemplateChoice {
    QString categoryFolder;
    QString fileName;
};

// The file work of making and opening sites, without windows: the site's
// work folder, the first pages of a new site, and the listing and
// unpacking of a site's pages.
class SiteOpening {
public:
    SiteOpening() = delete;

    // The edition's templates folder among the application's resources;
    // the web-site designer's for an edition without one.
    static QString templatesFolderPath();

    // Makes a new work folder for the site in the received-pages folder
    // (the site folder's name without blanks, "_" and a unique id), private
    // to the user; "" without a working folder.
    static QString makeSiteWorkFolder(const QString &siteFolderPath);

    // Puts the first pages into a new site folder: a copy of the chosen
    // template named after the edition's page word, else the edition's
    // starter documents; then the sample document; the card editions get
    // their starter documents after a template too. Never replaces a file;
    // a copy whose source is missing is skipped. Stops at the first copy
    // that cannot be made, saying why.
    static OperationResult addStarterBlankPage(const QString &siteFolderPath,
                                               const std::optional<TemplateChoice> &chosen);

    // Copies the getting-started document (or the chosen template) into the
    // folder as "GettingStarted.<extension>"; answers the copy's path.
    static QString addGettingStartedPage(const QString &folderPath, const std::optional<TemplateChoice> &chosen);

    // The site's page document names, newest first by modification time
    // (equal times by name), each unpacked into the work folder.
    static QStringList pickUpFileList(const QString &siteFolderPath, const QString &workFolderPath);

    // Unpacks one page document into the destination (replacing it) and
    // answers its thumbnail: <page>@2x.png when there, else <page>.png; ""
    // when it does not unpack or holds no page of its kind.
    static QString migratePage(const QString &packagePath, const QString &destinationPath);
    // The page file extension of a page document's extension: "php" for
    // form pages, "html" for the editions' page documents, else "".
    static QString pageFileExtensionFor(const QString &documentExtension);
};
