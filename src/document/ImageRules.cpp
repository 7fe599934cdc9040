/*
 * Turns an image rule into a picture record and later adds what the page body says about it.
 * generateAnImageView copies the plain values through a table of rows, then works out border,
 * size, frame, name and files in code, because these depend on one another. readImageLinks runs on
 * the finished records, since it finds their body lines by the names set there. A name the reader
 * refuses never reaches the record and serves only to look for files.
 */
#include "ImageRules.h"

#include "DeclarationRows.h"
#include "FlattenedRule.h"
#include "ImageLinkIndex.h"
#include "PageImageFiles.h"
#include "PageSettings.h"

#include "model/core/StyleValues.h"
#include "model/drawing/GraphicDecoration.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

using Kind = RuleValue::Kind;
using T = TransformView;

constexpr FlattenedRule::Name kLeft{u"left"};
constexpr FlattenedRule::Name kTop{u"top"};
constexpr FlattenedRule::Name kWidth{u"width"};
constexpr FlattenedRule::Name kHeight{u"height"};
constexpr FlattenedRule::Name kImageName{u"imagename"};
constexpr FlattenedRule::Name kImageType{u"imagetype"};
constexpr FlattenedRule::Name kBorderWidth{u"border-width"};
constexpr FlattenedRule::Name kBorderStyle{u"border-style"};
constexpr FlattenedRule::Name kOriginalHeight{u"originalHeight"};
constexpr FlattenedRule::Name kReflectionFraction{u"reflection-fraction"};
constexpr FlattenedRule::Name kImageMaskFlag{u"imageMaskFlag"};
constexpr QLatin1String kNoBorder{"none"};

void setRetinaFlag(T &record, const RuleValue &value) { record.setRetinaFlag(value.integer == 1); }

// The radius of the shadow the picture casts as a view turns the shadow on.
void setShadowFlagFromRadius(T &record, const RuleValue &value) { record.setShadowFlag(value.number > 0); }

// What an image rule sets through plain rows; border, size, frame, picture
// and mask follow in code.
const std::vector<RuleDeclaration<T>> &imageDeclarations()
{
    // Built on the first call and shared by all later ones. Each row names a property, how its
    // text is read, a default text and the setter that receives the value.
    static const std::vector<RuleDeclaration<T>> rows = DeclarationRows::joined<T>({
        DeclarationRows::placement<T>(""),
        DeclarationRows::sectionMembership<T>(),
        DeclarationRows::boxModel<T>("%"),
        {
            {u"imageAlpha", Kind::Float, "1", set<&T::setAlpha>},
            {u"retina", Kind::Int, "0", setRetinaFlag},
            {u"slideShowNumber", Kind::Int, "-99", set<&T::setSlideShowNumber>},
            {u"slideNumber", Kind::Int, "-99", set<&T::setSlideNumber>},
            {u"galleryNumber", Kind::TruncatedFloat, "-99", set<&T::setGalleryNumber>},
            {u"galleryRowSpot", Kind::TruncatedFloat, "-99", set<&T::setRowSpot>},
            {u"galleryColumnSpot", Kind::TruncatedFloat, "-99", set<&T::setColumnSpot>},
            {u"tableNumber", Kind::Int, "-99", set<&T::setTableNumber>},
            {u"enlarge", Kind::TruncatedFloat, "-99", set<&T::setImageEnlargeFlag>},
            {u"backdrop", Kind::TruncatedFloat, "0", set<&T::setBackdropLightingFlag>},
            {u"bordercolor", Kind::Text, "000000", set<&T::setBorderHexColorString>},
            {u"border-color", Kind::Text, nullptr, set<&T::setBorderHexColorString>},
            {u"shadowRadius", Kind::Float, "0", setShadowFlagFromRadius},
            {u"shadowBlurRadius", Kind::Float, "0", set<&T::setShadowRadius>},
            {u"shadowDistanceX", Kind::Float, "0", set<&T::setShadowHorizontalOffset>},
            {u"shadowDistanceY", Kind::Float, "0", set<&T::setShadowVerticalOffset>},
            {u"rotationAngle", Kind::Float, "0", set<&T::setRotationAngle>},
            {u"bubbleFlag", Kind::Int, "0", set<&T::setBubbleFlag>},
            {u"bubbleShape", Kind::Text, "", set<&T::setBubbleShape>},
            {u"responsiveResizeFlag", Kind::Int, "0", set<&T::setResponsiveResizeFlag>},
            {u"responsiveAlignmentFlag", Kind::Int, "0", set<&T::setResponsiveAlignment>},
        },
    });
    return rows;
}

// The part of the frame the reflection takes: none below 0 or for what is
// no number, at most the whole frame again.
double reflectionFraction(const FlattenedRule &rule)
{
    // A missing property reads as 0. The finite test comes first because clamping would let a NaN
    // through. With the result between 0 and 1, the divisor 1 + fraction in generateAnImageView
    // stays between 1 and 2 and cannot be zero.
    const double fraction = RuleValue::read(Kind::Float, rule.value(kReflectionFraction).value_or(u"0")).number;
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
}

} // namespace

TransformViewPointer ImageRules::generateAnImageView(const FlattenedRule &rule, const PageImageFiles &files)
{
    auto record = std::make_shared<TransformView>();
    RuleDeclaration<T>::readAll(rule, imageDeclarations(), *record);

    // The written width is kept apart from the one stored: a style that is not drawn stores 0, yet
    // the written width still decides below which height counts.
    const int writtenBorderWidth = StyleValues::borderWidth(rule.intValue(kBorderWidth, 0));
    const QString borderStyle = StyleValues::borderStyle(rule.textValue(kBorderStyle, kNoBorder)).value_or(kNoBorder);
    const bool bordered = GraphicDecoration::isDrawnBorderStyle(borderStyle);
    record->setBorderWidth(bordered ? writtenBorderWidth : 0);
    record->setBorderStyle(borderStyle);

    // A bordered picture's height was written with the border's share; its
    // own height is kept beside it. No side is larger than a page's.
    const auto side = [&rule](const FlattenedRule::Name &name) {
        // A missing side reads as 0, and the cap applies before the sides are used in any
        // calculation.
        return std::min(rule.intValue(name, 0), PageSettings::MaximumSide);
    };
    const int width = side(kWidth);
    int height = side(kHeight);
    const int originalHeight = side(kOriginalHeight);
    // With a border width of 5, a height of 210 and an original height of 200, the picture is 200
    // high. Without an original height the value is 0, so the written 210 stays.
    if (writtenBorderWidth > 0 && originalHeight >= 1)
        height = originalHeight;
    // These sizes are stored before the reflection is taken out, so the original height still
    // includes the reflection's band while the frame's height does not.
    record->setOriginalWidth(width);
    record->setOriginalHeight(height);

    const double fraction = reflectionFraction(rule);
    record->setReflection(float(fraction));
    // A height of 300 with a reflection of 0.5 gives a frame 300 / 1.5 = 200 high. Truncating
    // keeps whole pixels: 100 with 0.3 gives 76, not 76.9.
    record->setFrame(QRectF(rule.intValue(kLeft, 0), rule.intValue(kTop, 0), width, std::trunc(height / (1 + fraction))));

    // A name no picture has is kept as no name: it ends up in file paths,
    // classes and addresses. The type becomes one of the two the page
    // writes; the files are still looked for under the type as written, as
    // older pages keep them ("image3o.JPEG").
    const QString name = StyleValues::pictureName(rule.textValue(kImageName, QLatin1String())).value_or(QString());
    // The text as written is kept beside the normalized type because both are needed: the record
    // gets the normalized one, the file lookup prefers the written one.
    const QString written = rule.textValue(kImageType, QLatin1String());
    const QString type = *StyleValues::pictureType(written);
    record->setImageName(name);
    record->setImageType(type);
    // The record stays unnamed for a refused name; only this local name leads to the files. When
    // the refused name is no plain file name either, it is left empty.
    const QString filesName = name.isEmpty() ? refusedFileName(rule).value_or(QString()) : name;
    // The written type becomes part of a file lookup, so it is used only when it passes the check;
    // otherwise the normalized type takes its place.
    const QString filesType = PageImageFiles::isSafeImageType(written) ? written : type;
    // A picture that cannot be retrieved is no failure: the record is still returned with its
    // frame, border and name, only without image and bytes.
    if (std::optional<PageImageFiles::Retrieved> picture = files.retrievePicture(filesName, filesType)) {
        record->setImage(picture->image);
        record->setOriginalBytes(picture->originalBytes);
    }
    // The mask is looked up only when the flag is exactly 1, under the same name and type as the
    // picture, but independently of whether the picture was found.
    if (rule.intValue(kImageMaskFlag, 0) == 1) {
        if (std::optional<QImage> mask = files.retrieveMaskImage(filesName, filesType))
            record->setMaskImage(*mask);
    }
    return record;
}

std::optional<QString> ImageRules::refusedFileName(const FlattenedRule &rule)
{
    const QString written = rule.textValue(kImageName, QLatin1String());
    // An accepted name gives none because the caller already uses it directly. Only a name that
    // fails the stricter picture check and still passes the file name check is returned,
    // unchanged.
    if (StyleValues::pictureName(written) || !PageImageFiles::isSafeImageName(written))
        return std::nullopt;
    return written;
}

void ImageRules::readImageLinks(const QStringList &bodyLines, const QList<TransformViewPointer> &records,
                                bool divPrefixes)
{
    // The index drops names longer than this, so it has to cover all the records before the index
    // is built.
    qsizetype longestName = 0;
    for (const TransformViewPointer &record : records)
        longestName = std::max(longestName, record->imageName().value_or(QString()).size());
    // Without a single named record no line could be matched, so the body is not indexed at all.
    if (longestName == 0)
        return;
    const ImageLinkIndex index(bodyLines, longestName, divPrefixes);
    // Pictures of one name share their lines.
    QHash<QString, ImageLinkIndex::Links> linksByName;
    for (const TransformViewPointer &record : records) {
        const QString name = record->imageName().value_or(QString());
        // An empty name has to be skipped: every prefix entry starts with it, so the record could
        // take the links of unrelated pictures.
        if (name.isEmpty())
            continue;
        // Each distinct name is looked up once. Three records named "image1" cost one linksOf
        // call, and the other two reuse its stored answer.
        auto found = linksByName.find(name);
        if (found == linksByName.end())
            found = linksByName.insert(name, index.linksOf(name));
        // Only values the body gives are set; for the others the record keeps what it had.
        if (found->title)
            record->setAltText(found->title);
        if (found->link)
            record->setLink(found->link);
        if (found->target)
            record->setLinkOption(found->target);
    }
}
