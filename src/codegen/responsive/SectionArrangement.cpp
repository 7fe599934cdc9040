/*
 * Turns each section table into one block of markup, rules and script, with the page's blocks set
 * into its columns. Construction sorts the run's blocks by top edge and indexes them. For a
 * section, arrangeResponsiveElements writes the rule and opening, and arrangeColumn adds the
 * columns in turn, calling placeBlock to rewrite a block's rules from absolute position to column
 * flow; a Section carries what they gather. Blocks are changed and marked in the run itself, so a
 * block stays with the first column that takes it and the order of sections and columns matters.
 */
#include "SectionArrangement.h"

#include "ResponsivePasses.h"
#include "SectionCell.h"
#include "SectionTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace T = SectionTemplates;

namespace {

const QString clearColour = QStringLiteral("CLEAR0");
const QString unsetWord = QStringLiteral("(null)");
const QString percentUnit = QStringLiteral("%");
const QString scrollEffect = QStringLiteral("Scroll");
constexpr int gridColumns = 12;

// A colour that is written: not unset, empty, "CLEAR0" or "(null)".
std::optional<QString> presentColour(const OptionalText &colour)
{
    if (!colour || colour->isEmpty() || *colour == clearColour || *colour == unsetWord)
        return std::nullopt;
    return colour;
}

// An unset, empty or "(null)" unit counts as percent.
QString unitWord(const OptionalText &unit)
{
    return !unit || unit->isEmpty() || *unit == unsetWord ? percentUnit : *unit;
}

// Each number is followed by its unit, paddings first and then margins, and the two groups list
// their sides in different orders; the arguments have to keep step with the template. The unit
// words are turned into CSS units afterwards, on the finished text.
QString spacingOf(const SKTTable &section)
{
    QString text = CodeFormat::format(
        T::spacing,
        {section.topPadding(), unitWord(section.topPaddingType()), section.bottomPadding(),
         unitWord(section.bottomPaddingType()), section.leftPadding(), unitWord(section.leftPaddingType()),
         section.rightPadding(), unitWord(section.rightPaddingType()), section.leftMargin(),
         unitWord(section.leftMarginType()), section.rightMargin(), unitWord(section.rightMarginType()),
         section.topMargin(), unitWord(section.topMarginType()), section.bottomMargin(),
         unitWord(section.bottomMarginType())});
    return text.replace(T::pixelWord, T::pixelUnit).replace(T::zeroPercent, T::zero);
}

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; }

// Where the declaration next stands at or after `from`, or -1. A block's
// rules are a few hundred characters and each is searched for a dozen
// declarations: the C library's byte search takes them without building a
// table first, as the general text search does for texts this long.
qsizetype indexOfDeclaration(QStringView css, QStringView declaration, qsizetype from)
{
    Q_ASSERT(!declaration.isEmpty());
    const char *const start = reinterpret_cast<const char *>(css.utf16());
    const char *const end = start + css.size() * qsizetype(sizeof(char16_t));
    const size_t needleBytes = size_t(declaration.size()) * sizeof(char16_t);
    // Offsets are counted in characters and doubled to bytes here. A start at the very end skips
    // the loop and gives -1, which lets a caller go on after replacing the last declaration.
    for (const char *at = start + from * qsizetype(sizeof(char16_t)); at < end;) {
        const auto *found = static_cast<const char *>(memmem(at, size_t(end - at), declaration.utf16(), needleBytes));
        if (!found)
            return -1;
        // A match between two characters is none.
        if ((found - start) % qsizetype(sizeof(char16_t)) == 0)
            return (found - start) / qsizetype(sizeof(char16_t));
        // The match began on an odd byte, in the middle of a character, so the search resumes one
        // byte later; a true match may start right there.
        at = found + 1;
    }
    return -1;
}

// Replaces every whole declaration (not the tail of a longer property such
// as "padding-left" for "left") by the replacement.
void replaceDeclaration(QString &css, const QString &declaration, const QString &replacement)
{
    // Take "left:10px;" in "padding-left:10px;left:10px;": the first match, at 8, follows a hyphen
    // and is passed over, the second, at 18, follows a semicolon and is replaced. Only the
    // character before a match is checked, so a declaration has to bring its own end.
    qsizetype from = 0;
    while ((from = indexOfDeclaration(css, declaration, from)) >= 0) {
        if (from > 0 && isNameCharacter(css.at(from - 1))) {
            ++from;
            continue;
        }
        css.replace(from, declaration.size(), replacement);
        // Going on behind the replacement keeps its text from being searched again, which would
        // never end if it held the declaration itself.
        from += replacement.size();
    }
}

// The rules of an absolutely placed block as a column holds it: full width
// and height (a block that keeps its pixel size keeps them), no absolute
// position.
void fitToColumn(QString &css, const QRectF &rect, bool keepsPixelSize)
{
    // The declarations are found by writing them anew from the rectangle's numbers, so the rules
    // must still hold the size exactly as it was first formatted; a different number is left
    // standing.
    if (!keepsPixelSize) {
        replaceDeclaration(css, CodeFormat::format(T::widthDeclaration, {rect.width()}), T::fullWidth);
        replaceDeclaration(css, CodeFormat::format(T::heightDeclaration, {rect.height()}), T::fullHeight);
    }
    replaceDeclaration(css, T::absolutePosition, QString());
}

// The margins that take the place of a block's zero margins, in the order
// they are put in.
struct Gaps {
    struct Step {
        bool top;
        QString gap;
    };
    std::vector<Step> steps;

    void putInto(QString &text, std::span<const QString> topTargets, std::span<const QString> bottomTargets) const
    {
        // Each step works on the text the earlier ones left behind. A target that has been
        // replaced is gone for a later step, so the order in which steps are pushed decides which
        // gap a block receives.
        for (const Step &step : steps)
            for (const QString &target : step.top ? topTargets : bottomTargets)
                replaceDeclaration(text, target, step.gap);
    }
};

// The shift class of one size: push or pull by the shift's size.
QString shiftClass(int size, const OptionalText &type, int shift)
{
    // The type alone gives the direction and the sign of the shift is dropped: push with -3 and
    // push with 3 give the same class. The size is an index into the class templates, 0 to 3 from
    // extra small to large. Any other type, or none, gives no class.
    if (type == T::pushWord)
        return CodeFormat::format(T::pushClasses[size], {std::abs(shift)});
    if (type == T::pullWord)
        return CodeFormat::format(T::pullClasses[size], {std::abs(shift)});
    return {};
}

QString verticalAlignmentOf(const myTextView &cell)
{
    switch (cell.verticalAlignment()) {
    case 1:
        return T::middleAlignment;
    case 2:
        return T::bottomAlignment;
    default:
        return {};
    }
}

} // namespace

// What one section's arrangement collects while its columns are placed.
struct SectionArrangement::Section {
    // The table is held by reference, so a Section must not outlive the call that arranges it.
    explicit Section(const SKTTable &table) : table(table) {}

    const SKTTable &table;
    int number = 0;
    bool isTemplate = false;
    bool hasVideo = false;
    QString videoTag;
    QString css;
    QString body;
    QString script;
    QString formResponses;
    QString formMessages;
};

// The blocks are given their top edges and sorted before the index is built, because the index
// stores places in this list; sorting or inserting later would make them point at other blocks.
// The lambda names a reference as its return type so that the index refers to the run's own list
// and not to a temporary copy.
SectionArrangement::SectionArrangement(PageGenerationRun &run)
    : run_(run), pageName_(run.document.location().pageName), index_([&run]() -> const QList<CodeWidgetHelper> & {
          populateSourceCodeArrayOriginY(run.sourceCodeArray);
          ResponsivePasses::sortByTopEdge(run.sourceCodeArray);
          return run.sourceCodeArray;
      }())
{
}

void SectionArrangement::populateSourceCodeArrayOriginY(QList<CodeWidgetHelper> &blocks)
{
    for (CodeWidgetHelper &block : blocks)
        block.originY = TextForms::truncateToInt(block.rect.y());
}

// Compares each cell with the one before it, as raw text: "CLEAR0" counts as a colour here. An
// unset cell is not compared with the one after it, so red then unset gives true, unset then red
// gives false. Fewer than two cells give false.
bool SectionArrangement::doColumnsHaveDifferentBackgroundColors(const SKTTable &section)
{
    const QList<myTextViewPointer> &cells = section.cellHelperArray();
    for (qsizetype i = 1; i < cells.size(); ++i) {
        const OptionalText &previous = cells.at(i - 1)->backgroundHexColorString();
        if (previous && cells.at(i)->backgroundHexColorString() != previous)
            return true;
    }
    return false;
}

// Any shared area is enough, the graphic need not lie inside; edges that merely touch do not
// count. The graphic itself is left out by address, so a section is reported only when it overlaps
// another one.
bool SectionArrangement::isGraphicInASection(const SKTDocument &document, const SKTGraphic &graphic)
{
    const QRectF bounds = graphic.bounds();
    return std::any_of(document.graphics().begin(), document.graphics().end(),
                       [&](const SKTDocument::GraphicPtr &other) {
                           return other.get() != &graphic && other->isSection() && other->bounds().intersects(bounds);
                       });
}

// Writes the section's own rule first, then the opening, then the columns, which append to the
// same body, rules and script. Mail mode chooses other templates and hands over no rules, so there
// everything that matters has to stand in the markup.
CodeWidgetHelper SectionArrangement::arrangeResponsiveElements(const SKTTable &table)
{
    const QString &page = pageName_;
    Section section(table);
    section.number = run_.stacking.stackingNumber(table);
    section.isTemplate = table.sectionKind() == SKTGraphic::SectionKind::SectionTemplate;
    const int n = section.number;
    const TransformView *picture = table.tableBackgroundImage().get();
    const QString videoFile = HtmlEscape::escapeAttribute(table.videoBackground().value_or(QString()));
    section.hasVideo = !videoFile.isEmpty();
    // A video takes the place of the background picture, which then serves as the video's poster.
    const bool pictureBackground = picture && !section.hasVideo;
    const bool parallax = table.parallaxScrollEffect() == scrollEffect;

    // A background picture gives an element no height of its own, so the section is held to the
    // height it has on the canvas.
    const QString minimumHeight =
        pictureBackground ? CodeFormat::format(T::minimumHeight, {table.bounds().height()}) : QString();
    const QString attachment = parallax ? T::fixedAttachment : QString();
    const PictureAddress file = picture ? PictureAddress::of(*picture) : PictureAddress();
    const QString background =
        pictureBackground
            ? CodeFormat::format(T::backgroundPicture, {page, file.name, file.type, attachment})
            : QString();
    const QString hidden = table.initialLaunchStateFlag() == 1 ? T::hidden : QString();
    const QString spacing = spacingOf(table);
    const std::optional<QString> colour = presentColour(table.backgroundHexColorString());

    QString rule;
    // With differing column colours the section's own colour is left out of the rule, and outside
    // mail a script is added for the section.
    if (doColumnsHaveDifferentBackgroundColors(table)) {
        rule = CodeFormat::format(T::ruleOfColouredColumns, {page, n, spacing, background, minimumHeight, hidden});
        if (!gEmailCodeMode)
            section.script = CodeFormat::format(T::equalHeightsScript, {page, n, page, n});
    } else {
        const QString colourDeclaration = colour ? CodeFormat::format(T::colour, {*colour}) : QString();
        rule = CodeFormat::format(T::rule,
                                  {page, n, spacing, colourDeclaration, background, u"", minimumHeight, hidden});
    }
    const QString fallback = parallax ? CodeFormat::format(T::parallaxFallback, {page, n}) : QString();
    section.css = CodeFormat::format(T::sectionCss, {rule, fallback});
    if (section.hasVideo)
        section.css = CodeFormat::format(T::withVideoRule, {section.css, CodeFormat::format(T::videoRule, {page, n})});

    QString opening;
    if (gEmailCodeMode) {
        // This asks for the picture itself, not for pictureBackground: a mail shows the picture
        // even when the section has a video, and a picture goes before a colour.
        if (picture)
            opening = CodeFormat::format(T::pictureMailOpening, {spacing, page, file.name, file.type});
        else if (colour)
            opening = CodeFormat::format(T::colouredMailOpening, {*colour, spacing});
        else
            opening = CodeFormat::format(T::mailOpening, {spacing});
    } else {
        const QString id = table.sectionIDString().value_or(QString());
        const QString idAttribute =
            id.isEmpty() ? QString() : CodeFormat::format(T::idAttribute, {HtmlEscape::escapeAttribute(id)});
        opening = CodeFormat::format(T::opening, {page, n, idAttribute});
    }
    // The tag has to be ready before the columns are written, since the first column takes it into
    // its opening.
    if (section.hasVideo)
        section.videoTag = picture ? CodeFormat::format(T::videoWithPoster,
                                                        {page, file.name, file.type, page, n, page, videoFile})
                                   : CodeFormat::format(T::video, {page, n, page, videoFile});

    // The columns are written onto the section's markup in place: a section
    // of thousands of blocks is copied once.
    section.body = CodeFormat::format(T::markupOpening, {opening});
    for (int column = 0; column < int(table.cellHelperArray().size()); ++column)
        arrangeColumn(section, column);
    if (gEmailCodeMode)
        CodeFormat::appendFormat(section.body, T::mailMarkupEnd, {T::mailClosing});
    else
        CodeFormat::appendFormat(section.body, T::markupEnd, {T::closing});

    CodeWidgetHelper block;
    block.bodyString = std::move(section.body);
    // In mail mode the collected rules are dropped here; placeBlock has put the gaps into the
    // markup as well for that reason.
    if (!gEmailCodeMode)
        block.headerString = section.css;
    block.javaScriptString = section.script;
    block.originY = TextForms::truncateToInt(table.bounds().y());
    block.formResponseBody = section.formResponses;
    block.formMessageBody = section.formMessages;
    return block;
}

// Appends one column to the section: its opening, the blocks lying in its cell and its end. The
// first column is special twice over, carrying the video of a section that has one and the start
// and end markers of a section template.
void SectionArrangement::arrangeColumn(Section &section, int column)
{
    const QString &page = pageName_;
    const int n = section.number;
    const myTextView &cell = *section.table.cellHelperArray().at(column);
    const std::optional<QString> colour = presentColour(cell.backgroundHexColorString());
    const bool videoColumn = section.hasVideo && column == 0;
    const bool markedColumn = section.isTemplate && column == 0;

    QString rule;
    // The video goes before the cell's colour: a first column with both gets the video rule and
    // its colour is not written.
    if (videoColumn)
        rule = CodeFormat::format(T::videoColumnRule, {page, n, 0});
    else if (colour)
        rule = CodeFormat::format(T::colouredColumnRule, {page, n, column, *colour});
    else
        rule = CodeFormat::format(T::columnRule, {page, n, column});

    QString opening;
    if (gEmailCodeMode) {
        const QString colourDeclaration = colour ? CodeFormat::format(T::colour, {*colour}) : QString();
        // The column's share of the twelve grid columns in percent: 3 gives 300 / 12 = 25.
        // Multiplying first keeps a whole-number division from giving 0.
        opening = CodeFormat::format(T::mailColumnOpening, {cell.mediumGridColumns() * 100 / gridColumns,
                                                            colourDeclaration, verticalAlignmentOf(cell)});
    } else {
        const std::array<QString, 4> shifts{
            shiftClass(0, cell.xsGridColumns_shiftType(), cell.xsGridColumns_shift()),
            shiftClass(1, cell.smallGridColumns_shiftType(), cell.smallGridColumns_shift()),
            shiftClass(2, cell.mediumGridColumns_shiftType(), cell.mediumGridColumns_shift()),
            shiftClass(3, cell.largeGridColumns_shiftType(), cell.largeGridColumns_shift())};
        opening = CodeFormat::format(T::columnOpening,
                                     {page, n, page, n, column, cell.xsGridColumns(), cell.smallGridColumns(),
                                      cell.mediumGridColumns(), cell.largeGridColumns(), shifts[0], shifts[1],
                                      shifts[2], shifts[3]});
        if (videoColumn)
            opening = CodeFormat::format(T::withVideo, {opening, section.videoTag});
    }
    if (markedColumn)
        opening = CodeFormat::format(T::markedOpening, {T::tableStartMarker, opening});

    SectionCell placed(run_.sourceCodeArray, index_,
                       QRectF(cell.originX(), cell.originY(), cell.width(), cell.height()));
    QString &body = section.body;
    body += u'\n';
    body += opening;
    QString &css = section.css;
    css += u'\n';
    // These are places in the run's list, not copies, so changes to a block last beyond this
    // section. The list must not grow or be reordered during the loop, or places and reference
    // would go stale.
    for (int place : placed.blocks()) {
        CodeWidgetHelper &block = run_.sourceCodeArray[place];
        // A block reaching over two cells is met by both; the mark placeBlock sets leaves it with
        // the first and keeps it from appearing twice.
        if (block.addedToGrid)
            continue;
        placeBlock(block, placed);
        body += u'\n';
        body += block.bodyString;
        css += u'\n';
        css += block.headerString;
        // Blocks may bring the same form text, which is wanted once per section. The test looks
        // for the text anywhere in what is collected, so one contained in a longer text is skipped
        // too.
        if (!block.formResponseBody.isEmpty() && !section.formResponses.contains(block.formResponseBody))
            section.formResponses += block.formResponseBody;
        if (!block.formMessageBody.isEmpty() && !section.formMessages.contains(block.formMessageBody))
            section.formMessages += block.formMessageBody;
        if (!block.javaScriptString.isEmpty())
            section.script += u'\n' + block.javaScriptString;
    }

    if (markedColumn)
        CodeFormat::appendFormat(body, gEmailCodeMode ? T::markedMailColumnEnd : T::markedColumnEnd,
                                 {T::tableEndMarker});
    else
        body += gEmailCodeMode ? T::mailColumnEnd : T::columnEnd;
    // The column's rule closes its part of the rules, after those of its blocks.
    CodeFormat::appendFormat(css, T::columnCssEnd, {rule});
}

// Marks the block as placed, takes its canvas position out of its rules and, unless it keeps its
// size, stretches it to the column and turns the canvas distances around it into margins. The
// block's rectangle is left as it was, since the rules are matched by its numbers.
void SectionArrangement::placeBlock(CodeWidgetHelper &block, SectionCell &cell) const
{
    block.addedToGrid = true;
    const QRectF rect = block.rect;
    replaceDeclaration(block.headerString, CodeFormat::format(T::leftDeclaration, {rect.x()}), QString());
    replaceDeclaration(block.headerString, CodeFormat::format(T::topDeclaration, {rect.y()}), QString());
    // Only blocks outside a table leave early, with their left and top removed but size and
    // margins untouched. A part of a table goes on whatever its flags, because its changes are
    // made to the table's rules.
    const bool keepsItsSize = block.noMarginAddOnFlag || block.responsiveResizeFlag != 0 || block.partOfTableFlag;
    if (keepsItsSize && !block.partOfTableFlag)
        return;

    const QRectF &c = cell.rect();
    // A gap is never negative: elements that overlap on the canvas (a page
    // saved so, or an element reaching past its cell) would otherwise pull
    // the next block up over this one, or above the page.
    const auto distance = [](double length) { return std::max(0.0, length); };
    // The gap text grows from step to step. In a cell from 100 to 500, a block from 120 to 180
    // that is both top-most and bottom-most pushes a top gap of 20, then a bottom step holding
    // that top gap and a bottom gap of 320. With a next block at 200 instead, the second step
    // holds 20 and 20.
    Gaps gaps;
    QString gap;
    if (cell.isThisTheTopMostItemInSection(rect)) {
        gap = CodeFormat::format(T::topGap, {distance(rect.y() - c.y())});
        gaps.steps.push_back({true, gap});
    }
    if (cell.isThisTheBottomMostItemInSection(rect)) {
        CodeFormat::appendFormat(gap, T::bottomGap, {distance(c.bottom() - rect.bottom())});
        gaps.steps.push_back({false, gap});
    }
    // A null rectangle means that nothing follows in the cell, so no gap to a next block is added.
    const QRectF next = cell.grabRectOfNextItemInSection(rect);
    if (!next.isNull()) {
        CodeFormat::appendFormat(gap, T::bottomGap, {distance(next.y() - rect.bottom())});
        gaps.steps.push_back({false, gap});
    }

    // The spans below own nothing, so these arrays are named locals that live until the gaps have
    // been put in.
    const QString cellTop[] = {T::cellTopTarget};
    const QString cellBottom[] = {T::cellBottomTarget};
    const std::span<const QString> topTargets = block.partOfTableFlag ? std::span<const QString>(cellTop)
                                                                      : std::span<const QString>(T::topTargets);
    const std::span<const QString> bottomTargets = block.partOfTableFlag
                                                       ? std::span<const QString>(cellBottom)
                                                       : std::span<const QString>(T::bottomTargets);
    QString &css = block.partOfTableFlag ? block.tableHeaderString : block.headerString;
    fitToColumn(css, rect, block.keepsPixelSize);
    gaps.putInto(css, topTargets, bottomTargets);
    if (gEmailCodeMode)
        gaps.putInto(block.bodyString, topTargets, bottomTargets);
    // The table's rules are joined in front only after the gaps are in them; joined earlier, the
    // changes to tableHeaderString would not reach the block's rules.
    if (block.partOfTableFlag)
        block.headerString = block.tableHeaderString + u'\n' + block.headerString;
}
