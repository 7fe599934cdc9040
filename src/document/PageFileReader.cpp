#include "PageFileReader.h"

#include "DocumentWindowServices.h"
#include "ElementRules.h"
#include "FlattenedRule.h"
#include "FormPageRules.h"
#include "ImageRules.h"
#include "PageImagePool.h"
#include "ProfileTables.h"
#include "SKTDocument.h"
#include "TextRules.h"
#include "TextTypes.h"
#include "UploadTextEncoder.h"

#include "editions/EditionSettings.h"
#include "editions/EditionTable.h"
#include "editions/PrintServices.h"
#include "editions/RuntimeState.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTrailer.h"
#include "model/records/PageRecords.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QLatin1String kBaseTemplateFile{"basetemplate.html"};
constexpr QStringView kHeadEnd = u"</style></head>";
constexpr QLatin1String kPositionDeclaration{"{position:"};
constexpr QLatin1String kMetaStart{"<meta"};

// Canvas markers.
constexpr QStringView kFixedCanvasStart = u"<!--FIXEDCANVASSTART==";
constexpr QStringView kFixedCanvasEnd = u"==FIXEDCANVASEND-->";
constexpr QStringView kCanvasWidthStart = u"<!--DOCSPECIFIC_WIDTH==";
constexpr QStringView kCanvasWidthEnd = u"==DOCSPECIFIC_WIDTH_END-->";
constexpr QStringView kCanvasHeightStart = u"<!--DOCSPECIFIC_HEIGHT==";
constexpr QStringView kCanvasHeightEnd = u"==DOCSPECIFIC_HEIGHT_END-->";
constexpr QStringView kCanvasSizeTypeStart = u"CANVAS_SIZE_TYPE==";
constexpr QStringView kCanvasSizeTypeEnd = u"==CANVAS_SIZE_TYPE_END";
constexpr QStringView kBackgroundImageLine = u"body{background-image:url(";

// The markers looked for in the page text, all in one pass over its
// megabytes; each one's first place is found at its number.
enum TextMarker : qsizetype {
    HeadEnd,
    CentredContent,
    ManualViewport,
    BackgroundImageLine,
};
const QList<QStringView> &textMarkers()
{
    static const QList<QStringView> markers{kHeadEnd, PageMarkers::CentredContent, PageMarkers::ManualViewport,
                                            kBackgroundImageLine};
    return markers;
}

// The canvas markers, looked for in the page trailer's marker text only.
enum CanvasMarker : qsizetype {
    FixedCanvasStart,
    FixedCanvasEnd,
    CanvasWidthStart,
    CanvasWidthEnd,
    CanvasHeightStart,
    CanvasHeightEnd,
    CanvasSizeTypeStart,
    CanvasSizeTypeEnd,
};
const QList<QStringView> &canvasMarkers()
{
    static const QList<QStringView> markers{kFixedCanvasStart,  kFixedCanvasEnd,  kCanvasWidthStart,
                                            kCanvasWidthEnd,    kCanvasHeightStart, kCanvasHeightEnd,
                                            kCanvasSizeTypeStart, kCanvasSizeTypeEnd};
    return markers;
}

// The e-mail editions size their canvas by the page's canvas-size type.
constexpr QLatin1String kStandardCanvasSizeType{"Standard"};
constexpr int kStandardMailCanvasWidth = 700;
constexpr int kWideMailCanvasWidth = 900;

// Print template markers.
constexpr QLatin1String kLabelBrandStart{"//====LABEL_BRAND_START=="};
constexpr QLatin1String kLabelBrandEnd{"==LABEL_BRAND_END"};
constexpr QLatin1String kLabelNumberStart{"//====LABEL_TEMPLATENUMBER_START=="};
constexpr QLatin1String kLabelNumberEnd{"==LABEL_TEMPLATENUMBER_END"};
constexpr QLatin1String kLabelDescriptionStart{"//====LABEL_TEMPLATEDESCRIPTION_START=="};
constexpr QLatin1String kLabelDescriptionEnd{"==LABEL_TEMPLATEDESCRIPTION_END"};

// The page colour stands in the body tag, the third body line.
constexpr qsizetype kBodyTagLine = 2;
constexpr qsizetype kMinimumBodyLines = 4;
constexpr QLatin1String kBgcolorAttribute{"bgcolor="};
constexpr qsizetype kBgcolorValueOffset = 9;
constexpr qsizetype kHexColourLength = 6;

constexpr int kBackgroundImageFlag = 2;

// A label marker's value, from its own line of the page trailer's marker
// text only, as written.
QString labelMarkerValue(QLatin1String start, QLatin1String end, const QString &markerText)
{
    const std::optional<QString> written = PageMarkers::wholeLineValue(markerText, start, end);
    return written ? PageMarkers::decodeMarkerValue(HtmlEscape::decodeSpecialCharacters(*written)) : QString();
}

template <typename Pointer>
void appendKept(QList<PageRecord> &kept, const QList<Pointer> &records, bool duplicated, const QString &pageName,
                bool readingBaseTemplate)
{
    for (const Pointer &record : records) {
        if (duplicated)
            record->setTemplateName(pageName);
        if (record->templateName() != SKTGraphic::BaseTemplateName || readingBaseTemplate)
            kept.append(record);
    }
}

// The edition's default template; in an edition that has none but starts on
// a default sheet, its list's template of that sheet, so that the page keeps
// the sheet the edition started on.
LabelTemplatePointer defaultPrintTemplate()
{
    if (gDefaultLabelTemplateHelper || gDefaultLabelSheetName.isEmpty())
        return gDefaultLabelTemplateHelper;
    for (const LabelTemplatePointer &listed : gPrintTemplateList)
        if (listed->templateDescription == gDefaultLabelSheetName)
            return listed;
    return nullptr;
}

} // namespace

// A kind of rule in the page head, recognised by how its line begins; a line
// is read by the first kind it matches.
struct PageFileReader::RuleKind {
    QLatin1String prefix;
    // whether the line must also hold "{position:"
    bool needsPosition;
    void (PageFileReader::*read)(const QString &line);
};

const QList<PageFileReader::RuleKind> &PageFileReader::ruleKinds()
{
    static const QList<RuleKind> kinds = {
        {QLatin1String(".text"), true, &PageFileReader::readTextRule},
        {QLatin1String(".slideshow"), true, &PageFileReader::readSlideshowRule},
        {QLatin1String(".galleryGrid"), true, &PageFileReader::readGalleryRule},
        {QLatin1String(".tableGrid"), true, &PageFileReader::readTableRule},
        {QLatin1String(".line"), true, &PageFileReader::readLineRule},
        {QLatin1String(".image"), false, &PageFileReader::readImageRule},
        {QLatin1String(".snippet"), false, &PageFileReader::readSnippetRule},
    };
    return kinds;
}

PageFileReader::PageFileReader(SKTDocument &document) : document_(document) {}

PageSettings &PageFileReader::settings() const { return document_.pageSettings(); }

bool PageFileReader::isBaseTemplate() const { return templatePageName_ == SKTGraphic::BaseTemplateName; }

// A page reads its own frame settings unless the site's base template
// supplies them.
bool PageFileReader::isOwnFramePage() const
{
    const QString &siteFolder = document_.location().openWebsiteFolderTempPath;
    const bool siteHasBaseTemplate = !siteFolder.isEmpty() && QFileInfo::exists(QDir(siteFolder).filePath(kBaseTemplateFile));
    return isBaseTemplate() || !siteHasBaseTemplate || settings().useBaseTemplateFlag == 0;
}

// The site folder is the document's (openWebsiteFolderTempPath), the one
// both callers pass.
QList<PageRecord> PageFileReader::presentObjects(const QString &pageText, const QString &pageName,
                                                 const QString & /*siteFolderPath*/, const QString &templatePageName,
                                                 const QString &pageFilePath)
{
    templatePageName_ = templatePageName;
    document_.savingState().documentChangedCounter = 0;
    document_.savingState().ignoreImageSaveErrorFlag = false;
    // Whether its boxes hold their padding and border is the page read's
    // own: the responsive editions read their design form, which links the
    // framework, while the page file at the path is the published one (an
    // e-mail's does not link it). The page file itself is read for its
    // duplicated base template flag.
    settings().usingBootStrapFlag = pageText.contains(PageMarkers::BootstrapStylesheet);
    const bool duplicatedBaseTemplate = DataCentre::grabDuplicateBaseTemplateStatusFlag(pageFilePath) == 1;
    ownFrame_ = isOwnFramePage();
    formPage_ = document_.isFormPage();
    readFormFields_ = formPage_ && pageName != SKTGraphic::BaseTemplateName;
    backgroundRead_ = false;
    pageFiles_ = PageImageFiles(pageFilePath.isEmpty() ? QString() : PageFolder::folderOfPageFile(pageFilePath));
    document_.pageRecords() = PageRecordLists();
    snippetStageBlocks_.clear();
    refusedImageNames_.clear();

    bool lineFeedsOnly = false;
    QStringList lines = PageMarkers::lines(pageText, &lineFeedsOnly);
    const qsizetype lineCount = lines.size();
    settings().customHeaderCode = extractCustomHeaderCode(lines);
    if (formPage_) {
        if (std::optional<QString> code = takeHeaderCode(lines, FormPageRules::HeaderCodePrefix))
            settings().customHeaderCode = PageMarkers::trimmedOfBlanks(*code);
    }
    // The lines joined again are the page text itself when every break was
    // a line feed and no line was taken out: that text is shared, not copied.
    const QString text = lineFeedsOnly && lines.size() == lineCount ? pageText : lines.join(u'\n');

    // The page's sheet first: the canvas is sized from it.
    const QString markerText = PageTrailer::markerText(text);
    readPrintTemplate(markerText);
    readCanvasMarkers(markerText);
    const QList<qsizetype> places = PageMarkers::firstPlaces(text, textMarkers());

    // The head ends where "</style></head>" starts; the body's first line
    // holds it. The working text's lines are split there, not split again.
    const qsizetype headEnd = places.at(HeadEnd);
    const QStringView head = headEnd >= 0 ? QStringView(text).first(headEnd) : QStringView(text);
    // A marker stands in the head when its first place in the text lies
    // wholly there.
    const auto inHead = [&](TextMarker marker) {
        const qsizetype place = places.at(marker);
        return place >= 0 && (headEnd < 0 || place + textMarkers().at(marker).size() <= headEnd);
    };
    QStringList headLines = lines;
    QStringList bodyLines;
    if (headEnd >= 0) {
        const qsizetype line = PageMarkers::lineAt(lines, headEnd);
        const qsizetype column = lines.at(line).indexOf(kHeadEnd);
        headLines = lines.first(line);
        headLines.append(lines.at(line).first(column));
        bodyLines = lines.sliced(line);
        bodyLines.first() = lines.at(line).sliced(column);
    }
    const QStringList scannedHeadLines = PageMarkers::scannedLines(headLines);

    std::optional<ProfileTables> profileTables;
    if (ProfileTables::isProfileEdition()) {
        profileTables.emplace(scannedHeadLines);
        document_.pageRecords().tableArray = profileTables->tables();
    }
    if (formPage_)
        FormPageRules::readFormSettings(head.toString(), document_.formSettings());

    settings().notSupportedFontSet = {};
    if (ownFrame_) {
        // Nothing of the page read before may show through.
        settings().backgroundImage = QImage();
        settings().backgroundImageFlag = 0;
        settings().backgroundImageType.clear();
        settings().webPageWidth = 0;
        settings().centreFlag = inHead(CentredContent) ? 1 : 0;
        settings().webPageWidthManualFlag = inHead(ManualViewport);
    }
    scanHead(scannedHeadLines, ownFrame_ && inHead(BackgroundImageLine));
    if (settings().encodingType.isEmpty())
        settings().encodingType = PageMarkers::DefaultEncoding;

    PageRecordLists &records = document_.pageRecords();
    TextRules::grabTextContent(bodyLines, snippetStageBlocks_);
    readPageColour(bodyLines);
    TextRules::readTextBodies(bodyLines, records.textViewArray);
    // The snippets stage's texts are numbered with the snippets, not the
    // texts; they follow the texts read by number.
    for (const TextRules::Block &block : std::as_const(snippetStageBlocks_)) {
        if (block.record->textType() != TextTypes::HTMLSnippet)
            records.textViewArray.append(block.record);
    }
    if (profileTables) {
        profileTables->readCellBodies(bodyLines);
        records.textViewArray.append(profileTables->cells());
    }
    ImageRules::readImageLinks(bodyLines, records.imageViewArray, settings().usingBootStrapFlag || gEmailCodeMode);

    QList<PageRecord> kept = keptRecords(duplicatedBaseTemplate);
    if (formPage_)
        FormPageRules::finishFormPage(document_);
    else
        document_.syncAllOptionForms();
    renameImages(kept);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const PageRecord &a, const PageRecord &b) { return PageRecords::tag(a) > PageRecords::tag(b); });
    return kept;
}

// The code of a header code block under the marker prefix, taken out of
// the lines with its marker line; none for a count below 1.
std::optional<QString> PageFileReader::takeHeaderCode(QStringList &lines, QLatin1String prefix)
{
    const PageMarkers::HeaderCode header = PageMarkers::customHeaderCode(lines, prefix);
    if (header.count <= 0)
        return std::nullopt;
    if (header.markerLine > 0)
        lines.remove(header.markerLine,
                     std::min<qsizetype>(qsizetype(header.count) + 1, lines.size() - header.markerLine));
    return header.code;
}

// Takes the custom header code out of the lines; a page does not repeat
// the base template's code.
QString PageFileReader::extractCustomHeaderCode(QStringList &lines)
{
    QString code = takeHeaderCode(lines, PageMarkers::CustomHeaderCodePrefix).value_or(QString());
    if (isBaseTemplate())
        settings().baseTemplateCustomHeaderCode = code;
    else if (code == settings().baseTemplateCustomHeaderCode)
        code.clear();
    return PageMarkers::trimmedOfBlanks(code);
}

void PageFileReader::readCanvasMarkers(QStringView markerText)
{
    const QList<qsizetype> places = PageMarkers::firstPlaces(markerText, canvasMarkers());
    const auto value = [&](CanvasMarker start) {
        const CanvasMarker end = CanvasMarker(start + 1);
        return PageMarkers::delimitedValue(markerText, {canvasMarkers().at(start), canvasMarkers().at(end)},
                                           places.at(start), places.at(end));
    };
    settings().docSpecificFixedCanvasFlag = value(FixedCanvasStart) == QLatin1String("1") ? 1 : 0;
    settings().docSpecificPageWidth = TextForms::intValue(value(CanvasWidthStart));
    settings().docSpecificPageHeight = TextForms::intValue(value(CanvasHeightStart));
    settings().mailCanvasSizeType = value(CanvasSizeTypeStart);
    const bool mail = EditionTable::isMailEdition(gAppDisplayName);
    settings().mailCanvasWidth = !mail ? 0
                                 : settings().mailCanvasSizeType == kStandardCanvasSizeType ? kStandardMailCanvasWidth
                                                                                            : kWideMailCanvasWidth;
    DocumentWindowServices &window = DocumentWindowServices::current();
    const QSizeF size = document_.canvasSize();
    window.setConfirmedCanvasSize(&document_, int(size.width()), int(size.height()));
    document_.canvasSizeDidChange();
    if (mail)
        window.adjustCanvasSizeType(&document_);
}

void PageFileReader::readPrintTemplate(const QString &markerText)
{
    if (!gPagesCarryLabelTemplate)
        return;
    const QString description = labelMarkerValue(kLabelDescriptionStart, kLabelDescriptionEnd, markerText);
    settings().labelTemplateHelper =
        description.isEmpty() ? defaultPrintTemplate()
                              : makeLabelTemplate(labelMarkerValue(kLabelBrandStart, kLabelBrandEnd, markerText),
                                                  labelMarkerValue(kLabelNumberStart, kLabelNumberEnd, markerText),
                                                  description, QString());
    const LabelTemplatePointer &helper = settings().labelTemplateHelper;
    settings().labelSheetName = helper ? helper->templateDescription : QString();
    if (settings().labelSheetName.isEmpty())
        return;
    PrintServices &print = PrintServices::current();
    // A sheet the catalogue lacks leaves the print settings as they are.
    if (const LabelHelper *sheet = print.grabLabelHelper(settings().labelSheetName)) {
        helper->paperSize = sheet->paperSize;
        settings().canvasRotation = print.resetPrintCanvas(*sheet, settings().canvasRotation);
        DocumentWindowServices::current().setCurrentTemplateSelectionValue(&document_);
    }
}

void PageFileReader::scanHead(const QStringList &scannedHeadLines, bool backgroundImageLine)
{
    // The meta lines count only before the page's style block, where the
    // generator writes them.
    const qsizetype headSettingsLines = PageMarkers::headSettingsLineCountOfHead(scannedHeadLines);
    HeadSettingsRead read;
    read.keywords = settings().inheritMetaKeywordsFlag == 1 && !isBaseTemplate();
    read.description = settings().inheritMetaDescriptionFlag == 1 && !isBaseTemplate();
    for (qsizetype i = 0; i < scannedHeadLines.size(); ++i) {
        const QString &line = scannedHeadLines.at(i);
        // Every marker of a head line starts so; most lines are rules, which
        // hold no '<' at all (found far faster than the marker).
        if (line.contains(u'<') && line.contains(kMetaStart))
            readMetaLine(line, i < headSettingsLines, read);
        readRuleLine(line);
        if (backgroundImageLine && line.contains(kBackgroundImageLine))
            readBackgroundImage();
    }
}

void PageFileReader::readMetaLine(const QString &line, bool headSettingsLine, HeadSettingsRead &read)
{
    // The generator writes each once, at the start of its line, before any
    // code the page's head was given: the first one is the page's.
    const auto take = [&](QLatin1String marker, int closingLength, bool &taken) -> std::optional<QString> {
        if (taken || !headSettingsLine || !line.startsWith(marker))
            return std::nullopt;
        taken = true;
        return PageMarkers::lineValue(line, marker, closingLength);
    };
    if (const auto keywords = take(PageMarkers::KeywordsMarker, PageMarkers::MetaClosingLength, read.keywords))
        settings().metaKeywords = HtmlEscape::decodeAttribute(*keywords);
    if (const auto description = take(PageMarkers::DescriptionMarker, PageMarkers::MetaClosingLength, read.description))
        settings().metaDescription = HtmlEscape::decodeAttribute(*description);
    if (const auto charset = take(PageMarkers::CharsetMarker, PageMarkers::CharsetClosingLength, read.charset))
        settings().encodingType = UploadTextEncoder::encodingTypeOf(*charset);
    if (ownFrame_) {
        if (const auto width = PageMarkers::lineValue(line, PageMarkers::ViewportMarker, PageMarkers::ViewportClosingLength))
            settings().webPageWidth = TextForms::intValue(*width);
    }
}

void PageFileReader::readRuleLine(const QString &line)
{
    for (const RuleKind &kind : ruleKinds()) {
        if (line.startsWith(kind.prefix) && (!kind.needsPosition || line.contains(kPositionDeclaration))) {
            (this->*kind.read)(line);
            return;
        }
    }
}

TextRules::Context PageFileReader::textContext() const
{
    return {templatePageName_, settings().usingBootStrapFlag, &settings().notSupportedFontSet};
}

// On a form page a text rule of a field's form type is that field; on any
// page a radio button's or check box's short rule is that button. A text
// the snippets stage wrote is read with the snippets.
void PageFileReader::readTextRule(const QString &line)
{
    const FlattenedRule rule(line);
    if (TextRules::isSnippetStageRule(rule)) {
        snippetStageBlocks_.append({TextRules::className(line), TextRules::generateATextView(rule, textContext())});
        return;
    }
    myTextViewPointer record;
    if (readFormFields_ || FormPageRules::isOptionButtonRule(rule))
        record = FormPageRules::generateAFormField(rule, textContext(), document_);
    if (!record)
        record = TextRules::generateATextView(rule, textContext());
    document_.pageRecords().textViewArray.append(record);
}

void PageFileReader::readSnippetRule(const QString &line)
{
    myTextViewPointer record = TextRules::generateASnippetView(FlattenedRule(line), textContext());
    document_.pageRecords().htmlSnippetArray.append(record);
    snippetStageBlocks_.append({TextRules::className(line), std::move(record)});
}

void PageFileReader::readSlideshowRule(const QString &line)
{
    QList<OuterSlideShowPointer> &slideshows = document_.pageRecords().slideshowArray;
    slideshows.append(ElementRules::generateASlideshowView(FlattenedRule(line), int(slideshows.size())));
}

void PageFileReader::readGalleryRule(const QString &line)
{
    QList<GalleryGridViewPointer> &galleries = document_.pageRecords().galleryArray;
    galleries.append(ElementRules::generateAGalleryView(FlattenedRule(line), int(galleries.size())));
}

void PageFileReader::readTableRule(const QString &line)
{
    QList<TableGridViewPointer> &tables = document_.pageRecords().tableArray;
    tables.append(ElementRules::generateATableView(FlattenedRule(line), int(tables.size())));
}

void PageFileReader::readLineRule(const QString &line)
{
    document_.pageRecords().lineArray.append(ElementRules::generateALineView(FlattenedRule(line)));
}

void PageFileReader::readImageRule(const QString &line)
{
    const FlattenedRule rule(line);
    TransformViewPointer record = ImageRules::generateAnImageView(rule, pageFiles_);
    if (std::optional<QString> written = ImageRules::refusedFileName(rule))
        refusedImageNames_.insert(record.get(), *written);
    document_.pageRecords().imageViewArray.append(std::move(record));
}

// The background picture of the page's folder, kept beside the page colour;
// without its file the page has none.
void PageFileReader::readBackgroundImage()
{
    const std::optional<PageImageFiles::Background> background = pageFiles_.retrieveBackgroundImage();
    if (!background)
        return;
    settings().backgroundImage = background->image;
    settings().backgroundImageType = background->type;
    settings().backgroundImageFlag = kBackgroundImageFlag;
    backgroundRead_ = true;
}

// The body tag's colour, unless the base template supplies the frame.
void PageFileReader::readPageColour(const QStringList &bodyLines)
{
    if (!ownFrame_)
        return;
    settings().pageColorHexString.clear();
    if (bodyLines.size() < kMinimumBodyLines)
        return;
    const QString &bodyTag = bodyLines.at(kBodyTagLine);
    const qsizetype attribute = bodyTag.indexOf(kBgcolorAttribute);
    if (attribute < 0)
        return;
    const QString hex = bodyTag.mid(attribute + kBgcolorValueOffset, kHexColourLength);
    if (hex != SKTGraphic::ClearColorToken && !backgroundRead_)
        settings().pageColor = DataCentre::colorWithHexString(hex);
    settings().pageColorHexString = hex;
}

// The records the page keeps: elements of the base template only while the
// base template itself is read, or as the page's own once duplicated into it.
QList<PageRecord> PageFileReader::keptRecords(bool duplicatedBaseTemplate) const
{
    const PageRecordLists &records = document_.pageRecords();
    const QString &pageName = document_.location().pageName;
    const bool reading = isBaseTemplate();
    QList<PageRecord> kept;
    appendKept(kept, records.textViewArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.imageViewArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.htmlSnippetArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.slideshowArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.galleryArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.tableArray, duplicatedBaseTemplate, pageName, reading);
    appendKept(kept, records.lineArray, duplicatedBaseTemplate, pageName, reading);
    return kept;
}

// A picture whose name another picture of the page has, or that has none
// the reader takes, takes the next free name whose files the page folder
// does not hold either, with copies of its files (those of a refused name
// as written, the old files staying); the counts of names are kept as
// records are renamed, so the page is walked once.
void PageFileReader::renameImages(const QList<PageRecord> &kept)
{
    QList<TransformView *> pictures;
    QList<PageImage> keptImages;
    for (const PageRecord &record : kept) {
        if (const auto *picture = std::get_if<TransformViewPointer>(&record)) {
            pictures << picture->get();
            keptImages << PageImage::of(**picture);
        }
    }
    const PageImagePool pool(document_, keptImages);
    QHash<QString, int> uses;
    qint64 highest = -1;
    for (const PageImage &image : pool.images()) {
        if (image.imageName)
            ++uses[*image.imageName];
        highest = std::max(highest, PageImagePool::imageNumber(image.imageName));
    }
    const PageLocation &location = document_.location();
    const PageImageFiles files(location.pagePath.isEmpty() ? QString() : PageFolder::folderOfPageFile(location.pagePath));
    for (TransformView *picture : pictures) {
        const QString oldName = picture->imageName().value_or(QString());
        const bool unnamed = oldName.isEmpty();
        if (!unnamed && uses.value(oldName) < 2)
            continue;
        // Files of a name no picture has (left behind, or from another tool)
        // would be taken for the picture's and keep its own from being
        // copied.
        QString newName;
        do
            newName = PageImagePool::ImageNamePrefix + QString::number(++highest);
        while (files.holdsFilesOf(newName));
        ++document_.savingState().documentChangedCounter;
        const QString filesName = unnamed ? refusedImageNames_.value(picture) : oldName;
        if (!filesName.isEmpty())
            files.transferImageFilesForNewName(filesName, newName, picture->imageType().value_or(QString()));
        picture->setImageName(newName);
        if (!unnamed)
            --uses[oldName];
        ++uses[newName];
    }
}
