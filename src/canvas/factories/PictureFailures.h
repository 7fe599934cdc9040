#pragma once

#include "ImageFactory.h"

#include <QStringList>

#include <optional>

class DialogService;

// What a command that adds picture files could not do: the files it could
// not read and the first original it could not store. The command gathers
// them over all its files and tells the user once, at its end.
struct PictureFailures {
    QStringList unreadable;
    std::optional<ImageFactory::StoreFailure> storeFailure;
    // Pictures were dropped on a table in an edition whose tables hold none.
    bool tablePicturesRefused = false;

    bool isEmpty() const { return unreadable.isEmpty() && !storeFailure && !tablePicturesRefused; }
    // The other's files join these; its failure counts when there is none.
    void merge(const PictureFailures &other);
    // One alert naming the unreadable files, one for the originals, one for
    // a refused table.
    void report(DialogService &dialogs) const;
};
