/*
 * Sets up a packed web site on disk together with the global edition state and the working folder
 * that go with it. The BenchSite constructor writes each page's loose files under sources and
 * packs them into the site folder; the destructor resets the global state. Because that state is
 * shared by the whole process, the lifetimes of two BenchSite objects must not overlap.
 */
#pragma once

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/PackageArchive.h"

#include "../BenchPhoto.h"
#include "../model/BenchApplication.h"
#include "BenchPageText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace BenchSiteFiles {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray thumbnail(QSize size)
{
    return BenchPhoto::encoded(BenchPhoto::picture(size), "PNG");
}

// A site folder of that many page documents of the web-site designer, each
// a page of 20 text boxes with its thumbnails and one picture.
class BenchSite {
public:
    explicit BenchSite(int pages)
    {
        ensureApplication();
        gAppDisplayName = QStringLiteral("HTML Quib Pro");
        gDocumentExtension = QStringLiteral("vorezevu");
        gHtmlPageTitles = true;
        gWorkingFolderPath = working.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        // The folder's name is the global set on the line before, so the order matters. mkdir
        // makes a single level, which is enough because the working folder already exists.
        QDir(working.path()).mkdir(gReceivedPagesFolderName);
        const QDir site(sitePath());
        site.mkpath(QStringLiteral("."));
        const QDir unpacked(sources.path());
        const QByteArray pageText =
            BenchPageText::pageOfTextBoxes(20).toLatin1() + "\n<!--PAGETITLESTART==Bench page==PAGETITLEEND-->\n";
        const QByteArray small = thumbnail(QSize(200, 150));
        const QByteArray large = thumbnail(QSize(400, 300));
        for (int i = 0; i < pages; ++i) {
            // Padding to four digits turns page 7 into page0007, so names sort in page order up to
            // page 9999.
            const QString name = QStringLiteral("page%1").arg(i, 4, 10, QLatin1Char('0'));
            unpacked.mkpath(name);
            writeFile(unpacked.filePath(name + ".html"), pageText);
            writeFile(unpacked.filePath(name + ".png"), small);
            writeFile(unpacked.filePath(name + "@2x.png"), large);
            writeFile(unpacked.filePath(name + "/image1.png"), small);
            if (!PackageArchive::zipDocument(unpacked.filePath(name), site.filePath(name + ".vorezevu")))
                qFatal("could not pack the bench site");
        }
    }
    ~BenchSite()
    {
        // Members are destroyed after this body, so the temporary folders still exist while the
        // globals that refer to them are reset.
        resetEditionSettings();
        resetRuntimeState();
    }

    QString sitePath() const { return root.filePath(QStringLiteral("site")); }

    QTemporaryDir working;
    QTemporaryDir sources;
    QTemporaryDir root;
};

} // namespace BenchSiteFiles
