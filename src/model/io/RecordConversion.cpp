/*
 * Turns the records of a page into the property values its elements are built from, leaving out
 * records that another element contains. A converter first gathers, by number, the cells, pictures
 * and slides of tables, galleries and slideshows; its overloads then complete unset fields in some
 * of the records and copy the fields into a dictionary. Owners receive their members as lists of
 * record pointers, so the members have to be completed before an owner's values are handed on. The
 * list is therefore walked twice: owners and members first, then the whole in input order, passing
 * on one element at a time.
 */
#include "RecordConversion.h"

#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/kinds/TableCellStyle.h"
#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using A = SKTGraphic::Attribute;

// Marks a record that belongs to no table, gallery or slideshow; the same number stands for a
// picture without a row or column and a slide without a number.
constexpr int kNone = SKTGraphic::NoMembership;
// Texts the records and values take, made once: a page's thousands of
// elements share them rather than each converting them anew.
const QString kEmpty = QStringLiteral("");
// A background whose text is literally this counts as no colour, just as an unset or empty one
// does.
const QString kNullText = QStringLiteral("(null)");
const QString kClearColor(SKTGraphic::ClearColorToken);
const QString kBlackHex = QStringLiteral("000000");
const QString kWhiteHex = QStringLiteral("FFFFFF");
const QString kSelfTarget = QStringLiteral("_self");
const QString kTextLinkType = QStringLiteral("text");
const QString kPixelType = QStringLiteral("pixel");
const QString kNoLevel = QStringLiteral("None");
const QString kTotalNumofSlideKey = QStringLiteral("totalNumofSlide");

// Fixed look of a table until it takes its style from its first cell.
const QString kTableFontSize = QStringLiteral("28");
const QString kTableFontFamily = QStringLiteral("Anton");
const QString kTableTextHex = QStringLiteral("4f4c4c");
const QString kDashedBorder = QStringLiteral("dashed");
const QString kFullOpacityText = QStringLiteral("1.0");

// Fixed look of a slideshow's own text and box.
constexpr double kSlideshowFontSize = 25;
const QString kSlideshowFontColor = QStringLiteral("DC143C");
const QString kSlideshowFillText = QStringLiteral("ffffff");
const QString kSlideshowTextString = QStringLiteral("Right click to edit slideshow");

// Unset and set but empty count alike here. Code that tests only whether a text is set, such as
// the link defaults below, keeps an empty text as it is.
bool isEmptyText(const OptionalText &text) { return !text || text->isEmpty(); }

QString intText(int value) { return TextForms::formatInt(value); }
// Callers pass either the flag itself, where a nonzero number gives "1", or the test == 1, where 2
// or -1 gives "0". The two forms differ for such numbers, so they can't be swapped freely.
QString oneOrZero(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A dictionary being filled, as values of its own; texts that are unset are
// left out, so the element's reader takes its own default for them.
class Dictionary {
public:
    // The class name and the template name go in first, so no overload has to put them itself.
    Dictionary(const QString &className, const QString &templateName)
    {
        // Static, so the key text is built once and not again for each element of a page.
        static const QString classNameKey(SKTGraphic::ClassNameKey);
        values_.insert(classNameKey, className);
        values_.insert(int(A::TemplateName), templateName);
    }
    void put(const QString &key, const QVariant &value) { values_.insert(key, value); }
    void put(A attribute, const QVariant &value) { values_.insert(int(attribute), value); }
    void putText(A attribute, const OptionalText &text)
    {
        // A set but empty text is still a value and is stored, so the reader gets the empty text
        // and not its own default.
        if (text)
            values_.insert(int(attribute), *text);
    }
    void putText(const QString &key, const OptionalText &text)
    {
        if (text)
            values_.insert(key, *text);
    }
    // Numbers and bounds are stored in their text forms, as the element's
    // reader is handed them.
    void putInt(A attribute, int value) { values_.insertIntText(int(attribute), value); }
    void putReal(A attribute, double value) { values_.insertRealText(int(attribute), value); }
    void putRect(A attribute, const QRectF &rect) { values_.insertRectText(int(attribute), rect); }
    // The box model fields of records, stored under the element attributes
    // of the same names.
    void putField(A attribute, int value) { putInt(attribute, value); }
    // The getter's type picks the overload, which lets one macro serve a table that lists number
    // and text fields together.
    void putField(A attribute, const OptionalText &text) { putText(attribute, text); }
    // Moves the store out, so this has to be the last use of a dictionary. The overloads return
    // the result by value, which takes the contents before the local dictionary goes away.
    PropertyValues &&values() { return std::move(values_); }

private:
    PropertyValues values_;
};

// Expanded once for each field of a box model table. It counts on locals named dictionary and
// record at the place of use, and on an attribute named like the field's setter; a field without
// such an attribute does not compile.
#define PUT_RECORD_FIELD(type, getter, Setter, initial) dictionary.putField(A::Setter, record.getter());

// Stores the fallback into an empty or unset text field; other fields of
// the same table are left alone.
template <typename Record, typename T>
void fillEmptyText(Record &record, const T &(Record::*get)() const, void (Record::*set)(const T &),
                   const QString &fallback)
{
    // T is deduced from both accessors, so getter and setter have to agree on it. For a number
    // field the body is dropped at compile time.
    if constexpr (std::is_same_v<T, OptionalText>) {
        if (isEmptyText((record.*get)()))
            (record.*set)(fallback);
    }
}
// Relies on the names record and fallback in the function that expands it, and forms the setter's
// name by joining set and the table's Setter column.
#define FILL_EMPTY_TEXT(type, getter, Setter, initial) \
    fillEmptyText(record, &Record::getter, &Record::set##Setter, fallback);

// Only the text overload calls this. Tables and pictures keep unset types, which putField then
// leaves out.
template <typename Record>
void fillBoxModelTypes(Record &record, const QString &fallback)
{
    QUIB_BOX_MODEL_FIELDS(FILL_EMPTY_TEXT)
}
// Texts and tables get these fallbacks; pictures do not, and they put no level fields either.
template <typename Record>
void fillBoxModelLevels(Record &record, const QString &fallback)
{
    QUIB_BOX_MODEL_LEVEL_FIELDS(FILL_EMPTY_TEXT)
}

QByteArray colorArchiveOfHex(const OptionalText &hex)
{
    // An unset text is converted like an empty one, so callers get an archive to store even where
    // the hex text itself is left out.
    return ColorArchive::archive(DataCentre::colorWithHexString(hex.value_or(QString())));
}

// Wraps the record pointers, not copies of the records. A list put into an owner's dictionary
// therefore shows what later conversions fill into its members.
QVariantList variantList(const auto &records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const auto &record : records)
        list.append(QVariant::fromValue(record));
    return list;
}

// The members of every owner, gathered in one pass by number.
struct Members {
    // Texts outside a table are gathered too, under kNone.
    QHash<int, QList<myTextViewPointer>> cellsOfTable;
    // Holds only pictures without a table number, so a picture in a table does not turn up in a
    // gallery as well.
    QHash<int, QList<TransformViewPointer>> imagesOfGallery;
    // Cell pictures and table backgrounds together; the table's conversion tells them apart by row
    // and column.
    QHash<int, QList<TransformViewPointer>> picturesOfTable;
    // with each slide's position in the input
    QHash<int, QList<std::pair<TransformViewPointer, int>>> slidesOfSlideshow;
    // These sets hold the numbers of owners found in the input. A member can name an owner that is
    // not there, and only a look into the sets tells.
    QSet<int> galleries;
    QSet<int> tables;
    QSet<int> slideshows;

    // A picture its gallery takes is no element of its own, whatever its
    // slideshow number says.
    bool isGalleryMember(const TransformView &picture) const
    {
        // A gallery number alone is not enough: a picture with number 4 is no member when the
        // input has no gallery 4. A table number takes precedence over the gallery.
        return picture.tableNumber() == kNone && picture.galleryNumber() != kNone
               && galleries.contains(picture.galleryNumber());
    }

    // Whether the record is an owner or may be a member of one on the page:
    // an owner's conversion completes its members' records and its element
    // reads them, while any other record's conversion and element touch
    // that record alone.
    bool joinsAnOwner(const PageRecord &record) const
    {
        // Relies on gatherMembers having run: a form field has lost its table number by then and
        // is judged like a free text.
        if (const auto *text = std::get_if<myTextViewPointer>(&record))
            return *text && tables.contains((*text)->tableNumber());
        if (const auto *image = std::get_if<TransformViewPointer>(&record)) {
            // One match among the three numbers is enough. A picture that matches and still proves
            // to be an element of its own merely has its values wait for their place.
            return *image
                   && (tables.contains((*image)->tableNumber()) || galleries.contains((*image)->galleryNumber())
                       || slideshows.contains((*image)->slideShowNumber()));
        }
        // Only galleries, tables, slideshows and lines are left by now, so everything but a line
        // counts as an owner. A further kind of record would count as one too unless it is named
        // here.
        return !std::holds_alternative<std::shared_ptr<LineView>>(record);
    }
};

// Goes over the whole list before a conversion starts, because a cell or slide may stand before or
// after its owner. Null pointers are passed over, and each member list keeps the input order.
Members gatherMembers(const QList<PageRecord> &records)
{
    Members members;
    for (int position = 0; position < records.size(); ++position) {
        const PageRecord &record = records.at(position);
        if (const auto *text = std::get_if<myTextViewPointer>(&record); text && *text) {
            // A form field is always an element of its own, never a cell,
            // wherever it stands in the list.
            if (!isEmptyText((*text)->formType()))
                (*text)->setTableNumber(kNone);
            // The number is read after the reset above; with the two swapped, a form field would
            // be filed as a cell of its former table.
            members.cellsOfTable[(*text)->tableNumber()].append(*text);
        } else if (const auto *image = std::get_if<TransformViewPointer>(&record); image && *image) {
            const TransformView &picture = **image;
            if (picture.tableNumber() == kNone)
                members.imagesOfGallery[picture.galleryNumber()].append(*image);
            members.picturesOfTable[picture.tableNumber()].append(*image);
            // The position is the index in the whole input, not within the slideshow. It becomes
            // the slide number of a slide that has none.
            members.slidesOfSlideshow[picture.slideShowNumber()].append({*image, position});
        } else if (const auto *gallery = std::get_if<std::shared_ptr<GalleryGridView>>(&record); gallery && *gallery) {
            members.galleries.insert((*gallery)->galleryNumber());
        } else if (const auto *table = std::get_if<TableGridViewPointer>(&record); table && *table) {
            members.tables.insert((*table)->tableNumber());
        } else if (const auto *slideshow = std::get_if<OuterSlideShowPointer>(&record); slideshow && *slideshow) {
            members.slideshows.insert((*slideshow)->slideShowNumber());
        }
    }
    return members;
}

// Holds the gathered members for one list of records and one template name, with an overload for
// each kind of record. The overloads for texts and pictures return an optional because such a
// record may be a member; owners and lines give values every time.
class Converter {
public:
    // The template name is kept by reference, so the caller's string has to outlive the converter.
    // Gathering happens here, which means that form fields lose their table number as soon as a
    // converter is made.
    Converter(const QList<PageRecord> &records, const QString &templateName)
        : templateName_(templateName), members_(gatherMembers(records))
    {
    }

    std::optional<PropertyValues> convert(myTextView &record) const;
    PropertyValues convert(const GalleryGridView &record) const;
    PropertyValues convert(TableGridView &record) const;
    PropertyValues convert(const LineView &record) const;
    PropertyValues convert(const OuterSlideShow &record) const;
    std::optional<PropertyValues> convert(TransformView &record) const;
    // The values of the record's element; none when it is no element.
    std::optional<PropertyValues> convert(const PageRecord &record) const
    {
        // A null pointer gives no values, whatever its kind. Otherwise the pointer's type picks
        // the overload, and plain values from owners and lines become a filled optional.
        return std::visit(
            [this](const auto &pointer) -> std::optional<PropertyValues> {
                if (!pointer)
                    return std::nullopt;
                return convert(*pointer);
            },
            record);
    }
    const Members &members() const { return members_; }

private:
    const QString &templateName_;
    Members members_;
};

// Fills unset texts of the record first, then stops if the text is a cell, and otherwise copies
// the fields. Cells give no element of their own, but the table's element reads their records and
// finds the defaults there.
std::optional<PropertyValues> Converter::convert(myTextView &record) const
{
    // The link, its option and its type are tested for unset only: a link option set to an empty
    // text stays empty and does not become "_self".
    if (!record.link())
        record.setLink(QString(kEmpty));
    if (!record.linkOption())
        record.setLinkOption(QString(kSelfTarget));
    if (!record.linkType())
        record.setLinkType(QString(kTextLinkType));
    for (auto [get, set] : {std::pair{&myTextView::hoverColorString, &myTextView::setHoverColorString},
                            std::pair{&myTextView::hoverTextColorString, &myTextView::setHoverTextColorString},
                            std::pair{&myTextView::formType, &myTextView::setFormType}}) {
        if (!(record.*get)())
            (record.*set)(QString(kEmpty));
    }
    for (auto [get, set] : {std::pair{&myTextView::bubbleShape, &myTextView::setBubbleShape},
                            std::pair{&myTextView::onClickShowString, &myTextView::setOnClickShowString},
                            std::pair{&myTextView::onClickHideString, &myTextView::setOnClickHideString},
                            std::pair{&myTextView::textLineBreakType, &myTextView::setTextLineBreakType}}) {
        if (isEmptyText((record.*get)()))
            (record.*set)(QString(kEmpty));
    }
    // An empty or unset type becomes "pixel" and such a level "None"; number fields in the same
    // tables pass through unchanged.
    fillBoxModelTypes(record, kPixelType);
    fillBoxModelLevels(record, kNoLevel);
    // A cell ends here, so the background and border defaults below reach free texts only. Moving
    // this test up would leave cells without the link and box model defaults.
    if (record.tableNumber() != kNone)
        return std::nullopt;

    const OptionalText &background = record.backgroundHexColorString();
    // Unset, empty, the clear token and "(null)" all end as the clear token in the record. The
    // dereference below thus has a value in each case, and the fill has a single form of no colour
    // to test for.
    if (isEmptyText(background) || *background == SKTGraphic::ClearColorToken || *background == kNullText)
        record.setBackgroundHexColorString(kClearColor);
    const QString backgroundHex = *record.backgroundHexColorString();
    const QColor fill = backgroundHex == SKTGraphic::ClearColorToken ? QColor(Qt::transparent)
                                                                       : DataCentre::colorWithHexString(backgroundHex);
    // Archived before the unset hex text becomes 000000, so the archive follows the text the
    // record came with. With the steps swapped, an unset border would be archived from 000000
    // instead.
    const QByteArray borderColor = colorArchiveOfHex(record.borderHexColorString());
    if (!record.borderHexColorString())
        record.setBorderHexColorString(QString(kBlackHex));

    // Matched exactly: "center" gives 1, while an unset text or an unlisted one such as "Center"
    // falls back to 0, the number of left.
    static const QHash<QString, int> alignments{
        {QStringLiteral("left"), 0}, {QStringLiteral("center"), 1}, {QStringLiteral("right"), 2},
        {QStringLiteral("justify"), 3}};
    // The string, the font size, the fallback font name and the border style come from this inner
    // view; the other values come from the record itself.
    const MTextView &inner = record.textView();

    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTText>(), templateName_);
    dictionary.putRect(A::Bounds, record.frame());
    dictionary.putInt(A::VerticalAlignment, record.verticalAlignment());
    dictionary.putInt(A::FontAlignment, alignments.value(record.textAlignment().value_or(QString()), 0));
    dictionary.putReal(A::FontSize, inner.fontSize());
    // The inner font name steps in only for an unset family name; an empty family name is set and
    // is kept.
    dictionary.putText(A::FontFamily, record.familyName() ? record.familyName() : inner.fontName());
    dictionary.putText(A::FontColor, record.textColorString());
    dictionary.putText(A::TextHexColorString, record.textColorString());
    dictionary.put(A::BackgroundHexColorString, backgroundHex);
    // The background is stored twice, as hex text and as this archive. Both come from the same
    // normalised text, so they have to be changed together.
    dictionary.put(A::FillColor, ColorArchive::archive(fill));
    dictionary.put(A::BorderColor, borderColor);
    dictionary.putText(A::BorderHexColorString, record.borderHexColorString());
    dictionary.putText(A::BorderStyle, inner.borderLine());
    dictionary.putInt(A::BorderWidth, record.borderWidth());
    dictionary.putReal(A::CornerRadius, record.cornerRadius());
    dictionary.putReal(A::Opacity, record.alphaValue());
    dictionary.put(A::ShadowFlag, oneOrZero(record.shadowFlag()));
    dictionary.put(A::MatchScreenFlag, oneOrZero(record.matchScreenFlag()));
    // The shadow and match-screen flags above go by nonzero, this one by being exactly 1: a scroll
    // flag of 2 is stored as "0".
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    dictionary.putInt(A::MoveLock, record.moveLock());
    dictionary.putInt(A::ShapeFlag, record.shapeFlag());
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.putText(A::Link, record.link());
    dictionary.putText(A::LinkOption, record.linkOption());
    dictionary.putText(A::LinkType, record.linkType());
    dictionary.putText(A::TextType, record.textType());
    dictionary.putText(A::HoverColorString, record.hoverColorString());
    dictionary.putText(A::HoverTextColorString, record.hoverTextColorString());
    dictionary.putText(A::FormType, record.formType());
    dictionary.putText(A::BubbleShape, record.bubbleShape());
    dictionary.put(SKTText::TextStringKey, inner.string());
    dictionary.put(A::ImageLastModDate, QString(kEmpty));
    dictionary.putInt(A::SlideShowNumber, kNone);
    dictionary.put(A::AltText, QString(kEmpty));
    dictionary.putInt(A::FormTag, record.formTag());
    dictionary.putInt(A::FormRequiredFlag, record.formRequiredFlag());
    dictionary.putInt(A::FormOptionTag, record.formOptionTag());
    dictionary.putInt(A::SnippetFormatFlag, record.snippetFormatFlag());
    // This key belongs to the kind and is no attribute, so the number is turned into text here;
    // putInt takes attributes only.
    dictionary.put(SKTText::ZoomBubbleFlagKey, intText(record.zoomBubbleFlag()));
    dictionary.putReal(A::LineSpacing, record.lineSpacing());
    dictionary.putReal(A::ShadowRadius, record.shadowRadius());
    dictionary.putReal(A::ShadowHorizontalOffset, record.shadowHorizontalOffset());
    dictionary.putReal(A::ShadowVerticalOffset, record.shadowVerticalOffset());
    dictionary.putReal(A::RotationAngle, record.rotationAngle());
    dictionary.putReal(A::BackgroundOpacity, record.backgroundOpacity());
    dictionary.putInt(A::ResponsiveResizeFlag, record.responsiveResizeFlag());
    dictionary.putInt(A::ResponsiveAlignment, record.responsiveAlignment());
    dictionary.putInt(A::SectionNumber, record.sectionNumber());
    dictionary.putInt(A::SectionRowSpot, record.sectionRowSpot());
    dictionary.putInt(A::SectionColumnSpot, record.sectionColumnSpot());
    dictionary.putInt(A::MarkAsReplyToEmailFlag, record.markAsReplyToEmailFlag());
    dictionary.putInt(A::TextHeight, record.textHeight());
    dictionary.putInt(A::MaxWidth, record.maxWidth());
    // Each table expands to one putField per field. Their texts were filled above, so none of them
    // is left out for a free text.
    QUIB_BOX_MODEL_FIELDS(PUT_RECORD_FIELD)
    QUIB_BOX_MODEL_LEVEL_FIELDS(PUT_RECORD_FIELD)
    dictionary.putText(A::OnClickShowString, record.onClickShowString());
    dictionary.putText(A::OnClickHideString, record.onClickHideString());
    dictionary.putText(A::TextLineBreakType, record.textLineBreakType());
    return dictionary.values();
}

// Fills no defaults into the record, so an unset border style or border colour text stays out of
// the values.
PropertyValues Converter::convert(const GalleryGridView &record) const
{
    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTGalleryGrid>(), templateName_);
    // A gallery whose number no picture names gets an empty list, not a missing key.
    dictionary.put(SKTGalleryGrid::ImageArrayKey, variantList(members_.imagesOfGallery.value(record.galleryNumber())));
    dictionary.putRect(A::Bounds, record.frame());
    dictionary.putInt(A::ShadowFlag, record.shadowFlag());
    dictionary.putInt(A::MoveLock, record.moveLock());
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.putInt(A::BackdropLightingFlag, record.backdropLightingFlag());
    dictionary.put(SKTGalleryGrid::NumOfGalleryRowsKey, intText(record.numOfGalleryRows()));
    dictionary.put(SKTGalleryGrid::NumOfGalleryColumnsKey, intText(record.numOfGalleryColumns()));
    dictionary.put(SKTGalleryGrid::PaddingKey, intText(record.padding()));
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    dictionary.putReal(A::Opacity, record.opacity());
    // Stored as a number, unlike the border widths of texts and pictures, which go in as text.
    dictionary.put(A::BorderWidth, double(record.borderWidth()));
    dictionary.putText(A::BorderStyle, record.borderStyle());
    dictionary.put(A::BorderColor, colorArchiveOfHex(record.borderHexColorString()));
    dictionary.putText(A::BorderHexColorString, record.borderHexColorString());
    dictionary.put(A::LinkType, QString(kTextLinkType));
    return dictionary.values();
}

// Changes more than the table's own record: it restyles the cells and marks the background
// pictures. Both are then passed on as pointers, which is how cells without an element of their
// own reach the page.
PropertyValues Converter::convert(TableGridView &record) const
{
    const QList<myTextViewPointer> cells = members_.cellsOfTable.value(record.tableNumber());
    // The cells' texts take the style drawing gives them, so that the page
    // writes the same whether or not the canvas has drawn the table since.
    for (const myTextViewPointer &cell : cells) {
        // The new storage starts from the bare string, with nothing else carried over from the
        // cell's former text.
        auto text = std::make_shared<TextStorage>(AttributedText{cell->textView().string(), {}});
        cell->setTextStorage(text);
        // The style is asked for once the cell has its new storage, and is set through the pointer
        // held here.
        text->setStyle(TableCellStyle::drawnTextStyle(*cell));
    }
    QList<TransformViewPointer> pictures;
    QList<TransformViewPointer> backgrounds;
    // With this setting off both lists stay empty: the image array is put empty and the background
    // key is missing.
    if (gTableCellImages) {
        for (const TransformViewPointer &picture : members_.picturesOfTable.value(record.tableNumber())) {
            // Both numbers have to be missing for a background. A picture with row 0 and no column
            // still counts as a cell picture.
            if (picture->rowSpot() == kNone && picture->columnSpot() == kNone) {
                // Written into the picture's record itself, so the mark outlasts this conversion.
                picture->setForceNonRetinaFlag(true);
                backgrounds.append(picture);
            } else {
                pictures.append(picture);
            }
        }
    }
    // Only the levels get a fallback here, not the types as for texts; box model types that are
    // unset stay out of the values.
    fillBoxModelLevels(record, kNoLevel);
    if (isEmptyText(record.parallaxScrollEffect()))
        record.setParallaxScrollEffect(QString(kNoLevel));
    if (isEmptyText(record.videoBackground()))
        record.setVideoBackground(QString(kEmpty));

    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTTable>(), templateName_);
    dictionary.putText(SKTTable::GridTypeKey, record.gridType());
    dictionary.put(SKTTable::CellArrayKey, variantList(cells));
    dictionary.put(SKTTable::ImageArrayKey, variantList(pictures));
    // The cell and image arrays are put even when empty, but this key only when there is a
    // background, so a reader has to allow for its absence.
    if (!backgrounds.isEmpty())
        dictionary.put(SKTTable::TableBackgroundArrayKey, variantList(backgrounds));
    dictionary.putRect(A::Bounds, record.frame());
    dictionary.putInt(A::NumOfRows, record.numOfRows());
    dictionary.putInt(A::NumOfColumns, record.numOfColumns());
    dictionary.put(SKTTable::PaddingKey, intText(record.padding()));
    dictionary.putInt(A::MoveLock, record.moveLock());
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.putInt(A::InitialLaunchStateFlag, record.initialLaunchStateFlag());
    dictionary.putInt(A::SameWidthForAllColumnsFlag, record.sameWidthForAllColumnsFlag());
    dictionary.putInt(A::SameHeightForAllRowsFlag, record.sameHeightForAllRowsFlag());
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    QUIB_BOX_MODEL_FIELDS(PUT_RECORD_FIELD)
    QUIB_BOX_MODEL_LEVEL_FIELDS(PUT_RECORD_FIELD)
    dictionary.putText(A::HoverPhotoCaptionStyle, record.hoverPhotoCaptionStyle());
    dictionary.putText(A::NavbarFixedToTopFlag, record.navbarFixedToTopFlag());
    dictionary.putText(A::NavbarCenteredFlag, record.navbarCenteredFlag());
    dictionary.putText(A::SectionIDString, record.sectionIDString());
    dictionary.putText(A::ParallaxScrollEffect, record.parallaxScrollEffect());
    dictionary.putText(A::VideoBackground, record.videoBackground());
    dictionary.putText(A::CarouselArrowColor, record.carouselArrowColor());
    dictionary.putText(A::CarouselIndicatorColor, record.carouselIndicatorColor());
    dictionary.putText(A::CarouselStyle, record.carouselStyle());
    dictionary.putInt(A::DropdownMenuShowBrandFlag, record.dropdownMenuShowBrandFlag());
    dictionary.putInt(A::NavbarShadowFlag, record.navbarShadowFlag());
    dictionary.putInt(A::TableStyleFlag, record.tableStyleFlag());
    dictionary.putInt(A::CarouselArrowFlag, record.carouselArrowFlag());
    dictionary.putInt(A::CarouselIndicatorFlag, record.carouselIndicatorFlag());
    dictionary.putInt(A::CarouselAutoPlayFlag, record.carouselAutoPlayFlag());
    dictionary.putInt(A::CarouselSpeed, record.carouselSpeed());
    dictionary.putInt(A::MaxWidth, record.maxWidth());
    dictionary.put(A::FontSize, QString(kTableFontSize));
    dictionary.put(A::FontFamily, QString(kTableFontFamily));
    dictionary.put(A::TextHexColorString, QString(kTableTextHex));
    dictionary.put(A::BorderStyle, QString(kDashedBorder));
    dictionary.put(A::Opacity, QString(kFullOpacityText));
    // The shadow and the section place are the table's own rule's: a table
    // with cells takes them from its first cell as it is built, and one
    // without (a sitemap of no pages) has nothing else that keeps them.
    dictionary.putInt(A::ShadowFlag, record.shadowFlag());
    dictionary.putInt(A::SectionNumber, record.sectionNumber());
    dictionary.putInt(A::SectionRowSpot, record.sectionRowSpot());
    dictionary.putInt(A::SectionColumnSpot, record.sectionColumnSpot());
    dictionary.put(A::Reflection, oneOrZero(false));
    dictionary.put(A::LinkType, QString(kTextLinkType));
    return dictionary.values();
}

// A line belongs to no owner and its record is not changed, so its conversion can wait for its
// turn in the second pass.
PropertyValues Converter::convert(const LineView &record) const
{
    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTLine>(), templateName_);
    // The two end points take the place of a frame: no bounds are put for a line.
    dictionary.put(SKTLine::BeginPointKey, TextForms::stringFromPoint(record.beginPoint()));
    dictionary.put(SKTLine::EndPointKey, TextForms::stringFromPoint(record.endPoint()));
    dictionary.putReal(A::Opacity, record.alphaValue());
    dictionary.put(A::BorderWidth, double(record.borderWidth()));
    dictionary.putInt(A::SlideShowNumber, kNone);
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    // The line rule writes its lock, its layer index, whether it scrolls
    // with the page and the shadow flag the Format list gives every element
    // chosen: a line read back keeps them.
    dictionary.putInt(A::MoveLock, record.moveLock());
    dictionary.putInt(A::ShadowFlag, record.shadowFlag());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    dictionary.put(SKTLine::DrawBeginArrowKey, intText(record.drawBeginArrow()));
    dictionary.put(SKTLine::DrawEndArrowKey, intText(record.drawEndArrow()));
    dictionary.put(A::BorderColor, colorArchiveOfHex(record.borderHexColorString()));
    dictionary.putText(A::BorderHexColorString, record.borderHexColorString());
    dictionary.putText(A::BorderStyle, record.borderStyle());
    return dictionary.values();
}

// Collects the slides of the show, numbers those without a number, sorts them and puts them as one
// list. The show's record is const, but the slides are changed through their pointers.
PropertyValues Converter::convert(const OuterSlideShow &record) const
{
    QList<TransformViewPointer> slides;
    for (const auto &[slide, position] : members_.slidesOfSlideshow.value(record.slideShowNumber())) {
        // Take slides at input positions 4, 6 and 9, where only the middle one has a number, 5.
        // The others get 4 and 9, and the order becomes 4, 5, 9.
        if (slide->slideNumber() == kNone)
            slide->setSlideNumber(position);
        slides.append(slide);
    }
    // Stable, so equal numbers keep their input order: an unnumbered slide at position 3 stays
    // ahead of a later one that already carries 3.
    std::stable_sort(slides.begin(), slides.end(),
                     [](const auto &a, const auto &b) { return a->slideNumber() < b->slideNumber(); });

    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTSlideshow>(), templateName_);
    dictionary.put(SKTSlideshow::ImageArrayKey, variantList(slides));
    // Three slides give "3", and a show that no picture names gives "0".
    dictionary.put(kTotalNumofSlideKey, intText(int(slides.size())));
    dictionary.putRect(A::Bounds, record.frame());
    // A nonzero lock becomes "1" here, while galleries and tables store the number as it is.
    dictionary.put(A::MoveLock, oneOrZero(record.moveLock()));
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.putInt(A::SlideShowAutomaticFlag, record.slideShowAutomaticFlag());
    dictionary.putInt(A::SectionNumber, record.sectionNumber());
    dictionary.putInt(A::SectionRowSpot, record.sectionRowSpot());
    dictionary.putInt(A::SectionColumnSpot, record.sectionColumnSpot());
    dictionary.putInt(A::CarouselArrowFlag, record.carouselArrowFlag());
    dictionary.putInt(A::CarouselIndicatorFlag, record.carouselIndicatorFlag());
    dictionary.putInt(A::CarouselAutoPlayFlag, record.carouselAutoPlayFlag());
    dictionary.putInt(A::CarouselSpeed, record.carouselSpeed());
    dictionary.putText(A::CarouselArrowColor, record.carouselArrowColor());
    dictionary.putText(A::CarouselIndicatorColor, record.carouselIndicatorColor());
    dictionary.putText(A::CarouselStyle, record.carouselStyle());
    // 1 is the number the text conversion gives to "center".
    dictionary.putInt(A::FontAlignment, 1);
    dictionary.putReal(A::CornerRadius, 0);
    dictionary.putReal(A::FontSize, kSlideshowFontSize);
    dictionary.putReal(A::Opacity, record.opacity());
    dictionary.put(A::ShadowFlag, oneOrZero(record.shadowFlag() == 1));
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    dictionary.put(A::BorderWidth, double(record.borderWidth()));
    dictionary.put(A::FontColor, QString(kSlideshowFontColor));
    // Plain hex text, whereas a text element's fill is a colour archive, so code that reads this
    // attribute meets both forms.
    dictionary.put(A::FillColor, QString(kSlideshowFillText));
    dictionary.put(A::FontFamily, QString(SKTText::DefaultFontFamily));
    // Dashed replaces an unset style only; an empty style is kept.
    dictionary.put(A::BorderStyle, record.borderStyle().value_or(QString(kDashedBorder)));
    dictionary.put(A::BorderColor, colorArchiveOfHex(record.borderHexColorString()));
    dictionary.putText(A::BorderHexColorString, record.borderHexColorString());
    dictionary.put(SKTText::TextStringKey, QString(kSlideshowTextString));
    for (A empty : {A::Link, A::TextType, A::ImageLastModDate, A::AltText})
        dictionary.put(empty, QString(kEmpty));
    // The show's own number is not passed on. Its slides are tied to it through the image array
    // already.
    dictionary.putInt(A::SlideShowNumber, kNone);
    dictionary.put(A::TextHexColorString, QString(kBlackHex));
    dictionary.put(A::BackgroundHexColorString, QString(kWhiteHex));
    dictionary.put(A::LinkOption, QString(kSelfTarget));
    dictionary.put(A::LinkType, QString(kTextLinkType));
    return dictionary.values();
}

// Completes the record first, so that slides, table pictures and gallery pictures get the defaults
// too, and then gives values only for a picture that stands on its own.
std::optional<PropertyValues> Converter::convert(TransformView &record) const
{
    if (!record.altText())
        record.setAltText(QString(kEmpty));
    if (!record.link())
        record.setLink(QString(kEmpty));
    if (!record.linkOption())
        record.setLinkOption(QString(kSelfTarget));
    // The archive is made before the unset hex text becomes black, as for texts. Here members get
    // the black text as well, because the membership test comes after it.
    const QByteArray borderColor = colorArchiveOfHex(record.borderHexColorString());
    if (!record.borderHexColorString())
        record.setBorderHexColorString(QString(kBlackHex));
    // A slideshow or table number rules the picture out even when that owner is not in the input;
    // only the gallery number is checked against the galleries found.
    if (record.slideShowNumber() != kNone || record.tableNumber() != kNone || members_.isGalleryMember(record))
        return std::nullopt;

    // A reflected picture read from a page takes back the height the page
    // wrote, which reading keeps as its own: its part times 1 + the
    // fraction, the part truncated, would come back a point shorter for a
    // height between those steps (a resize's), or a hair under in single
    // precision, at every reading.
    const QRectF frame = record.frame();
    // A frame 100 high with a reflection of 0.5 gives 150, but a kept original height of 151 is
    // used as it is. An original height below 1 counts as none kept, and without a reflection the
    // factor is 1, so the height stays 100.
    const double reflected = record.reflection() > 0 && record.originalHeight() >= 1
                                 ? double(record.originalHeight())
                                 : frame.height() * (1 + double(record.reflection()));
    // Only the height grows by the reflection; the corner and the width stay those of the frame.
    const QRectF bounds(frame.x(), frame.y(), frame.width(), reflected);
    Dictionary dictionary(GraphicKindRegistry::classNameOf<SKTImage>(), templateName_);
    dictionary.putRect(A::Bounds, bounds);
    dictionary.putReal(A::Reflection, record.reflection());
    dictionary.putReal(A::Opacity, record.alpha());
    dictionary.put(A::ShadowFlag, oneOrZero(record.shadowFlag()));
    dictionary.put(A::MoveLock, oneOrZero(record.moveLock()));
    dictionary.put(A::ScrollFlag, oneOrZero(record.scrollFlag() == 1));
    dictionary.put(A::RetinaFlag, oneOrZero(record.retinaFlag()));
    dictionary.putInt(A::GroupNumber, record.groupNumber());
    dictionary.putInt(A::BackdropLightingFlag, record.backdropLightingFlag());
    dictionary.putInt(A::ImageEnlargeFlag, record.imageEnlargeFlag());
    dictionary.putInt(A::ManualLayerIndex, record.manualLayerIndex());
    dictionary.putInt(A::BorderWidth, record.borderWidth());
    // This is kNone whenever the line is reached, since slides have returned above.
    dictionary.putInt(A::SlideShowNumber, record.slideShowNumber());
    dictionary.put(SKTImage::BubbleFlagKey, intText(record.bubbleFlag()));
    dictionary.putText(A::AltText, record.altText());
    dictionary.putText(A::Link, record.link());
    dictionary.putText(A::LinkOption, record.linkOption());
    dictionary.putText(A::ImageName, record.imageName());
    dictionary.putText(A::ImageType, record.imageType());
    dictionary.putText(A::BorderHexColorString, record.borderHexColorString());
    dictionary.putText(A::BorderStyle, record.borderStyle());
    dictionary.putText(A::BubbleShape, record.bubbleShape());
    dictionary.put(A::BorderColor, borderColor);
    // Holds the date itself when it is valid and an empty text otherwise, so a reader has to check
    // which of the two it got.
    dictionary.put(A::ImageLastModDate, record.imageLastModDate().isValid() ? QVariant(record.imageLastModDate())
                                                                            : QVariant(QString(kEmpty)));
    // Kept at the size its frame shows it at, as a placed picture is.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Counted in device pixels: a frame of 200 by 100 at a ratio of 2 gives 400 by 200, rounded to
    // whole pixels. It uses the frame and not the bounds, so the reflected part does not enlarge
    // the kept picture.
    const QSize shown = (record.frame().size() * ratio).toSize();
    dictionary.put(SKTImage::ContentsKey,
                   QVariant::fromValue(StoredPicture::kept(record.image(), record.originalBytes(), shown)));
    dictionary.put(SKTImage::MaskImageKey, record.maskImage());
    dictionary.put(A::TextHexColorString, QString(kBlackHex));
    dictionary.put(A::BackgroundHexColorString, QString(kWhiteHex));
    dictionary.put(A::LinkType, QString(kTextLinkType));
    dictionary.putReal(A::ShadowRadius, record.shadowRadius());
    dictionary.putReal(A::ShadowHorizontalOffset, record.shadowHorizontalOffset());
    dictionary.putReal(A::ShadowVerticalOffset, record.shadowVerticalOffset());
    dictionary.putReal(A::RotationAngle, record.rotationAngle());
    dictionary.putInt(A::ResponsiveResizeFlag, record.responsiveResizeFlag());
    dictionary.putInt(A::ResponsiveAlignment, record.responsiveAlignment());
    dictionary.putInt(A::SectionNumber, record.sectionNumber());
    dictionary.putInt(A::SectionRowSpot, record.sectionRowSpot());
    dictionary.putInt(A::SectionColumnSpot, record.sectionColumnSpot());
    // The level fields are not put for a picture. Nothing has filled the texts of this table, so
    // unset ones are left out.
    QUIB_BOX_MODEL_FIELDS(PUT_RECORD_FIELD)
    return dictionary.values();
}

} // namespace

// Converts each record once and calls take in input order. The first call comes after the owners
// and members are converted: for a table at 0 with cells at 1 and 2, the cells' defaults are in
// place before take gets the table.
void RecordConversion::convertEach(const QList<PageRecord> &records, const QString &templateName,
                                   const std::function<void(PropertyValues &&)> &take)
{
    const Converter converter(records, templateName);
    // Owners and their members first, in order; their values wait for their
    // places. A page of thousands holds few of them.
    std::vector<std::pair<qsizetype, std::optional<PropertyValues>>> early;
    // A member that is no element is stored as an empty optional, so that the second pass finds
    // its entry and does not convert it again.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (converter.members().joinsAnOwner(records.at(i)))
            early.emplace_back(i, converter.convert(records.at(i)));
    }
    // The stored indices ascend, so one iterator walking along with i finds each entry. With
    // entries for 2 and 5 it waits at 2 until i is 2, and then at 5.
    auto next = early.begin();
    for (qsizetype i = 0; i < records.size(); ++i) {
        std::optional<PropertyValues> values;
        if (next != early.end() && next->first == i)
            values = std::move((next++)->second);
        else
            values = converter.convert(records.at(i));
        // Members and null records end here without a call, so the caller can't take the count of
        // its calls for a position in the input.
        if (values)
            take(std::move(*values));
    }
}

// Holds the maps of the whole page at once, whereas convertEach lets the caller use up each
// element's values before the next are passed on.
QVariantList RecordConversion::convertArrayToProperties(const QList<PageRecord> &records, const QString &templateName)
{
    QVariantList dictionaries;
    convertEach(records, templateName,
                [&dictionaries](PropertyValues &&values) { dictionaries.append(values.toMap()); });
    return dictionaries;
}
