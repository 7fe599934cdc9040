#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// This run's private working folder. Every run of the user keeps its own
// under one base folder and holds a lock file in it for as long as it runs,
// so a launch can remove the folders of runs that ended or crashed (their
// lock is free) without touching those of a copy still running.
class RunFolder {
public:
    static inline const QString kLockFileName = QStringLiteral("run.lock");
    static inline const QString kFolderPrefix = QStringLiteral("run-");

    // Makes the base unless it exists (0700, and so is every missing parent
    // made on the way), removes the folders of ended runs from it, and makes
    // and locks a new folder (0700) for this run. A base that is a link or
    // not the user's own is refused. Null on failure, with the reason.
    static std::unique_ptr<RunFolder> make(const QString &basePath, QString &error);

    QString path() const { return path_; }

private:
    RunFolder(QString path, std::unique_ptr<QLockFile> lock) : path_(std::move(path)), lock_(std::move(lock)) {}

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
