/*
 * Writes the script and style sheet links of a generated page and puts the matching files beside a
 * preview, both driven by one table. frameworkLinks walks the table and lets linkLine pick the CDN
 * or the local form for an entry; transferJquery walks it again and copies the entries flagged for
 * previews. The table's file name is both the name in the resources and the name a local link
 * refers to, so a page with local links needs those files in its own folder.
 */
#include "FrameworkLinks.h"

#include "codegen/core/CodeFormat.h"
#include "platform/BundleInfo.h"
#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Framework = FrameworkLinks::Framework;
using Kind = FrameworkLinks::Kind;

// Table order is link order: Bootstrap's script needs jQuery loaded before it, so jQuery has to
// stay ahead. An integrity value belongs to the exact bytes behind its address; change one without
// the other and browsers refuse the file. The two flags that end an entry are utf8Charset, then
// localCopyForPreview.
constexpr Framework frameworkTable[] = {
    {u"jquery-2.2.2.min.js", u"https://cdn.jsdelivr.net/npm/jquery@2.2.2/dist/jquery.min.js",
     u"sha384-mXQoED/lFIuocc//nss8aJOIrz7X7XruhR6bO+sGceiSyMELoVdZkN7F0oYwcFH+", Kind::Script, false, true},
    {u"bootstrap.min.css", u"https://cdn.jsdelivr.net/npm/bootstrap@3.3.4/dist/css/bootstrap.min.css",
     u"sha384-604wwakM23pEysLJAhja8Lm42IIwYrJ0dEAqzFsj9pJ/P5buiujjywArgPCi8eoz", Kind::StyleSheet, true, true},
    {u"bootstrap.min.js", u"https://cdn.jsdelivr.net/npm/bootstrap@3.3.4/dist/js/bootstrap.min.js",
     u"sha384-V77uvFToejgai7U11Acao1D9hSrQKaE84nHcMJL2NGwyejiDzHD8DJDxY5cLEANZ", Kind::Script, true, true},
    {u"html5shiv-3.7.3.min.js", u"https://cdn.jsdelivr.net/npm/html5shiv@3.7.3/dist/html5shiv.min.js",
     u"sha384-yiRLiWDq32cfGJfghoG8zTaVhAMRpRD29GhKaF4ZuOkIUXW3lRv3kbDH2azwgUoZ", Kind::Script, false, false},
    {u"respond-1.4.2.min.js", u"https://cdn.jsdelivr.net/npm/respond.js@1.4.2/dest/respond.min.js",
     u"sha384-SvK6O9OFddInNTyFJKj9J4B4gTCv/r2bUnwp4wCzohGEkwg+jigbrM4AjqUGFCED", Kind::Script, false, false},
};

const QString resourceFolder = QStringLiteral("frameworks");

// Address (and integrity) of a linked file.
constexpr QStringView remoteScript = u"<script src=\"%@\" integrity=\"%@\" crossorigin=\"anonymous\"></script>\n";
constexpr QStringView remoteUtf8Script =
    u"<script src=\"%@\" integrity=\"%@\" crossorigin=\"anonymous\" charset=\"UTF-8\"></script>\n";
constexpr QStringView remoteUtf8StyleSheet =
    u"<link rel=\"stylesheet\" href=\"%@\" integrity=\"%@\" crossorigin=\"anonymous\" charset=\"UTF-8\">\n";
constexpr QStringView localScript = u"<script src=\"%@\" charset=\"UTF-8\"></script>\n";
constexpr QStringView localStyleSheet = u"<link rel=\"stylesheet\" href=\"%@\" charset=\"UTF-8\">\n";

QString linkLine(const Framework &framework, bool localCopy)
{
    const bool styleSheet = framework.kind == Kind::StyleSheet;
    if (localCopy)
        return CodeFormat::format(styleSheet ? localStyleSheet : localScript, {framework.fileName});
    // utf8Charset decides only between the two remote script forms. A remote style sheet and both
    // local forms name the character set whatever the flag says, so jQuery, whose flag is false,
    // gets a charset as a local copy but none from the CDN.
    const QStringView remoteScriptLink = framework.utf8Charset ? remoteUtf8Script : remoteScript;
    return CodeFormat::format(styleSheet ? remoteUtf8StyleSheet : remoteScriptLink,
                              {framework.address, framework.integrity});
}

} // namespace

std::span<const Framework> FrameworkLinks::frameworks() { return frameworkTable; }

QString FrameworkLinks::resourceFolderPath() { return BundleInfo::pathForResource(resourceFolder); }

QString FrameworkLinks::resourcePath(const Framework &framework)
{
    return QDir(resourceFolderPath()).filePath(framework.fileName.toString());
}

QString FrameworkLinks::frameworkLinks(bool localCopies)
{
    QString links;
    for (const Framework &framework : frameworkTable)
        links += linkLine(framework, localCopies && framework.localCopyForPreview);
    return links;
}

void FrameworkLinks::transferJquery(const QString &folder)
{
    // QDir takes an empty path for the current directory, so without this test the copies would
    // land there. The folder must already exist; it is not created here.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir target(folder);
    for (const Framework &framework : frameworkTable) {
        if (!framework.localCopyForPreview)
            continue;
        const QString destination = target.filePath(framework.fileName.toString());
        // Only previews use the copy: one that cannot be made costs a
        // preview its framework, and no file of the user's.
        if (!QFileInfo::exists(destination))
            static_cast<void>(FileCopy::copy(resourcePath(framework), destination, AtomicFile::Durability::WorkFile));
    }
}
