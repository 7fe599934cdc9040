// Writes every edition's starter documents and blank pages into the
// resources: empty pages written by the page generator and packed as the
// application packs pages. Run at build time, so that the bundle needs no
// page documents from elsewhere; a document already there is kept.
//
//   make_starter_documents RESOURCES_FOLDER

#include "codegen/PageGenerator.h"
#include "document/PageSnapshot.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/EditionTable.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/BundleInfo.h"
#include "platform/PackageArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The documents every edition opens from its templates folder.
QStringList documentsOfEdition()
{
    QStringList paths = gStarterDocuments;
    paths << QStringLiteral("blank/Blank.%1").arg(gDocumentExtension) << QStringLiteral("blank/Blank.vorezevu")
          << QStringLiteral("GettingStarted.%1").arg(gDocumentExtension)
          << QStringLiteral("forms/Blank.") + QLatin1String(PackageArchive::formPageExtension)
          << QStringLiteral("headerAndFooters/") + SiteFolder::kSharedHeaderName
          << QStringLiteral("headerAndFooters/") + SiteFolder::kSharedFooterName;
    if (!gSampleDocumentName.isEmpty())
        paths << gSampleDocumentName;
    paths.removeDuplicates();
    return paths;
}

// An empty page of the running edition packed at the target.
bool writeEmptyPage(const QString &target, const QDir &scratch)
{
    const QFileInfo info(target);
    const QString name = info.completeBaseName();
    const bool form = info.suffix() == QLatin1String(PackageArchive::formPageExtension);
    SKTDocument document;
    document.location().pageName = name;
    if (form)
        document.location().pageFileType = QString::fromLatin1(PackageArchive::formPageExtension);
    PageGenerator generator;
    const GenerationOptions options{name};
    generator.prepare(document, options);
    const QString page = generator.generate(document, options).pageText;
    const QString base = scratch.filePath(name);
    QDir(base).removeRecursively();
    scratch.mkpath(name);
    const QImage thumbnail = PageSnapshot::render(document, QSize(200, 150));
    const bool written = writeFile(base + (form ? QStringLiteral(".php") : QStringLiteral(".html")),
                                   PageTextCodec::encode(page)) &&
                         thumbnail.save(base + QStringLiteral(".png")) &&
                         thumbnail.save(base + QStringLiteral("@2x.png"));
    if (!written || !QDir().mkpath(info.path()))
        return false;
    const OperationResult packed = gResponsiveLayoutMode ? PackageArchive::zipDocument_mailchimp(base, target)
                                                         : PackageArchive::zipDocument(base, target);
    return packed.succeeded();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_starter_documents RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    int failures = 0;
    for (int row = EditionTable::kFirstRow; row < EditionTable::kDefaultRow; ++row) {
        resetEditionSettings();
        resetRuntimeState();
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(EditionTable::row(row).title);
        EditionSetup::runAppSpecificSetups(bundle);
        gWorkingFolderPath = work.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        const QDir templates(resources.filePath(gTemplatesFolderName));
        for (const QString &path : documentsOfEdition()) {
            const QString target = templates.filePath(path);
            if (QFileInfo::exists(target))
                continue;
            if (!writeEmptyPage(target, QDir(work.path()))) {
                std::fprintf(stderr, "make_starter_documents: cannot write %s\n", qPrintable(target));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
