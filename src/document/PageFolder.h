#pragma once

#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

// Where a page keeps its media. A page on disk keeps them in the folder named
// after its page file, one extension removed ("v1.2.html" gives "v1.2", so
// "v1.2.html" and "v1.3.html" keep apart). A page not yet on disk keeps them
// in a private folder inside the work folder, made on first need and removed
// with the page.
class PageFolder {
public:
    PageFolder();
    ~PageFolder();

    // None for a page not on disk while there is no work folder, or when its
    // folder cannot be made.
    std::optional<QString> path(const QString &pagePath);
    // The folder as it is: none for a page not on disk whose private folder
    // was not needed yet.
    std::optional<QString> existingPath(const QString &pagePath) const;

    static QString folderOfPageFile(const QString &pagePath);

private:
    std::unique_ptr<QTemporaryDir> unsavedPageFolder_;
};
