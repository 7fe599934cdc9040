/*
 * Builds one picture's code as a block of header rules, body markup and script, for the page, for
 * mail and for the window of an enlarging picture. Fallback values are first stored into the
 * picture, then its box amounts are read, then one rule is formatted that the branches share. The
 * branches tell apart an enlarging picture, a plain one and a slide. The global switches
 * gResponsiveLayoutMode and gEmailCodeMode steer the result, so they must be set before the call.
 */
#include "ImageViewCode.h"

#include "ImageViewTemplates.h"
#include "PictureFacts.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "codegen/core/PictureAddress.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

namespace V = ImageViewTemplates;

namespace {

const QString nullWord = QStringLiteral("(null)");
const QString selfTarget = QStringLiteral("_self");
const QString pixelWord = QStringLiteral("pixel");
constexpr int leftAlignment = 1;
constexpr int centredAlignment = 2;
constexpr int rightAlignment = 3;
constexpr int whiteBackdrop = 0;
constexpr int clearBackdrop = 2;

bool isEmpty(const OptionalText &text) { return !text || text->isEmpty(); }

QString alignmentDeclaration(int alignment)
{
    switch (alignment) {
    case leftAlignment:
        return V::alignedLeft;
    case centredAlignment:
        return V::alignedCentre;
    case rightAlignment:
        return V::alignedRight;
    default:
        return {};
    }
}

// A backdrop other than 0 or 2 adds no rules, so the window keeps the common window rules alone.
QString backdropRules(int backdrop)
{
    if (backdrop == clearBackdrop)
        return V::clearBackdrop;
    if (backdrop == whiteBackdrop)
        return V::whiteBackdrop;
    return {};
}

template <typename Picture>
CodeWidgetHelper pictureBlock(const PageGenerationRun &run, Picture &picture, bool publish)
{
    BoxModelCode::populateTextViewMarginType(picture);
    const QString &pageName = run.document.location().pageName;
    const QString prefix = gResponsiveLayoutMode ? CodeFormat::format(V::classPrefix, {pageName}) : QString();
    // In the responsive layout even a picture that is not selectable is addressed in the page's
    // own folder.
    const QString folder =
        !picture.selectable() && !gResponsiveLayoutMode ? PageFileNames::baseTemplatePage : pageName;
    // Read values hold plain names; any other is written escaped: as a
    // class in rules and classes, percent-encoded in addresses.
    const OptionalText name = HtmlEscape::escapeCssIdentifier(picture.imageName());
    const auto [fileName, type] = PictureAddress::of(picture);
    const QString alt = HtmlEscape::escapeAttribute(picture.altText().value_or(QString()));

    // Radius 0 means no shadow, whatever the distances. The vertical distance changes its sign: a
    // stored -4 is written as 4.
    const QString shadow = picture.shadowRadius() == 0
                               ? QString()
                               : CodeFormat::format(V::shadow, {picture.shadowHorizontalOffset(),
                                                                -picture.shadowVerticalOffset(),
                                                                picture.shadowRadius()});
    const QRectF bounds = PictureFacts::bounds(picture);
    const QString size = picture.responsiveResizeFlag() == 1
                             ? CodeFormat::format(V::size, {TextForms::truncateToInt(bounds.width()),
                                                            TextForms::truncateToInt(bounds.height())})
                             : QString();
    const QString alignment = alignmentDeclaration(picture.responsiveAlignment());
    // Stored in the picture rather than put straight into the text: the rule below reads both
    // border values from there, and they stay after the call.
    if (isEmpty(picture.borderHexColorString()))
        picture.setBorderHexColorString(V::transparentBorder);
    if (isEmpty(picture.borderStyle()))
        picture.setBorderStyle(V::noBorder);
    const float alpha = PictureFacts::opacity(picture);
    const float percent = alpha * 100.0f;
    // Set only when they differ: every run passes here, and a watched
    // element looks up its listeners even for a value it already holds.
    if (gResponsiveLayoutMode) {
        if (picture.topMarginType() != V::pixelUnit)
            picture.setTopMarginType(V::pixelUnit);
        if (picture.bottomMarginType() != V::pixelUnit)
            picture.setBottomMarginType(V::pixelUnit);
    }

    // Read only now, because the unit changes above would not reach amounts and units taken
    // earlier.
    const BoxModelCode box = BoxModelCode::of(picture);
    const auto &a = box.amounts;
    const auto &u = box.types;
    // Mail takes just the top and bottom amounts: indexes 0 and 1 are padding, 4 and 5 margins,
    // the latter passed without units. The left and right ones, 2, 3, 6 and 7, count in the mail
    // picture's width below.
    QString spacing = gEmailCodeMode ? CodeFormat::format(V::mailSpacing, {a[0], u[0], a[1], u[1], a[4], a[5]})
                                     : CodeFormat::format(V::spacing, {a[0], u[0], a[1], u[1], a[2], u[2], a[3], u[3],
                                                                       a[4], a[5], a[6], u[6], a[7], u[7]});
    // Units may hold the word "pixel"; replacing it in the finished text covers them all at once.
    spacing.replace(pixelWord, V::pixelUnit);
    // In mail mode spacing becomes a fuller style text with opacity and alignment, used both in
    // the rule and in the mail markup.
    if (gEmailCodeMode)
        spacing = CodeFormat::format(V::mailStyle, {spacing, alpha, alignment});

    const QString rule =
        CodeFormat::format(V::rule, {prefix, name, size, alignment, picture.borderWidth(),
                                     picture.borderStyle(),
                                     picture.borderHexColorString(), alpha, percent, shadow, spacing});

    CodeWidgetHelper block;
    if (picture.imageEnlargeFlag() == 1) {
        const QString fullSize = CodeFormat::format(V::fullSizeSource, {folder, fileName, type});
        const QString windowRules = V::windowRules + backdropRules(picture.backdropLightingFlag());
        // The one place where publish matters: the picture's own rule joins the window rules only
        // when publishing in the responsive layout. Otherwise the header holds the window rules
        // alone.
        block.headerString = publish && gResponsiveLayoutMode
                                 ? CodeFormat::format(V::ruleAndWindowRules, {rule, windowRules})
                                 : windowRules;
        const OptionalText &link = picture.link();
        // The enlarging picture has its own link test: an unset or empty link or the word "(null)"
        // counts as none.
        const bool linked = !isEmpty(link) && *link != nullWord;
        const QString href = linked ? HtmlEscape::escapeUnquotedHref(*link) : QString();
        const QString attributes = linked ? CodeFormat::format(V::linkAttributes, {href, alt})
                                          : CodeFormat::format(V::titleAttribute, {alt});
        // Without alt text there is no caption, even when the picture has a link.
        const QString caption = alt.isEmpty() ? QString()
                                : linked      ? CodeFormat::format(V::linkedCaption, {href, alt})
                                              : CodeFormat::format(V::caption, {alt});
        block.bodyString = CodeFormat::format(V::enlargingPicture, {prefix, name, name, attributes, name, fullSize,
                                                                   name, name, fullSize, caption});
    } else if (picture.slideShowNumber() == SKTGraphic::NoMembership) {
        block.headerString = rule;
        const OptionalText &link = picture.link();
        if (GenerationQueries::isLinkPresent(link)) {
            if (isEmpty(picture.linkOption()))
                picture.setLinkOption(selfTarget);
            const QString href = HtmlEscape::escapeUnquotedHref(*link);
            const QString target = GenerationQueries::unquotedLink(picture.linkOption());
            block.bodyString = gEmailCodeMode
                                   ? CodeFormat::format(V::mailLinkedPicture, {prefix, name, spacing, href, target,
                                                                               folder, fileName, type, alt, alt,
                                                                               V::mailFullWidth})
                                   : CodeFormat::format(V::linkedPicture, {prefix, name, href, target, folder,
                                                                           fileName, type, alt, alt});
        } else if (gEmailCodeMode) {
            // Side padding and margins are taken off 100: padding 5 and 5 with margins 0 and 10
            // leaves 80. The linked mail picture above passes mailFullWidth instead.
            const int width = 100 - a[2] - a[3] - a[6] - a[7];
            block.bodyString = CodeFormat::format(V::mailPicture, {prefix, name, spacing, folder, fileName, type,
                                                                   alt, alt, width, width});
        } else {
            block.bodyString = CodeFormat::format(V::picture, {prefix, name, folder, fileName, type, alt, alt});
        }
    } else {
        // A slide that does not enlarge gives its rule but no markup, so the body stays empty.
        block.headerString = rule;
    }
    if (!gEmailCodeMode)
        block.javaScriptString = V::windowHeightScript;
    return block;
}

} // namespace

CodeWidgetHelper ImageViewCode::generateImageCode(const PageGenerationRun &run, const ImageEntry &image, bool publish)
{
    // The variant is const but the pointer in it leads to a picture that is not, so this call can
    // change the picture despite its const parameters.
    return std::visit([&](auto *picture) { return pictureBlock(run, *picture, publish); }, image);
}
