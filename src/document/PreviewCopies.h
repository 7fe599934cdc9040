#pragma once

#include <QString>

#include <optional>

// The copies the previews show: each preview copies the folder of its page
// (or its site) into a new folder of its own below the working folder's
// "tempFiles", so a page just written is never confused with an earlier
// copy, even within the same second. Only the newest copies are kept; older
// ones are removed as a new one is made.
class PreviewCopies {
public:
    static constexpr int Kept = 3;
    static inline const QString Prefix = QStringLiteral("preview-");

    PreviewCopies() = delete;

    // A new copy of the folder (regular files and folders; links are left
    // out, and so is the copies' own folder should it lie inside); its path,
    // or none with the reason.
    static std::optional<QString> makeCopy(const QString &sourceFolder, QString *error = nullptr);
    // The folder holding the copies; none without a working folder.
    static std::optional<QString> copiesFolder();
};
