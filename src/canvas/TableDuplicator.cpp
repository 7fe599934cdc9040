/*
 * Reads an existing table's cells, pictures and settings into a TableKeys and has a new SKTTable
 * built from the properties made of it. Cells go through copiedCell; cell pictures and the
 * background picture share one lambda, so the names it has handed out count for both. One section
 * number, fetched first, goes on each copied cell and on the table. The order at the end matters:
 * sections are pushed down before the copy joins the page, and the original gets its translation
 * last.
 */
#include "TableDuplicator.h"

#include "PastedPictures.h"

#include "canvas/factories/FactoryCanvas.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/SectionEngine.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;

// Used for each copy in place of the original's border style, which is not read.
constexpr QLatin1String kCopyBorderStyle{"dashed"};

// The table's own settings the copy takes, as whole numbers and as texts.
constexpr A kNumberSettings[] = {
    A::TopPadding,        A::BottomPadding,         A::RightPadding,         A::LeftPadding,
    A::TopMargin,         A::BottomMargin,          A::RightMargin,          A::LeftMargin,
    A::CarouselArrowFlag, A::CarouselIndicatorFlag, A::CarouselAutoPlayFlag, A::CarouselSpeed,
    A::VerticalAlignment,
};
// These are passed on as they stand and left out of the keys when the original has no valid value,
// whereas the numbers above get an entry in any case.
constexpr A kTextSettings[] = {
    A::TopPaddingType,         A::BottomPaddingType,         A::RightPaddingType,
    A::LeftPaddingType,        A::TopMarginType,             A::BottomMarginType,
    A::RightMarginType,        A::LeftMarginType,            A::TopPaddingLevelString,
    A::BottomPaddingLevelString, A::LeftPaddingLevelString,  A::RightPaddingLevelString,
    A::TopMarginLevelString,   A::BottomMarginLevelString,   A::LeftMarginLevelString,
    A::RightMarginLevelString, A::HoverPhotoCaptionStyle,    A::CarouselStyle,
    A::CarouselArrowColor,     A::CarouselIndicatorColor,
};

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

// A default cell taking the original cell's text (with the font it is
// drawn in), place, font, colours, border, size, alignment, link and
// responsive spans.
myTextViewPointer copiedCell(const myTextView &cell, int sectionNumber)
{
    // Starting from a default cell means that anything not set below keeps the value of a fresh
    // cell, so a new cell property survives duplication only if a line is added here.
    myTextViewPointer copy = TableCells::createNewTableCell();
    // The storage is copied, not shared, because editing the text of one cell would otherwise
    // change the other. A cell without storage keeps what the default cell came with.
    if (cell.textStorage())
        copy->setTextStorage(std::shared_ptr<TextStorage>(cell.textStorage()->copy()));
    TableCells::setSpot(*copy, cell.rowSpot(), cell.columnSpot());
    copy->textView().setFontName(cell.textView().fontName());
    copy->textView().setFontSize(cell.textView().fontSize());
    copy->setAlphaValue(cell.alphaValue());
    copy->setShadowFlag(cell.shadowFlag());
    copy->setTextColorString(cell.textColorString());
    copy->setTextHexColorString(cell.textHexColorString());
    copy->setColorString(cell.colorString());
    copy->setBackgroundHexColorString(cell.backgroundHexColorString());
    copy->textView().setAlignment(cell.textView().alignment());
    copy->setHoverColorString(cell.hoverColorString());
    copy->setHoverTextColorString(cell.hoverTextColorString());
    copy->setLink(cell.link());
    copy->setLinkOption(cell.linkOption());
    copy->setLinkType(cell.linkType());
    copy->setCornerRadius(cell.cornerRadius());
    copy->setTextAlignment(cell.textAlignment());
    copy->textView().setBorderLine(cell.textView().borderLine());
    copy->setBorderHexColorString(cell.borderHexColorString());
    copy->setBorderWidth(cell.borderWidth());
    copy->setWidth(cell.width());
    copy->setHeight(cell.height());
    copy->setFamilyName(cell.familyName());
    copy->setFontSize(cell.fontSize());
    copy->setLineSpacing(cell.lineSpacing());
    copy->setXsGridColumns(cell.xsGridColumns());
    copy->setSmallGridColumns(cell.smallGridColumns());
    copy->setMediumGridColumns(cell.mediumGridColumns());
    copy->setLargeGridColumns(cell.largeGridColumns());
    copy->setVerticalAlignment(cell.verticalAlignment());
    // Taken from the argument and not from the original cell, so that cells and table of the copy
    // carry the same number.
    copy->setSectionNumber(sectionNumber);
    return copy;
}

} // namespace

SKTTable *TableDuplicator::duplicateTable(SKTTable &table, int y)
{
    SectionEngine &sections = canvas_.sections();
    const int sectionNumber = sections.findNextSectionNumber();

    TableKeys keys;
    // Empty entries are skipped, so the copied list can be shorter than the original's. Each copy
    // carries its own row and column spot, which does not depend on its position in the list.
    for (const myTextViewPointer &cell : table.cellHelperArray())
        if (cell)
            keys.cells.append(copiedCell(*cell, sectionNumber));

    // Named over the page and what this copy made before, so no two share
    // a name.
    QList<PageImage> made;
    const auto copiedPicture = [&](const TransformView &picture) {
        auto copy = std::make_shared<TransformView>();
        const QImage image = picture.image();
        // A picture without a type passes an empty text. The resulting type goes both on the
        // record and to the stored original, so the two agree.
        const QString type = OriginalImageStore::storedImageType(picture.imageType().value_or(QString()));
        const QString name = pictures_.nextImageName(made);
        copy->setImage(image);
        // The copy must not appear as a slide of a slide show that the source picture belongs to.
        copy->setSlideShowNumber(SKTGraphic::NoMembership);
        copy->setImageType(type);
        copy->setImageName(name);
        copy->setTemplateName(QString());
        copy->setOriginalImagePath(pictures_.storeOriginal(image, name, type));
        // The new pictures are not on the page yet, so the next call can avoid this name only by
        // finding it in the list.
        made << PageImage::of(*copy);
        return copy;
    };
    QVariantList pictures;
    for (const TransformViewPointer &picture : table.imageArray()) {
        if (!picture)
            continue;
        const TransformViewPointer copy = copiedPicture(*picture);
        copy->setGroupNumber(SKTGraphic::NoMembership);
        copy->setGalleryNumber(SKTGraphic::NoMembership);
        copy->setColumnSpot(picture->columnSpot());
        copy->setRowSpot(picture->rowSpot());
        // Measured from the picture's present image in pixels, not taken over from the source's
        // recorded original size.
        copy->setOriginalWidth(picture->image().width());
        copy->setOriginalHeight(picture->image().height());
        pictures.append(QVariant::fromValue(copy));
    }
    // The key takes a list, which here holds one picture, or none when the table has no background
    // picture.
    QVariantList background;
    if (const TransformViewPointer &picture = table.tableBackgroundImage()) {
        const TransformViewPointer copy = copiedPicture(*picture);
        // The background lies behind the whole table, so it is given no cell position.
        copy->setColumnSpot(SKTGraphic::NoMembership);
        copy->setRowSpot(SKTGraphic::NoMembership);
        copy->setImageEnlargeFlag(SKTGraphic::NoMembership);
        copy->setForceNonRetinaFlag(true);
        background.append(QVariant::fromValue(copy));
    }

    const bool isSection = table.isGridType(SKTTable::SectionGridType);
    keys.bounds = table.bounds();
    int translation = 0;
    // The distance is taken before moveTop overwrites the old top; moveTop keeps the height. A
    // section at 800.6 copied to y 500 gives 300.6, cut to 300, and the copy starts at 500. A copy
    // that lands lower than the original gives a negative number.
    if (gStackPastedSections && isSection) {
        translation = TextForms::truncateToInt(keys.bounds.y() - y);
        keys.bounds.moveTop(y);
    }
    keys.columns = table.numOfColumns();
    keys.rows = table.numOfRows();
    keys.padding = table.padding();
    keys.gridType = table.gridType();
    keys.furtherKeys.insert(SKTTable::ImageArrayKey, pictures);
    keys.furtherKeys.insert(SKTTable::TableBackgroundArrayKey, background);
    keys.furtherKeys.insert(keyOf(A::BorderStyle), QString(kCopyBorderStyle));
    keys.furtherKeys.insert(keyOf(A::SectionNumber), TextForms::formatInt(sectionNumber));
    // A setting that is missing or is not a number is written as 0, since toInt returns 0 for it.
    for (const A setting : kNumberSettings)
        keys.furtherKeys.insert(keyOf(setting), TextForms::formatInt(table.valueForKey(keyOf(setting)).toInt()));
    for (const A setting : kTextSettings)
        if (const QVariant text = table.valueForKey(keyOf(setting)); text.isValid())
            keys.furtherKeys.insert(keyOf(setting), text);

    std::shared_ptr<SKTTable> copy = SKTTable::initWithProperties(TableBuilder::tableProperties(keys));
    // The copy is not on the page at this point, so it is not itself one of the page's sections
    // while they are moved.
    if (gResponsiveLayoutMode && isSection)
        sections.identifyAndPushSectionsDownward(copy->bounds());
    canvas_.document().insertGraphic(copy, 0);
    // Written for every table, so a distance left from an earlier copy is replaced, with 0 where
    // nothing was stacked.
    table.setInterimTranslatedY(translation);
    // The local shared pointer ends here, so the returned address stays valid only as long as the
    // document keeps the table.
    return copy.get();
}
