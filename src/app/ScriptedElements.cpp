/*
 * Gives an element made by a script the properties, section cell and stored original that the
 * menus' elements get. The properties are merged by collection key before an element exists;
 * placing and storing then work on the finished graphic. Both of those change the graphic passed
 * in, and storing does nothing for an element that is no picture or has no pixels.
 */
#include "ScriptedElements.h"

#include "canvas/PageCanvas.h"
#include "canvas/factories/LineFactory.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/SectionGuarantee.h"
#include "canvas/factories/TextBoxFactory.h"
#include "document/PageScripting.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"

QVariantMap ScriptedElements::asMadeFromMenu(const QString &key, const QVariantMap &given)
{
    QVariantMap made;
    if (key == PageScripting::TextAreasKey)
        made = TextBoxFactory::textBoxProperties(TextBoxFactory::plainTextBox());
    else if (key == PageScripting::LinesKey)
        made = LineFactory::lineProperties(LineFactory::menuLine(LineFactory::Solid, {}));
    else
        return given;
    // Inserting a map overwrites keys already present, so the script's value wins and a key it
    // leaves out keeps the menu's value.
    made.insert(given);
    return made;
}

bool ScriptedElements::isPlacedInSection(const QString &key)
{
    return gResponsiveLayoutMode && key != PageScripting::LinesKey;
}

void ScriptedElements::placeInSection(SKTDocument &page, SKTGraphic &graphic)
{
    PageCanvas canvas(page);
    const QPointF point = SectionGuarantee::intoSection(canvas, graphic.bounds().topLeft());
    if (const std::optional<QSize> pixels = graphic.naturalPictureSize()) {
        // A picture, fitted from the size the script gave it, or its own.
        const QSizeF asked = graphic.bounds().size();
        // QSizeF counts as empty when either side is zero or less, so a script giving 200 by 0
        // gets the picture's own pixel size.
        SectionGuarantee::placePicture(canvas, point, graphic, asked.isEmpty() ? QSizeF(*pixels) : asked);
    } else if (graphic.keepsItsSizeInCell()) {
        SectionGuarantee::placeAtOwnSize(canvas, point, graphic);
    } else {
        SectionGuarantee::place(canvas, point, graphic);
    }
}

void ScriptedElements::storeOriginal(SKTDocument &page, SKTGraphic &graphic, const QVariantMap &given)
{
    auto *picture = qobject_cast<SKTImage *>(&graphic);
    if (!picture || picture->inputImage().isNull())
        return;
    const QImage placed = picture->inputImage();
    const QVariant data = given.value(SKTImage::ContentsKey);
    // Only a byte array counts as the script's picture data; any other type is passed on as empty
    // bytes. A missing page folder, name or type likewise becomes an empty string.
    const OriginalImageStore::Stored stored =
        OriginalImageStore(page.pageFolderPath().value_or(QString()))
            .storeOriginal(placed, picture->imageName().value_or(QString()), picture->imageType().value_or(QString()),
                           OriginalImageStore::storedSize(placed.size()), nullptr,
                           data.typeId() == QMetaType::QByteArray ? data.toByteArray() : QByteArray());
    picture->setPicture(StoredPicture(placed, stored.bytes.value_or(QByteArray())));
    picture->setOriginalImagePath(stored.path.value_or(QString()));
}
