/*
 * Proposes and checks page names against what the site folder holds at the moment of the call;
 * nothing is created or reserved, so an answer holds only until the folder changes. A default name
 * is found by trying numbers until neither kind of page file has it. A chosen name passes through
 * checks in a fixed order, and the first one it fails supplies the alert, already translated.
 */
#include "NewPageNames.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/PackageArchive.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP lines below: the macro only marks a text
// for extraction, and text() looks the translation up under this context when it is called.
constexpr char kContext[] = "NewPageNames";
constexpr char kDevicePrefixKey[] = "devicePrefix";

constexpr char kEmptyMessage[] = QT_TRANSLATE_NOOP("NewPageNames", "File Name Is Empty");
constexpr char kEmptyText[] = QT_TRANSLATE_NOOP("NewPageNames", "Sorry the new file name can not be empty");
constexpr char kConflictMessage[] = QT_TRANSLATE_NOOP("NewPageNames", "File Name Conflict");
constexpr char kConflictText[] = QT_TRANSLATE_NOOP("NewPageNames", "Sorry a file named \"%1\" already exists at this location.");
constexpr char kRenameMessage[] = QT_TRANSLATE_NOOP("NewPageNames", "Please Rename");
constexpr char kRenameText[] =
    QT_TRANSLATE_NOOP("NewPageNames", "Sorry this file name is not available, please choose another file name.");
constexpr char kCharactersMessage[] = QT_TRANSLATE_NOOP("NewPageNames", "File Name Characters");
constexpr char kCharactersText[] =
    QT_TRANSLATE_NOOP("NewPageNames", "Sorry the new file name can not contain spacing, special characters or symbols");

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

// Cuts at the last dot: "a.b.html" gives "a.b", ".html" gives an empty name, and a name without a
// dot stays whole.
QString baseNameOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// Whether the site folder holds a page document or a form page of that
// base name. A name that is no plain file name is never looked up.
bool isPageTaken(const QDir &site, const QString &baseName)
{
    return QFileInfo::exists(site.filePath(baseName + QLatin1Char('.') + gDocumentExtension))
        || QFileInfo::exists(site.filePath(baseName + QLatin1Char('.') + QLatin1String(PackageArchive::formPageExtension)));
}

} // namespace

QString NewPageNames::generateDefaultPageName(const QString &siteFolderPath, int pageCount)
{
    const QString prefix = UserDefaults::standard().stringForKey(QString::fromLatin1(kDevicePrefixKey));
    const QDir site(siteFolderPath);
    QString candidate = prefix + gDefaultPageBaseName + QString::number(pageCount + 1);
    // With a pageCount of 3 the first candidate ends in 4; if that is taken, the loop tries 3,
    // then 4 again, then 5 and upwards. An empty folder path skips the lookup, because QDir would
    // take it for the current directory.
    for (int n = pageCount; !siteFolderPath.isEmpty() && isPageTaken(site, candidate); ++n)
        candidate = prefix + gDefaultPageBaseName + QString::number(n);
    return candidate;
}

std::optional<NewPageNames::Refusal> NewPageNames::newFileCreationRefusal(const QString &siteFolderPath,
                                                                          const QString &candidate)
{
    if (candidate.isEmpty())
        return Refusal{text(kEmptyMessage), text(kEmptyText)};
    const QString baseName = baseNameOf(candidate);
    // Only a plain name is looked up in the folder; any other fails the
    // last check, since automatic naming never makes a path. Without a site
    // there is no folder to look in.
    if (!siteFolderPath.isEmpty() && DataCentre::isPlainFileName(candidate)) {
        const QDir site(siteFolderPath);
        // The exact name is tested first: a taken page document also matches the next test, which
        // would give the less specific rename alert.
        if (QFileInfo::exists(site.filePath(candidate)))
            return Refusal{text(kConflictMessage), text(kConflictText).arg(baseName)};
        if (QFileInfo::exists(site.filePath(baseName + QLatin1Char('.') + gDocumentExtension)))
            return Refusal{text(kRenameMessage), text(kRenameText)};
        if (QFileInfo::exists(site.filePath(baseName + QLatin1Char('.') + QLatin1String(PackageArchive::formPageExtension))))
            return Refusal{text(kRenameMessage), text(kRenameText)};
    }
    // The empty test catches a candidate such as ".html", which passes the first check but has
    // nothing before its dot.
    if (DataCentre::generateNewFileName(baseName) != baseName || baseName.isEmpty())
        return Refusal{text(kCharactersMessage), text(kCharactersText)};
    return std::nullopt;
}
