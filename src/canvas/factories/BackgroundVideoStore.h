#pragma once

#include <QString>

#include <optional>

// Copies a section's background video into the page folder. The file name
// comes from the page, so only a plain name (no separator, not "." or "..")
// is taken, the copy stays inside the folder and replaces nothing but a
// regular file; the video is copied to a temporary file that then takes the
// name, so a failed copy leaves the old video.
class BackgroundVideoStore {
public:
    // The page folder; an empty one stores nothing.
    explicit BackgroundVideoStore(const QString &folder) : folder_(folder) {}

    // The copy's path; none, with the reason, when nothing was copied.
    std::optional<QString> saveOriginalBackgroundVideo(const QString &videoPath, const QString &fileName,
                                                       QString *error = nullptr) const;

    static bool isPlainFileName(const QString &fileName);

private:
    QString folder_;
};
