/*
 * Writes the pictures of a run into the run's parts: design rules, double-resolution rules and
 * body markup, and in the responsive layout also blocks for the published page. One pass lists the
 * media and the number in each name; after sorting, each picture is handled in full before the
 * next. The same templated code serves elements and records, with overloads or a compile-time test
 * where they differ. Values settled in a picture are stored back before the templates read them,
 * so the order of steps in writePicture matters. Enlarging pictures take their markup from
 * ImageViewCode.
 */
#include "ImageCode.h"

#include "ImageTemplates.h"
#include "ImageViewCode.h"
#include "PictureFacts.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "document/PageImageSource.h"
#include "document/PageImagePool.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <type_traits>
#include <utility>

namespace T = ImageTemplates;

namespace {

const QString selfTarget = QStringLiteral("_self");
constexpr int noMembership = SKTGraphic::NoMembership;
// These fixed amounts go out when the shadow flag is 1; the picture's own shadow blur and
// distances are written beside them as separate declarations.
constexpr int shadowOffset = 2;
constexpr double shadowBlur = 3.0;

// A picture of the run with the number of its name, the order the stage
// walks in.
struct ImageCounterHelp {
    // The entry holds a pointer, so copying and sorting these records leaves the run's list as it
    // is, while what writePicture stores reaches the picture itself.
    ImageEntry sktImage;
    qint64 imageNameIndex = 0;
};

// Where a picture stands among the parts of a gallery or table; -99 each
// for a picture element.
struct GridPlace {
    int rowSpot = noMembership;
    int columnSpot = noMembership;
    int galleryNumber = noMembership;
    int tableNumber = noMembership;
};

// Overloads let writePicture ask for a place without knowing the picture's type; an element
// answers with the defaults, which the later tests read as standing in no table.
GridPlace gridPlaceOf(const SKTImage &) { return {}; }

GridPlace gridPlaceOf(const TransformView &record)
{
    return {record.rowSpot(), record.columnSpot(), record.galleryNumber(), record.tableNumber()};
}

class ImageStage {
public:
    explicit ImageStage(PageGenerationRun &run) : run_(run) {}

    void write()
    {
        QList<ImageCounterHelp> order;
        order.reserve(run_.imageViewArray.size());
        run_.mediaInUse.reserve(run_.imageViewArray.size());
        for (const ImageEntry &entry : std::as_const(run_.imageViewArray))
            order << ImageCounterHelp{entry, std::visit([this](auto *picture) {
                                              run_.mediaInUse << PageImage::of(*picture);
                                              return PageImagePool::imageNumber(picture->imageName());
                                          }, entry)};
        // Stable, so that pictures with the same number keep the order they have in the run.
        std::stable_sort(order.begin(), order.end(), [](const ImageCounterHelp &a, const ImageCounterHelp &b) {
            return a.imageNameIndex < b.imageNameIndex;
        });
        for (const ImageCounterHelp &item : std::as_const(order))
            std::visit([this, &item](auto *picture) { writePicture(*picture, item.sktImage); }, item.sktImage);
    }

private:
    // An element gets its layer from the run's stacking, a record uses its tag.
    template <typename Picture>
    int zIndexOf(const Picture &picture) const
    {
        if constexpr (std::is_same_v<Picture, SKTImage>)
            return run_.stacking.zIndex(picture);
        else
            return picture.tag();
    }

    // Only queues sources in the run's lists; one picture can enter both. The mask test stands
    // apart from the first, so an unchanged picture still queues its mask.
    template <typename Picture>
    void storeFiles(const Picture &picture)
    {
        const SavingState &saving = run_.document.savingState();
        if (picture.selectable() && run_.imagesChanged && !saving.loopThroughFlag)
            run_.picturesToWrite << PageImageSource(picture);
        if (!picture.maskImage().isNull())
            run_.masksToWrite << PageImageSource(picture);
    }

    template <typename Picture>
    void writePicture(Picture &picture, const ImageEntry &entry)
    {
        const bool slide = picture.slideShowNumber() != noMembership;
        const QRectF bounds = PictureFacts::bounds(picture);
        const int border = picture.borderWidth();
        int x = TextForms::truncateToInt(bounds.x());
        int y = TextForms::truncateToInt(bounds.y());
        int width = 0;
        int height = 0;
        // A picture without width has no proportion to keep. The proportion
        // is that of the whole sizes the page writes, which reading gives
        // back (the height as the original height): a picture resized to
        // a height between points writes the height it writes read back.
        const int wholeWidth = TextForms::truncateToInt(bounds.width());
        // With a border the width stays whole while the height is rebuilt: the inner width sets
        // the inner height in proportion, and both borders are added again. A picture of 200 by
        // 100 with border 10 gives (200 - 20) * 100 / 200 = 90, so it is written as 200 by 110.
        // The test for zero keeps the division valid.
        if (border >= 1 && wholeWidth != 0) {
            width = wholeWidth;
            const double shownHeight =
                (wholeWidth - 2.0 * border) * TextForms::truncateToInt(bounds.height()) / wholeWidth;
            height = TextForms::truncateToInt(shownHeight) + 2 * border;
        } else {
            width = TextForms::truncateToInt(bounds.width() - 2.0 * border);
            height = TextForms::truncateToInt(bounds.height() - 2.0 * border);
        }
        // A slide takes position and size from its frame, replacing all four values computed
        // above.
        if (slide) {
            const QRectF frame = PictureFacts::frame(picture);
            x = TextForms::truncateToInt(frame.x());
            y = TextForms::truncateToInt(frame.y());
            width = TextForms::truncateToInt(frame.width());
            height = TextForms::truncateToInt(frame.height());
        }
        const QString &position = PositionWord::of(picture.scrollFlag());
        const bool shadow = picture.shadowFlag() == 1;
        const int offset = shadow ? shadowOffset : 0;
        const double blur = shadow ? shadowBlur : 0.0;
        // A slide counts as fully opaque whatever its own opacity. That sends it to opaqueRule
        // below, the one of the two rule templates that ends with the slide number.
        const float alpha = slide ? 1.0f : PictureFacts::opacity(picture);
        const float percent = alpha * 100.0f;
        const float reflection = PictureFacts::reflection(picture);

        if (!picture.altText())
            picture.setAltText(QString());
        const std::optional<QString> link = GenerationQueries::verifyLink(picture.link());

        storeFiles(picture);

        const OptionalText templateName = picture.templateName();
        QString normalised = templateName ? TemplateName::deletingPathExtension(*templateName) : QString();
        // Just two names survive: the base template's, or else the page's own, which also covers
        // an unset template name, turned into an empty string above.
        if (normalised != PageFileNames::baseTemplatePage)
            normalised = run_.document.location().pageName;
        if (templateName != normalised)
            picture.setTemplateName(normalised);
        // Decides the folder in the picture's address: the run's page for a selectable picture,
        // the settled template name for another.
        const QString &folder = picture.selectable() ? run_.pageName : normalised;

        // Must come before BoxModelCode::of below, which reads the units this step settles.
        BoxModelCode::clearUnsetTypes(picture);
        const GridPlace place = gridPlaceOf(picture);
        const int zIndex = zIndexOf(picture);
        // Read values hold plain names; any other is written escaped.
        const OptionalText name = HtmlEscape::escapeCssIdentifier(picture.imageName());
        const OptionalText type = HtmlEscape::escapeCssIdentifier(picture.imageType());
        const OptionalText borderStyle = picture.borderStyle();
        const BoxModelCode box = BoxModelCode::of(picture);
        const auto &a = box.amounts;
        const auto &u = box.types;
        const int reflected = reflection > 0 ? 1 : 0;
        const int retina = picture.retinaFlag() ? 1 : 0;
        const int mask = picture.maskImage().isNull() ? 0 : 1;
        // Taken from the bounds, not from the height computed above: in the example of 200 by 100
        // with border 10 the rule says height 110 and originalHeight 100.
        const int originalHeight = TextForms::truncateToInt(bounds.height());
        // The responsive editions' own published page takes no design rules.
        QString *const rules = run_.writesDesignRules() ? &run_.parts.imageRules : nullptr;
        // The argument lists follow the placeholders one by one, so a declaration added to a
        // template needs its value at the same place here. The opaque list leaves out alpha and
        // percent after the lock and adds the slide number at the end. In both, 0, offset and blur
        // fill the box shadow: with the flag set 0 across, 2 down and a blur of 3, otherwise all
        // zero.
        if (rules && alpha < 1.0f)
            CodeFormat::appendFormat(
                *rules, T::translucentRule,
                {name, position, x, y, zIndex, name, type, width, height, reflected, reflection, border,
                 borderStyle, picture.borderHexColorString(), int(picture.moveLock()), alpha, percent, 0,
                 offset, blur, 1.0, blur, offset, alpha, T::inlineDisplay, retina, picture.slideShowNumber(),
                 picture.groupNumber(), picture.imageEnlargeFlag(), place.galleryNumber, place.rowSpot,
                 place.columnSpot, place.tableNumber, normalised, picture.backdropLightingFlag(),
                 picture.manualLayerIndex(), originalHeight, picture.bubbleFlag(), picture.bubbleShape(),
                 mask, picture.shadowRadius(), picture.shadowHorizontalOffset(), picture.shadowVerticalOffset(),
                 picture.rotationAngle(), picture.responsiveResizeFlag(), picture.responsiveAlignment(),
                 picture.sectionNumber(), picture.sectionRowSpot(), picture.sectionColumnSpot(), a[0], a[1], a[2],
                 a[3], a[4], a[5], a[6], a[7], u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7]});
        else if (rules)
            CodeFormat::appendFormat(
                *rules, T::opaqueRule,
                {name, position, x, y, zIndex, name, type, width, height, reflected, reflection, border,
                 borderStyle, picture.borderHexColorString(), int(picture.moveLock()), 0, offset, blur, 1.0,
                 blur, offset, alpha, T::inlineDisplay, retina, picture.slideShowNumber(), picture.groupNumber(),
                 picture.imageEnlargeFlag(), place.galleryNumber, place.rowSpot, place.columnSpot, place.tableNumber,
                 normalised, picture.backdropLightingFlag(), picture.manualLayerIndex(), originalHeight,
                 picture.bubbleFlag(), picture.bubbleShape(), mask, picture.shadowRadius(),
                 picture.shadowHorizontalOffset(), picture.shadowVerticalOffset(), picture.rotationAngle(),
                 picture.responsiveResizeFlag(), picture.responsiveAlignment(), picture.sectionNumber(),
                 picture.sectionRowSpot(), picture.sectionColumnSpot(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                 u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], picture.slideNumber()});
        // Does not depend on the design rules being written. The z-index is one above the design
        // rule's, for example 8 over 7. The class is the escaped name, while the address takes its
        // parts from PictureAddress.
        if (retina) {
            const PictureAddress file = PictureAddress::of(picture);
            CodeFormat::appendFormat(run_.parts.highResolutionRules, T::doubleResolutionRule,
                                     {name, position, width, height, zIndex + 1, folder, file.name, file.type});
        }

        const QRectF placed(x, y, width, height);
        // Enlarging is tested first, so the window's markup is added whatever slideshow or table
        // the picture belongs to; only its published block is held back for tables and galleries.
        if (picture.imageEnlargeFlag() == 1) {
            const CodeWidgetHelper block = ImageViewCode::generateImageCode(run_, entry, run_.publish);
            if (rules)
                *rules += T::enlargeSeparator + block.headerString + T::enlargeSeparator;
            run_.parts.imageMarkup += block.bodyString;
            if (gResponsiveLayoutMode && place.tableNumber == noMembership
                && picture.galleryNumber() == noMembership)
                addPublishBlock(picture, entry, placed);
        } else if (place.tableNumber == noMembership && !slide) {
            run_.parts.imageMarkup += bodyPiece(picture, folder, link, bounds);
            if (gResponsiveLayoutMode)
                addPublishBlock(picture, entry, placed);
        }
    }

    template <typename Picture>
    void addPublishBlock(const Picture &picture, const ImageEntry &entry, const QRectF &placed)
    {
        // The block comes without the position worked out in writePicture, so the rectangle and
        // the resize flag are added here before it is moved into the run's array.
        CodeWidgetHelper block = ImageViewCode::generateImageCode(run_, entry, run_.publish);
        block.rect = placed;
        block.responsiveResizeFlag = picture.responsiveResizeFlag();
        run_.sourceCodeArray << std::move(block);
    }

    template <typename Picture>
    QString bodyPiece(Picture &picture, const QString &folder, const std::optional<QString> &link,
                      const QRectF &bounds)
    {
        const OptionalText className = HtmlEscape::escapeCssIdentifier(picture.imageName());
        const auto [name, type] = PictureAddress::of(picture);
        const QString alt = HtmlEscape::escapeAttribute(picture.altText().value_or(QString()));
        // Both conditions are needed for a width and height in pixels; otherwise the markup says
        // width=100%. The size comes from the bounds, so the border correction of the design rule
        // does not enter.
        const bool sized = gResponsiveLayoutMode && picture.responsiveResizeFlag() == 1;
        const int width = TextForms::truncateToInt(bounds.width());
        const int height = TextForms::truncateToInt(bounds.height());
        if (!GenerationQueries::isLinkPresent(link)) {
            if (sized)
                return CodeFormat::format(T::sizedPicture, {className, folder, name, type, width, height, alt, alt});
            return CodeFormat::format(T::picture, {className, folder, name, type, alt, alt});
        }
        // Stored before the target is read below, so the markup gets _self and the picture keeps
        // it.
        if (picture.linkOption().value_or(QString()).isEmpty())
            picture.setLinkOption(selfTarget);
        // The templates write href and target without quotes, where a space would end the value,
        // so both go through other helpers than the quoted alt text.
        const QString href = HtmlEscape::escapeUnquotedHref(*link);
        const QString target = GenerationQueries::unquotedLink(picture.linkOption());
        if (sized)
            return CodeFormat::format(T::sizedLinkedPicture,
                                      {className, href, target, folder, name, type, width, height, alt, alt});
        return CodeFormat::format(T::linkedPicture, {className, href, target, folder, name, type, alt, alt});
    }

    PageGenerationRun &run_;
};

} // namespace

void ImageCode::generateImageCode(PageGenerationRun &run) { ImageStage(run).write(); }
