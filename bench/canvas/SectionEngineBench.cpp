#include "CanvasBenchPage.h"

#include "canvas/GraphicSelection.h"
#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/factories/FormBuilder.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/core/WindowControllerServices.h"
#include "model/records/myTextView.h"
#include "platform/Seam.h"
#include "platform/TextForms.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSections = 50;
constexpr int kColumns = 2;
constexpr int kCellWidth = 300;
constexpr int kMemberHeight = 20;

// A responsive page of range(0) elements: 50 sections of two cells stacked
// without gaps, each with its handle bar, and the other elements stacked in
// the cells so that every cell is full to its bottom.
struct SectionedPage {
    explicit SectionedPage(int count)
    {
        gResponsiveLayoutMode = true;
        gSectionGroups = true;
        const int membersPerSection = std::max(kColumns, (count - 2 * kSections) / kSections);
        const int rowsPerCell = membersPerSection / kColumns;
        const int cellHeight = rowsPerCell * kMemberHeight;
        std::vector<SKTDocument::GraphicPtr> members;
        std::vector<SKTDocument::GraphicPtr> sections;
        for (int s = 0; s < kSections; ++s) {
            const int number = s + 1;
            const double top = s * cellHeight;
            sections.push_back(section(number, top, cellHeight));
            auto bar = std::make_shared<SKTText>();
            bar->setBounds(QRectF(-40, top, 30, cellHeight));
            bar->setTextType(QString(SKTGraphic::HandleBarTextType));
            bar->setGroupNumber(1000 + number);
            bar->setSectionNumber(number);
            members.push_back(bar);
            for (int m = 0; m < rowsPerCell * kColumns; ++m) {
                auto member = std::make_shared<SKTText>();
                const int column = m % kColumns;
                member->setBounds(QRectF(column * kCellWidth + 3, top + (m / kColumns) * kMemberHeight, 294,
                                         kMemberHeight));
                member->setSectionNumber(number);
                member->setSectionRowSpot(0);
                member->setSectionColumnSpot(column);
                member->setGroupNumber(SKTGraphic::NoMembership);
                member->setFormOptionTag(SKTGraphic::NoMembership);
                members.push_back(member);
            }
        }
        members.insert(members.end(), sections.begin(), sections.end());
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < int(members.size()); ++i)
            indexes << i;
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(members, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        canvas.setFrameSize(QSizeF(1000, 1000));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }
    ~SectionedPage() { resetEditionSettings(); }

    static SKTDocument::GraphicPtr section(int number, double top, int cellHeight)
    {
        QVariantList cells;
        for (int column = 0; column < kColumns; ++column) {
            auto cell = std::make_shared<myTextView>();
            cell->setColumnSpot(column);
            cell->setWidth(kCellWidth);
            cell->setHeight(cellHeight);
            cell->setSectionNumber(number);
            cells << QVariant::fromValue(cell);
        }
        std::shared_ptr<SKTTable> table = SKTTable::initWithProperties(
            {{"bounds", TextForms::stringFromRect(QRectF(0, top, kColumns * kCellWidth, cellHeight))},
             {"numOfRows", "1"},
             {"numOfColumns", QString::number(kColumns)},
             {"cellArray", cells},
             {SKTTable::GridTypeKey, QString(SKTTable::SectionGridType)}});
        table->setSectionNumber(number);
        table->setGroupNumber(1000 + number);
        return table;
    }

    Application application;
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
};

// A text field placed near the top of the first cell of the top section, one
// undo group: the cell's lower members move down, the section grows, and
// the 49 sections below move with all their elements. Each placement is
// taken back, untimed, before the next.
void BM_PlaceFieldInFullSection(benchmark::State &state)
{
    SectionedPage page(int(state.range(0)));
    UndoManager &undo = page.document.undoManager();
    for (auto _ : state) {
        {
            const UndoGroup group(undo);
            FormBuilder(page.canvas).addTextField(QPointF(50, 5));
        }
        state.PauseTiming();
        undo.undo();
        state.ResumeTiming();
    }
    state.counters["elements"] = double(page.document.graphicsCount());
}
BENCHMARK(BM_PlaceFieldInFullSection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Making room alone for an element of 40 points at the top of the first
// cell, on the same pages; taken back untimed.
void BM_ShiftObjectsInSection(benchmark::State &state)
{
    SectionedPage page(int(state.range(0)));
    UndoManager &undo = page.document.undoManager();
    for (auto _ : state) {
        {
            const UndoGroup group(undo);
            page.canvas.sections().shiftObjectsInSection(QPointF(50, 5), QRectF(3, 7, 294, 40));
        }
        state.PauseTiming();
        undo.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShiftObjectsInSection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The editor window as far as the section engine asks it after a layout:
// the section's members are placed by their alignment.
class AligningWindow : public WindowControllerServices {
public:
    explicit AligningWindow(SKTGraphicView &canvas) : canvas_(canvas) {}
    void refocusResponsiveAlignment(SKTGraphic *section) override
    {
        ResponsiveAlignmentCommands(canvas_).refocusResponsiveAlignment(section);
    }

private:
    SKTGraphicView &canvas_;
};

// Every section laid out again, as opening a page does, with every member
// keeping its size and aligned left, centred or right in turn: the cells
// are found once per section, not by a walk of the page per member.
void BM_ReAlignAllSectionObjectsWithAlignment(benchmark::State &state)
{
    SectionedPage page(int(state.range(0)));
    int n = 0;
    for (SKTText *text : page.document.graphicsOfKind<SKTText>()) {
        if (text->textType() == SKTGraphic::HandleBarTextType)
            continue;
        text->setResponsiveResizeFlag(1);
        text->setBounds(QRectF(text->bounds().topLeft(), QSizeF(100, kMemberHeight)));
        text->setResponsiveAlignment(1 + n++ % 3);
    }
    AligningWindow window(page.canvas);
    const ScopedSeam<WindowControllerServices> seam(&window);
    for (auto _ : state)
        page.canvas.sections().reAlignAllSectionObjects();
    state.counters["elements"] = double(page.document.graphicsCount());
}
BENCHMARK(BM_ReAlignAllSectionObjectsWithAlignment)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
