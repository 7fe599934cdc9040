#pragma once

#include <QDateTime>
#include <QString>

// One file or folder found by the folder scan of the gallery and catalogue
// editions; the photo copy adds where its copy went.
struct QuibFileHelper {
    QString filePath;        // absolute
    QString updatedFilePath; // of the copy, relative to the gallery folder
    QDateTime fileModDate;
    QString fileModDateString;                // display form
    QString fileModDateString_fileNameFormat; // "yyyyMMdd", used as a page name
    QString fileSize;                         // folders: byte count text
    quint64 fileSizeBytes = 0;                // folders: byte count

    bool operator==(const QuibFileHelper &) const = default;
};
