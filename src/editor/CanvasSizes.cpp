/*
 * Works out canvas sizes from one table of presets, from a page's settings and from typed text,
 * and picks the label sheet for a print page. The functions keep no state of their own; apply and
 * adjustCanvasSizeType also write the e-mail width into the settings they are given, while the
 * others only read. The segment lookups find presets by position, so the table's order and the
 * constants below it must change together.
 */
#include "CanvasSizes.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"

namespace {

// The toolbar's presets must stay first, in segment order, and the e-mail ones must follow in
// theirs. A height of 0 stands for the default height, and a null last field marks a preset that
// leaves the page settings alone.
const QList<CanvasSizes::Preset> kPresets{
    {"setMobileCanvasSize", 450, 5000, nullptr},
    {"setFullCanvasSize", 1250, 10000, nullptr},
    {"setWideCanvasSize", 2500, 50000, nullptr},
    {"setStandardMailCanvasSize", 700, 0, "Standard"},
    {"setExtraWideMailCanvasSize", 900, 0, "Extra Wide"},
    {"setFlexMailCanvasSize", 900, 0, "Flex"},
};
constexpr int kToolbarPresets = 3;
constexpr int kMailPresets = 3;
// The number of toolbar presets is also the index of the first e-mail preset: 3 is the standard
// one and 4 the extra wide one.
constexpr int kStandardMail = kToolbarPresets;
constexpr int kWideMail = kToolbarPresets + 1;

} // namespace

const QList<CanvasSizes::Preset> &CanvasSizes::presets() { return kPresets; }

const CanvasSizes::Preset *CanvasSizes::presetForAction(const QString &action)
{
    for (const Preset &preset : kPresets)
        if (action == QLatin1String(preset.action))
            return &preset;
    return nullptr;
}

const CanvasSizes::Preset &CanvasSizes::toolbarPreset(int segment)
{
    return kPresets.at(segment == 0 || segment == 1 ? segment : kToolbarPresets - 1);
}

const CanvasSizes::Preset *CanvasSizes::mailPreset(int segment)
{
    // Segment 2 gives index 3 + 2 = 5, the flex preset. The range check comes first because
    // QList::at must not be given an index outside the list.
    return segment >= 0 && segment < kMailPresets ? &kPresets.at(kToolbarPresets + segment) : nullptr;
}

QSize CanvasSizes::apply(const Preset &preset, PageSettings &settings)
{
    // The standard e-mail preset stores 700 and "Standard" and returns 700 by the default height;
    // the mobile preset stores nothing and returns 450 by 5000.
    if (preset.mailType) {
        settings.mailCanvasWidth = preset.width;
        settings.mailCanvasSizeType = QString::fromLatin1(preset.mailType);
    }
    return {preset.width, preset.height > 0 ? preset.height : gCanvasDefaultHeight};
}

QSize CanvasSizes::adjustCanvasSizeType(PageSettings &settings)
{
    // Only the width is written, so a page of type "Flex" keeps that type and gets 900, the width
    // its own preset has as well.
    const Preset &mail = kPresets.at(settings.mailCanvasSizeType == StandardMailType ? kStandardMail : kWideMail);
    settings.mailCanvasWidth = mail.width;
    return {mail.width, gCanvasDefaultHeight};
}

QSize CanvasSizes::pageCanvasSize(const PageSettings &settings)
{
    // Both sides are tested because the flag alone does not prove a usable size: a flag of 1 with
    // width 800 and height 0 falls through to the default.
    if (settings.docSpecificFixedCanvasFlag == 1 && settings.docSpecificPageWidth > 0 &&
        settings.docSpecificPageHeight > 0)
        return {settings.docSpecificPageWidth, settings.docSpecificPageHeight};
    return {settings.defaultCanvasWidth(), gCanvasDefaultHeight};
}

CanvasSizes::SheetValues CanvasSizes::sheetValues(const SKTDocument &page)
{
    const PageSettings &settings = page.pageSettings();
    if (settings.docSpecificFixedCanvasFlag == 1)
        return {true, {settings.docSpecificPageWidth, settings.docSpecificPageHeight}};
    // The margin is added once to each side, so content reaching 600 by 400 is proposed as 650 by
    // 450.
    const int margin = gNoExportMargin ? 0 : ExportMargin;
    return {false, {page.findMaxScreenWidth() + margin, page.findMaxScreenHeight() + margin}};
}

std::optional<int> CanvasSizes::typedSide(const QString &text)
{
    bool whole = false;
    // toInt reports failure for empty text, for "12.5" and for a number too large for an int, so
    // those never reach the range test. " 600 " gives 600, while "0" parses but is turned down by
    // the range.
    const int side = text.trimmed().toInt(&whole, 10);
    return whole && side >= 1 && side <= MaximumSide ? std::optional<int>(side) : std::nullopt;
}

const LabelHelper *CanvasSizes::pageSizeSheet(const PageSettings &settings, int paperSegment, int cardsSegment)
{
    PrintServices &print = PrintServices::current();
    if (!gCardSheetBySegments)
        return print.grabLabelHelper(settings.labelSheetName);
    const QString paper = paperSegment == 1 ? QString(A4Paper) : QString(LetterPaper);
    // Paper segment 1 with cards segment 0 asks for ten cards on A4; with nothing selected in
    // either control, the request is for ten cards on Letter.
    return print.grabLabelHelperBasedOnSelection(cardsSegment == 1 ? EightCards : TenCards, paper);
}
