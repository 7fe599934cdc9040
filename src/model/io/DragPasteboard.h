#pragma once

#include <QLatin1String>
#include <QStringList>

#include <memory>

class QMimeData;

// What drags onto the canvas carry besides colours and pictures: a list of
// items under the file-names format, a property-list array of texts. A
// palette tile puts its element code there (["quib_textbox"]), a row of the
// page list "DragAndDrop/" and its page name; the file manager's local files
// (an address list) count as items of the same list.
class DragPasteboard {
public:
    DragPasteboard() = delete;

    static constexpr QLatin1String FilenamesPboardType{"NSFilenamesPboardType"};
    // The items of page-list rows begin so; the canvas routes none of them.
    static constexpr QLatin1String PageListItemPrefix{"DragAndDrop/"};

    // The drag data of a palette tile or a page-list row.
    static std::unique_ptr<QMimeData> mimeDataWithFileNames(const QStringList &items);
    // Every item of a drag in order: the texts of the file-names list (read
    // through the property-list guard; values that are no text are
    // skipped), then the local files of its address list. Empty when it
    // offers neither.
    static QStringList fileNamesFromMimeData(const QMimeData &mimeData);
};
