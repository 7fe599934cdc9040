#pragma once

#include "editions/RuntimeState.h"
#include "model/datacentre/Clock.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/FileMoves.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

// A clock that stands still at the time it is given.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime time) : time_(std::move(time)) {}
    QDateTime now() const override { return time_; }

private:
    QDateTime time_;
};

// Moves that cannot rename (as between file systems), so every move copies;
// copying a file of the given name fails.
class CopyingMoves : public FileMoves {
public:
    explicit CopyingMoves(QString failingFileName = {}) : failingFileName_(std::move(failingFileName)) {}

protected:
    int renameEntry(const QString &, const QString &) override { return EXDEV; }
    bool copyFile(const QString &source, const QString &target) override
    {
        return QFileInfo(source).fileName() != failingFileName_ && FileMoves::copyFile(source, target);
    }

private:
    QString failingFileName_;
};

// A working folder of the test's own, with its received-pages folder, for
// the life of the fixture.
class TestWorkingFolder {
public:
    TestWorkingFolder()
    {
        gWorkingFolderPath = folder_.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
    }
    ~TestWorkingFolder()
    {
        gWorkingFolderPath.clear();
        gReceivedPagesFolderName.clear();
    }
    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};
