/*
 * Turns a published web page back into a packed page document. syncPageAction works out kind and
 * name from the address, fetches and decodes the page, looks for a generator mark, writes the page
 * file, has PageImportImages bring the pictures and then packs the folder. Kind, name and picture
 * folder all rest on lastComponentOf, so they agree on where the extension begins. The stop flag
 * is read between steps, and an import stopped after writing cleans up through removeWritten.
 */
#include "PageImport.h"

#include "PageImportImages.h"

#include "document/UploadTextEncoder.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/HttpFetch.h"
#include "platform/PackageArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// The content value is left open, so the mark matches whatever follows the name.
constexpr char kQuibMark[] = "<meta name='Generator' content='HTML Quib";
constexpr char kCalventMark[] = "<meta name='Generator' content='Calvent";
constexpr char kHtml[] = "html";
constexpr char kPhp[] = "php";

// The last path component of the address and its extension.
struct LastComponent {
    QString name;
    QString extension;
};

LastComponent lastComponentOf(const QString &address)
{
    // The query is not part of the path: "/a/my%20page.v2.html?x=1" gives the name "my page.v2"
    // and the extension "html". A dot in first place starts no extension, so ".html" is all name.
    const QString name = QFileInfo(QUrl(address).path(QUrl::FullyDecoded)).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

} // namespace

std::optional<PageImport::Kind> PageImport::kindOf(const QString &address)
{
    const QString extension = lastComponentOf(address).extension;
    if (extension == QLatin1String(kHtml))
        return Kind{extension, gDocumentExtension, {QString::fromLatin1(kQuibMark)}};
    if (extension == QLatin1String(kPhp))
        return Kind{extension, QString::fromLatin1(PackageArchive::formPageExtension),
                    {QString::fromLatin1(kCalventMark), QString::fromLatin1(kQuibMark)}};
    return std::nullopt;
}

QString PageImport::addressWithScheme(const QString &typed)
{
    if (typed.size() >= 5 && !typed.startsWith(QLatin1String("http")))
        return QStringLiteral("http://") + typed;
    return typed;
}

QString PageImport::pageName(const QString &address)
{
    const QString base = lastComponentOf(address).name;
    return base.isEmpty() ? QString() : DataCentre::generateNewFileName(base);
}

QString PageImport::imageFolderAddress(const QString &address)
{
    QUrl url(address);
    url.setQuery(QString());
    url.setFragment(QString());
    const QString extension = lastComponentOf(address).extension;
    QString path = url.path(QUrl::FullyEncoded);
    // The path is percent-encoded here while the extension was read decoded, so its encoded length
    // is what must go, plus one for the dot. "/a/my%20page.html" loses 5 characters and becomes
    // "/a/my%20page".
    if (!extension.isEmpty())
        path.chop(QUrl::toPercentEncoding(extension).size() + 1);
    url.setPath(path, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QString> PageImport::documentPath(const QString &address, const QString &folder)
{
    const std::optional<Kind> kind = kindOf(address);
    const QString name = pageName(address);
    if (!kind || name.isEmpty() || !DataCentre::isPlainFileName(name))
        return std::nullopt;
    return QDir(folder).filePath(name + QLatin1Char('.') + kind->documentExtension);
}

std::optional<QString> PageImport::decode(const QByteArray &bytes, int encodingSegment)
{
    switch (encodingSegment) {
    case 0:
        return PageTextCodec::decodeStrictly(QStringConverter::Utf8, bytes);
    case 1:
        return PageTextCodec::decodeStrictly(QStringConverter::Utf16, bytes);
    case 2:
        return UploadTextEncoder::decodeStrictly("CP1251", bytes);
    case 3:
        return UploadTextEncoder::decodeStrictly("GB18030", bytes);
    default:
        // fromLatin1 accepts any byte, so bytes above 0x7F have to be refused first. The cast
        // matters where char is signed: 0xE9 would be negative and pass the comparison.
        for (const char byte : bytes)
            if (static_cast<unsigned char>(byte) > 0x7F)
                return std::nullopt;
        return QString::fromLatin1(bytes);
    }
}

PageImportResult PageImport::syncPageAction(const PageImportRequest &request, const std::atomic<bool> &stop)
{
    PageImportResult result;
    const std::optional<Kind> kind = kindOf(request.address);
    const QString name = pageName(request.address);
    if (!kind || name.isEmpty() || !DataCentre::isPlainFileName(name))
        return result;
    const HttpFetch::Response response = HttpFetch::get(request.address, PageTimeoutSeconds, PageLimit);
    if (!response.succeeded() || response.body.isEmpty())
        return result;
    const std::optional<QString> text = decode(response.body, request.encodingSegment);
    if (!text || text->isEmpty())
        return result;
    const bool marked = std::any_of(kind->marks.cbegin(), kind->marks.cend(),
                                    [&text](const QString &mark) { return text->contains(mark); });
    // Nothing is on disk yet, so a stop seen here needs no cleaning up.
    result.stopped = stop;
    if (!marked || result.stopped)
        return result;

    // An earlier import of the same name leaves nothing to be packed again.
    QDir pageFolder(QDir(request.receivedFolder).filePath(name));
    if (pageFolder.exists() && !pageFolder.removeRecursively())
        return result;
    // For a page named "page" the pictures go into page/page and the text into page/page.html
    // beside it, both inside the received folder.
    const QString mediaFolder = pageFolder.filePath(name);
    if (!WorkFolders::makePrivateFolder(mediaFolder))
        return result;
    if (!PageTextCodec::writeFile(mediaFolder + QLatin1Char('.') + kind->pageFileExtension, *text))
        return result;
    result.leftOut = PageImportImages::grabImages(*text, imageFolderAddress(request.address), mediaFolder,
                                                  request.maxImageSize, stop);
    // A stop seen before packing leaves imported false, so removeWritten does not touch a document
    // already at that path. The flag is read again afterwards because it may be set during
    // packing.
    result.imported = !stop && bool(PackageArchive::zipDocument(mediaFolder, request.documentPath));
    result.stopped = stop;
    if (result.stopped) {
        // Must run before imported is cleared, as that value tells whether a package was written.
        removeWritten(request, result.imported);
        result.imported = false;
    }
    return result;
}

void PageImport::removeWritten(const PageImportRequest &request, bool package)
{
    const QString name = pageName(request.address);
    // An empty name would make the path the received folder itself, and the removal would take
    // every page in it.
    if (!name.isEmpty() && DataCentre::isPlainFileName(name))
        QDir(QDir(request.receivedFolder).filePath(name)).removeRecursively();
    if (package)
        QFile::remove(request.documentPath);
}
