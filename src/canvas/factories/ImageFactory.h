#pragma once

#include "ImageArguments.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class DialogService;
class FactoryCanvas;
class SKTImage;
class TransformView;

// Makes picture elements. Each picture gets the page's next free picture
// name and its original stored in the page folder; a picture whose original
// cannot be stored is placed all the same (it keeps its picture) and the
// failure is answered, for the command to tell the user once. The
// responsive layout fits the picture into the section cell under its origin
// and centres it there with side paddings. Raises the page's change counter
// and sets gImageType and gRetinaFlag.
class ImageFactory {
public:
    // Where and why an original could not be stored.
    struct StoreFailure {
        QString folder;
        QString reason;
    };
    struct Result {
        SKTImage *image = nullptr;
        std::optional<StoreFailure> failure;
    };

    explicit ImageFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    Result addImageIntoArray(const ImageArguments &arguments);

    // What a picture of the size is placed at: no wider than the edition's
    // largest inserted width (600 where it sets none), keeping its
    // proportions, the height cut to a whole number but never below 1, so
    // that a very wide picture still shows and can be clicked.
    static QSizeF insertedImageSize(const QSizeF &size);

    // The one alert of a command whose pictures' originals could not be
    // stored.
    static void alertStoreFailure(DialogService &dialogs, const StoreFailure &failure);

    // The picture record's properties dictionary; the picture goes in as its
    // pixels, unencoded.
    static QVariantMap imageProperties(const TransformView &record);

private:
    FactoryCanvas &canvas_;
};
