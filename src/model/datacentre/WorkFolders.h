#pragma once

#include "platform/OperationResult.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The scratch folders of this run's working folder (gWorkingFolderPath):
// "tempFiles" for looking into packages, "baseTemplateTemp" for template
// pages being made into new pages, and the received-pages folder
// (gReceivedPagesFolderName) with one folder per time stamp for pages
// opened by themselves. Every folder made here is private to the user.
class WorkFolders {
public:
    static inline const QString kTempFilesName = QStringLiteral("tempFiles");
    static inline const QString kBaseTemplateTempName = QStringLiteral("baseTemplateTemp");
    static inline const QString kSiteFileName = QStringLiteral("site.quibs");
    static inline const QString kReceivedSiteText = QStringLiteral("Received Pages");
    // Month, day, two-digit calendar year, 24-hour clock, minutes, seconds.
    static constexpr char kStampFormat[] = "MMddyyHHmmss";

    WorkFolders() = delete;

    // What the user is told when the run has no working folder (it was
    // refused at start-up) and an action needs one.
    static QString noWorkingFolderText();

    // The folder of that name in the working folder; none without one.
    static std::optional<QString> path(const QString &name);
    // Removes the folder with all it holds and makes it again, empty and
    // private; a folder empty and private already stays as it is. What is
    // in its place is never followed: a link there is removed itself.
    static OperationResult recreate(const QString &name);

    // The received-pages folder's folder for the time's stamp; none without
    // a working folder.
    static std::optional<QString> receivedFolder(const QDateTime &time);
    // The folder of the stamp; while a folder of that name exists, the stamp
    // followed by "-2", "-3" ... Nothing is made.
    static std::optional<QString> unusedReceivedFolder(const QDateTime &time);
    // Makes the folder of a received site unless it exists, with its site
    // file.
    static OperationResult makeReceivedSiteFolder(const QString &path);

    // Makes the folder and every missing folder above it, each private to
    // the user; true when the folder is there afterwards.
    static bool makePrivateFolder(const QString &path);
};
