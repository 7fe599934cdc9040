#pragma once

#include "editions/QuibFileHelper.h"

#include <QList>
#include <QString>

#include <functional>

// The folder scan of the gallery and catalogue editions: walks a folder and
// everything below it and records the folders, pictures or videos found.
// It touches no shared state, so it runs on any thread.
class MediaFolderScanner {
public:
    enum class Mode { None, Folders, Photos, Videos };
    // By the edition's gallery switches (at most one is on).
    static Mode editionMode();

    // done (1-based position of the entry), total entries, progress text
    using Progress = std::function<void(int done, int total, const QString &text)>;

    // Progress is reported at every step-th entry: 10, or 50 above 1,000.
    static int progressStep(int count);

    struct Result {
        int entries = 0; // files and folders of every depth
        QList<QuibFileHelper> files;
    };

    // Entries are walked depth first, each folder's by name, hidden ones
    // included; folders reached through links are not entered and entries
    // that cannot be read are passed over.
    static Result scan(const QString &folder, Mode mode, const Progress &progress);
};
