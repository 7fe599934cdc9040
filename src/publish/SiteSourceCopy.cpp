#include "SiteSourceCopy.h"

#include "PagePublishList.h"

#include "document/AtomicFile.h"
#include "document/EntryRemoval.h"
#include "document/FileCopy.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "SiteSourceCopy";
constexpr char kNotRemoved[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "“%1” could not be replaced.");
constexpr char kNotMade[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "The folder “%1” could not be made.");
constexpr char kLink[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "“%1” is a link and was not followed.");
constexpr char kNotRenamed[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "“%1” could not be renamed to “%2”.");
constexpr char kNotRead[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "The page file “%1” could not be read.");
constexpr char kNotEncodable[] = QT_TRANSLATE_NOOP(
    "SiteSourceCopy", "The page file “%1” holds characters that %2 cannot represent, so it was left out. Choose "
                      "another encoding in its page settings or remove those characters.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Left out of each page folder: the page's text fragments and its design
// form.
const QStringList kLeftOutOfPageFolders{QStringLiteral("txt"), QStringLiteral("html")};

} // namespace

QStringList SiteSourceCopy::moveFilesToExportedLocation(const Job &job)
{
    QStringList failures;
    if (job.replaceExisting && !EntryRemoval::remove(job.exportFolder))
        return {text(kNotRemoved).arg(job.exportFolder)};
    if (!QDir().mkpath(job.exportFolder))
        return {text(kNotMade).arg(job.exportFolder)};
    if (QFileInfo(job.workFolder).isDir())
        copyFolder(job.workFolder, job.exportFolder, 0, failures);
    encodePageFiles(job, failures);
    givePublishNames(job, failures);
    return failures;
}

void SiteSourceCopy::copyFolder(const QString &from, const QString &to, int depth, QStringList &failures)
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isSymLink()) {
            failures << text(kLink).arg(entry.filePath());
        } else if (entry.isDir()) {
            if (QDir(to).mkdir(entry.fileName()) || QFileInfo(target).isDir())
                copyFolder(entry.filePath(), target, depth + 1, failures);
            else
                failures << text(kNotMade).arg(target);
        } else if (depth != 1 || !kLeftOutOfPageFolders.contains(entry.suffix())) {
            if (const OperationResult copied = FileCopy::copy(entry.filePath(), target); !copied)
                failures << copied.errorText();
        }
    }
}

void SiteSourceCopy::encodePageFiles(const Job &job, QStringList &failures)
{
    const QDir folder(job.exportFolder);
    for (const PageNames &page : job.pages) {
        if (!DataCentre::isPlainFileName(page.localFileName))
            continue;
        const QString path = folder.filePath(page.localFileName);
        const QFileInfo copied(path);
        if (!copied.isFile() || copied.isSymLink())
            continue;
        QFile file(path);
        if (file.size() > PageTextCodec::MaximumFileSize || !file.open(QIODevice::ReadOnly)) {
            failures << text(kNotRead).arg(path);
            continue;
        }
        // Encoded as the upload encodes it, in the encoding its head names.
        const QString encodingName = DataCentre::grabEncodingType(path);
        const std::optional<QByteArray> bytes =
            PagePublishList::encodePage(PagePublishList::decodePage(file.readAll(), encodingName), encodingName);
        file.close();
        if (!bytes) {
            // A file whose bytes contradict its head is no page to use.
            failures << text(kNotEncodable).arg(page.localFileName, encodingName);
            QFile::remove(path);
        } else if (const OperationResult written = AtomicFile::write(path, *bytes); !written) {
            failures << written.errorText();
        }
    }
}

void SiteSourceCopy::givePublishNames(const Job &job, QStringList &failures)
{
    const QDir folder(job.exportFolder);
    for (const PageNames &page : job.pages) {
        if (page.localFileName == page.publishFileName || !DataCentre::isPlainFileName(page.localFileName)
            || !DataCentre::isPlainFileName(page.publishFileName))
            continue;
        const QString local = folder.filePath(page.localFileName);
        if (!QFileInfo::exists(local))
            continue;
        if (!QFile::rename(local, folder.filePath(page.publishFileName)))
            failures << text(kNotRenamed).arg(local, page.publishFileName);
    }
}
