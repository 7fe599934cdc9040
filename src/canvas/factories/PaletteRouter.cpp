/*
 * Looks up a dropped code's row in the PaletteRoutes table and carries it out through the drop
 * factories. The type of the row picks one of the carryOut overloads, which work out lengths and
 * text where the row has them and then call the factories. Text box rows take the longest path:
 * frame, optional move into a section, the box, then an optional pointer line that shares the
 * box's group number. The router keeps nothing between drops but the reference to its factories,
 * which must outlive it.
 */
#include "PaletteRouter.h"

#include "DropFactories.h"
#include "ElementCodes.h"
#include "InsertionPoints.h"
#include "LineArguments.h"
#include "PaletteFactory.h"
#include "SnippetSamples.h"
#include "TextBoxArguments.h"

#include "editions/EditionSettings.h"
#include "platform/TextForms.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr double kCanvasWidthStep = 500;
// A bubble's pointer rises to the right of it.
constexpr double kPointerReach = 300;
constexpr double kPointerRise = 100;
constexpr QLatin1String kPointerStyle{"dashed"};

double zoomOf(const PaletteDrop &drop) { return drop.zoomFactor > 0 ? drop.zoomFactor : 1; }

int whole(double value) { return TextForms::truncateToInt(value); }

} // namespace

bool PaletteRouter::isSectionCode(const QString &item)
{
    // The prefix alone is no section code; something must follow it.
    return item.startsWith(ElementCodes::SectionPrefix) && item.size() > ElementCodes::SectionPrefix.size();
}

bool PaletteRouter::isBackgroundCode(const QString &item)
{
    return item == ElementCodes::BackgroundPattern || item == ElementCodes::BackgroundPatternVideo;
}

double PaletteRouter::length(const RouteLength &length, const PaletteDrop &drop)
{
    using Unit = RouteLength::Unit;
    switch (length.unit) {
    case Unit::Points: return length.amount;
    case Unit::PerZoom: return whole(length.amount / zoomOf(drop));
    // A width of 2 at zoom 4 would be 0.5 and truncate to 0. The floor of 1 is applied before the
    // truncation, so the result is 1.
    case Unit::PerZoomAtLeastOne: return whole(std::max(length.amount / zoomOf(drop), 1.0));
    case Unit::CanvasWidth: return whole(length.amount * drop.canvasSize.width());
    case Unit::CanvasHeight: return whole(length.amount * drop.canvasSize.height());
    // Whole steps are counted before the multiplication: a canvas 1200 wide has 2 steps of 500, so
    // an amount of 30 gives 60, not 72.
    case Unit::CanvasWidthSteps: return whole(drop.canvasSize.width() / kCanvasWidthStep) * length.amount;
    }
    return 0;
}

QString PaletteRouter::text(RouteText source, QStringView written, const QDateTime &now)
{
    switch (source) {
    case RouteText::AsWritten: return written.toString();
    case RouteText::DateStamp: return QLocale().toString(now, DateStampFormat);
    case RouteText::TimeStamp: return QLocale().toString(now, TimeStampFormat);
    case RouteText::DatedBody:
        if (!gDateStampNewText)
            return written.toString();
        return QLocale().toString(now, PaletteFactory::DateStampFormat) + QLatin1Char('\n') + written.toString();
    case RouteText::RichTextSample: return SnippetSamples::richTextSample();
    case RouteText::VideoEmbed4by3: return SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::FourByThree);
    case RouteText::VideoEmbed16by9: return SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::SixteenByNine);
    case RouteText::BuyButtonForm: return SnippetSamples::buyButtonForm();
    }
    return {};
}

bool PaletteRouter::route(const QString &code, const PaletteDrop &drop)
{
    const PaletteRoute *row = PaletteRoutes::find(code);
    if (!row)
        return false;
    // Each type a row can hold needs a carryOut overload, or this does not compile. The row stays
    // valid throughout, since the table is not changed after it is built.
    std::visit([this, &drop](const auto &route) { carryOut(route, drop); }, *row);
    // True means the code is known, not that something was added: a video background dropped
    // outside a section cell adds nothing.
    return true;
}

void PaletteRouter::carryOut(const TextBoxRoute &row, const PaletteDrop &drop)
{
    const QPointF at(row.fromLeftEdge ? 0 : drop.point.x(), drop.point.y());
    TextBoxArguments box;
    box.text = text(row.source, row.text, drop.now);
    box.frame = QRectF(at, QSizeF(length(row.width, drop), length(row.height, drop)));
    box.fontFamily = row.fontFamily;
    box.fontSize = length(row.fontSize, drop);
    box.textColor = row.textColor;
    box.backgroundColor = row.background;
    box.cornerRadius = whole(length(row.cornerRadius, drop));
    box.opacity = row.opacity;
    box.borderStyle = row.borderStyle;
    box.borderWidth = whole(length(row.borderWidth, drop));
    box.borderColor = row.borderColor;
    box.alignment = row.alignment;
    box.textType = row.textType;
    box.fullWidth = row.fullWidth;
    // Taken before the box is added so that box and pointer can carry the same number.
    if (row.withPointerLine)
        box.groupNumber = factories_.findNextGroupNumber();
    // In the responsive layout the section's rectangle replaces the frame. The shift works with
    // that new frame and comes before the box is added.
    if (gResponsiveLayoutMode && row.placement != SectionPlacement::AtDropPoint) {
        SectionEngine &sections = factories_.sections();
        box.frame = sections.grabSectionRect(drop.point, box.frame);
        if (row.placement == SectionPlacement::SectionRectAndShift)
            sections.shiftObjectsInSection(drop.point, box.frame);
    }
    factories_.addTextBox(box);

    if (!row.withPointerLine)
        return;
    LineArguments pointer;
    // The pointer starts at the middle of the top edge. A box 100 wide at (50, 400) with zoom 1
    // gives a line from (100, 400) to (350, 300), where the smaller y is higher up.
    pointer.begin = QPointF(at.x() + whole(box.frame.width() / 2), at.y());
    pointer.end = QPointF(at.x() + length(perZoom(kPointerReach), drop), at.y() - kPointerRise);
    pointer.color = row.borderColor;
    pointer.style = kPointerStyle;
    pointer.width = box.borderWidth;
    pointer.endArrow = true;
    pointer.groupNumber = box.groupNumber;
    factories_.addTrueLine(pointer);
}

void PaletteRouter::carryOut(const ZoomBubbleRoute &row, const PaletteDrop &drop)
{
    factories_.addZoomBubbleTextbox_drag(drop.point, row.cornerRadius, row.shapeName, row.zoomBubbleFlag);
}

void PaletteRouter::carryOut(const PaletteLineRoute &row, const PaletteDrop &drop)
{
    factories_.addPaletteLine(row.code, drop.point);
}

void PaletteRouter::carryOut(const SnippetRoute &row, const PaletteDrop &drop)
{
    const QRectF frame(InsertionPoints::wholePoint(drop.point), row.size);
    // text() returns its own copy, so the temporary string made from the row's code may end with
    // this call.
    factories_.addSnippet_drag(text(row.source, QString(row.code), drop.now), frame);
    if (row.alertAfter)
        factories_.alertMoreBuyButtonStyles();
}

void PaletteRouter::carryOut(const ColumnsRoute &row, const PaletteDrop &drop)
{
    const int count = int(row.widths.size());
    if (row.factory == ColumnsRoute::Factory::addSection)
        factories_.addSection(row.widths, count, drop.point);
    else
        factories_.addTable_Responsive(row.widths, count, drop.point);
}

void PaletteRouter::carryOut(const SectionTemplateRoute &row, const PaletteDrop &drop)
{
    factories_.addSectionTemplate(row.columnCount, drop.point);
}

void PaletteRouter::carryOut(const PointRoute &row, const PaletteDrop &drop)
{
    factories_.addAtPoint(row.factory, drop.point);
}

void PaletteRouter::carryOut(const BackgroundRoute &row, const PaletteDrop &drop)
{
    const std::optional<QRectF> cell = factories_.grabOverLappingSectionCell(drop.point);
    // Over no section cell a picture code asks for a new background, and a video code does
    // nothing.
    if (!cell) {
        if (!row.video)
            factories_.newBackground();
        return;
    }
    if (row.video)
        factories_.launchVideoBackgroundWindowController();
    else
        factories_.addSectionBackgroundImage();
}
