/*
 * Finds the folder for a page's media: beside the page file once the page has a path, else a
 * temporary folder that path() makes on first need and later calls reuse. existingPath() answers
 * the same way but makes nothing.
 */
#include "PageFolder.h"

#include "editions/RuntimeState.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString unsavedPageFolderTemplate = QStringLiteral("page-XXXXXX");

} // namespace

PageFolder::PageFolder() = default;

PageFolder::~PageFolder() = default;

std::optional<QString> PageFolder::path(const QString &pagePath)
{
    if (!pagePath.isEmpty())
        return folderOfPageFile(pagePath);
    if (unsavedPageFolder_)
        return unsavedPageFolder_->path();
    if (gWorkingFolderPath.isEmpty())
        return std::nullopt;
    auto folder = std::make_unique<QTemporaryDir>(QDir(gWorkingFolderPath).filePath(unsavedPageFolderTemplate));
    if (!folder->isValid()) {
        qWarning().noquote() << "No folder for the page's media in" << gWorkingFolderPath << ":"
                             << folder->errorString();
        return std::nullopt;
    }
    // Kept only once valid, so after a failed try the next call tries again.
    unsavedPageFolder_ = std::move(folder);
    return unsavedPageFolder_->path();
}

std::optional<QString> PageFolder::existingPath(const QString &pagePath) const
{
    if (!pagePath.isEmpty())
        return folderOfPageFile(pagePath);
    if (unsavedPageFolder_)
        return unsavedPageFolder_->path();
    return std::nullopt;
}

QString PageFolder::folderOfPageFile(const QString &pagePath)
{
    const QFileInfo file(pagePath);
    // Only the last suffix is dropped: /site/a.b.htm gives /site/a.b. Whether that folder exists
    // is not checked.
    return QDir(file.path()).filePath(file.completeBaseName());
}
