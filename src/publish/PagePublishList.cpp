/*
 * Turns the values of a page snapshot into the ordered list of files to upload. build checks the
 * page name, the publish extension and the media files the page names, and only then writes the
 * outgoing copy and calls mediaItems. A refusal at one of these steps returns a Result that holds
 * nothing but the failure text. mediaItems works from the snapshot and the local folders alone, so
 * it can also be called by itself. The page file is appended last, behind the media it refers to.
 */
#include "PagePublishList.h"

#include "document/FormMailPassword.h"
#include "document/OutgoingPageCopy.h"
#include "document/PageFiles.h"
#include "document/PageReferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr char kTextContext[] = "PagePublishList";
// The limits named in this message repeat the pattern in isPublishExtension, so the two have to
// change together.
constexpr char kBadExtension[] =
    QT_TRANSLATE_NOOP("PagePublishList", "“%1” cannot be the extension of a published page: use 1 to 8 letters or digits.");
constexpr char kMissingFiles[] = QT_TRANSLATE_NOOP(
    "PagePublishList", "The page names files that are missing from its folder, so nothing was sent:\n\n%1\n\n"
                       "Save the page again, or remove or replace the pictures they belong to.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Compared with case in mind: addShared takes “logo.PNG” and passes over “logo.png”.
const QString kJpg = QStringLiteral("JPG");
const QString kPng = QStringLiteral("PNG");

// Items whose local file is missing are left out.
class ItemList {
public:
    // The name serves twice: it finds the local file in the folder and names the file on the
    // server.
    void add(const QString &folder, const QString &name, const QString &remoteFolder)
    {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            items << UploadItem::file(path, remoteFolder, name);
    }
    // The folder's regular files with exactly these extensions, by name.
    void addShared(const QString &siteFolder, const QString &folderName)
    {
        // If the site has no such shared folder, the listing is empty and nothing is added.
        const QDir folder(QDir(siteFolder).filePath(folderName));
        for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name))
            if (file.suffix() == kJpg || file.suffix() == kPng)
                add(folder.path(), file.fileName(), QLatin1Char('/') + folderName);
    }

    QList<UploadItem> items;
};

} // namespace

QList<UploadItem> PagePublishList::mediaItems(const PagePublishSnapshot &page)
{
    ItemList list;
    const QString mediaFolder = QDir(page.tempSavePathLocal).filePath(page.pageName);
    const QString pageFolder = QLatin1Char('/') + page.pageName;
    if (page.uploadImages) {
        for (const PagePublishSnapshot::Image &image : page.images) {
            // In the absolute layout an unselectable picture is the base
            // template's, kept in that page's own folder.
            const bool own = image.selectable || page.responsive;
            // Pictures of the base template are read from the folder named by templateName but go
            // to the server's base template folder, not to the page's.
            const QString source =
                own ? mediaFolder : QDir(page.openWebsiteFolderTempPath).filePath(image.templateName);
            const QString remote = own ? pageFolder : QLatin1Char('/') + baseTemplateName;
            if (image.forceNonRetina)
                list.add(source, image.imageName + QLatin1Char('.') + image.imageType, remote);
            if (image.enlargeable)
                list.add(source, QStringLiteral("%1o.%2").arg(image.imageName, image.imageType), remote);
            else if (!image.forceNonRetina)
                list.add(source, QStringLiteral("%1@2x.%2").arg(image.imageName, image.imageType), remote);
        }
        // A page that uses the base template leaves the background to it, unless the page is the
        // base template itself. A type other than JPG, an empty one included, is looked up as PNG,
        // so a responsive page then sends backgroundo.PNG.
        if (page.backgroundImageFlag > 0 && (page.useBaseTemplateFlag == 0 || page.pageName == baseTemplateName))
            list.add(mediaFolder,
                     QStringLiteral("background%1.%2")
                         .arg(page.responsive ? QStringLiteral("o") : QString(),
                              page.backgroundImageType == kJpg ? kJpg : kPng),
                     pageFolder);
        list.addShared(page.openWebsiteFolderTempPath, sharedHeaderFolder);
        list.addShared(page.openWebsiteFolderTempPath, sharedFooterFolder);
    }
    // Outside the uploadImages test: videos go out even when only text and layout are published.
    for (const QString &video : page.tableVideos)
        list.add(mediaFolder, video, pageFolder);
    return list.items;
}

PagePublishList::Result PagePublishList::build(const PagePublishSnapshot &page, const FormMailPassword &password,
                                               const QString &copiesFolder)
{
    // Checked first because the name becomes part of the local paths and of the remote folder
    // below.
    if (OperationResult named = PageFiles::checkPageName(page.pageName); !named)
        return {{}, {}, named.errorText()};
    // The page file's own extension goes through the same check when it stands in for an empty
    // publish extension.
    const QString extension = page.publishExt.isEmpty() ? page.pageFileExtension : page.publishExt;
    if (!isPublishExtension(extension))
        return {{}, {}, text(kBadExtension).arg(extension)};

    // The local file and its copy keep the page's extension; only the uploaded name takes the
    // publish extension. With html and php, home.html is read and copied, then sent as home.php.
    const QString fileName = page.pageName + QLatin1Char('.') + page.pageFileExtension;
    const QString source = QDir(page.tempSavePathLocal).filePath(fileName);
    // Done before the copy is written, so that this refusal leaves no temporary file behind.
    if (const QStringList missing = PageReferences::missingMediaFiles(source, page.pageName); !missing.isEmpty())
        return {{}, {}, missingFilesText(missing)};
    const QString copy = QDir(copiesFolder).filePath(fileName);
    const bool php = OutgoingPageCopy::runsAsPhp(page.pageFileExtension, extension);
    if (OperationResult written = OutgoingPageCopy::write(source, password, php, copy); !written)
        return {{}, {}, written.errorText()};
    Result result{mediaItems(page), {copy}, {}};
    result.items << UploadItem::file(copy, QString(), page.pageName + QLatin1Char('.') + extension);
    return result;
}

QString PagePublishList::missingFilesText(const QStringList &names)
{
    return text(kMissingFiles).arg(names.join(QLatin1Char('\n')));
}

bool PagePublishList::isPublishExtension(const QString &extension)
{
    // \A and \z tie the pattern to the whole text; $ would also accept a trailing line break.
    // “html5” passes, while an empty text and “tar.gz” fail.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9]{1,8}\\z"));
    return pattern.match(extension).hasMatch();
}
