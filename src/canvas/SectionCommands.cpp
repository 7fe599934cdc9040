/*
 * Gives sections their handle bars and runs the column editor from opening to save. The editor
 * opens on the canvas's selected table, which configureSectionWindowController first points at the
 * single selected section. The editor's Save button leads back here, where the columns are written
 * as one command and the window is hidden for reuse.
 */
#include "SectionCommands.h"

#include "SKTGraphicView.h"

#include "canvas/factories/SectionColumns.h"
#include "canvas/factories/SectionFactory.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"

#include <QPushButton>

std::optional<bool> SectionCommands::answers(CommandPredicate predicate)
{
    // An empty result, unlike false, leaves the predicate unanswered.
    if (predicate == CommandPredicate::showSectionEditorFlag)
        return showSectionEditorFlag();
    return std::nullopt;
}

void SectionCommands::addHandleBarForSection(SKTTable *section)
{
    if (canvas_.boundDocument() && section)
        SectionFactory(canvas_).addHandleBarForSection(*section);
}

void SectionCommands::giveSectionsTheirHandleBars()
{
    if (!canvas_.boundDocument() || !gResponsiveLayoutMode || !gSectionGroups)
        return;
    SKTDocument &page = canvas_.document();
    QList<SKTTable *> barless;
    // The sections are gathered first, so the page's tables are not walked while bars are being
    // added.
    for (SKTTable *table : page.tables())
        if (table->sectionKind() == SKTGraphic::SectionKind::Section
            && !canvas_.queries().grabHandleBarForSection(table))
            barless << table;
    if (barless.isEmpty())
        return;
    // The edited flag is noted here and put back at the end, so the new groups and bars leave it
    // as it was. Undo registration is off for the same stretch, and a return added in between
    // would leave it off.
    const bool edited = page.isDocumentEdited();
    UndoManager &undo = page.undoManager();
    undo.disableUndoRegistration();
    // A section keeps a group that is its own alone, as the page was saved
    // with it; one without a group, or sharing it, takes the next free one.
    const auto ownsItsGroup = [&page](const SKTTable *section) {
        if (section->groupNumber() == SKTGraphic::NoMembership)
            return false;
        for (int i = 0; i < page.graphicsCount(); ++i)
            if (page.graphicAt(i) != section && page.graphicAt(i)->groupNumber() == section->groupNumber())
                return false;
        return true;
    };
    for (SKTTable *table : std::as_const(barless)) {
        // Checked afresh for each section, since earlier turns change groups: if two sections
        // alone share group 3, the first takes a free number, after which the second owns 3 and
        // keeps it.
        if (!ownsItsGroup(table))
            table->setGroupNumber(page.findNextGroupNumber());
        SectionFactory(canvas_).addHandleBarForSection(*table);
    }
    undo.enableUndoRegistration();
    page.setDocumentEdited(edited);
}

bool SectionCommands::showSectionEditorFlag()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (selected.size() == 1 && selected.first()->isSection())
        canvas_.assignNewSelectedTable(qobject_cast<SKTTable *>(selected.first()),
                                       QStringLiteral("showSectionEditorFlag"));
    return false;
}

bool SectionCommands::hasOneSectionSelected() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    return selected.size() == 1 && selected.first()->isSection();
}

void SectionCommands::configureSectionWindowController()
{
    if (hasOneSectionSelected())
        canvas_.assignNewSelectedTable(qobject_cast<SKTTable *>(canvas_.selectedGraphics().first()),
                                       QStringLiteral("configureSectionWindowController"));
    // Without a single selected section, a section that is already the selected table is edited.
    SKTTable *section = canvas_.selectedTable();
    if (!section || !section->isSection())
        return;
    if (!sectionEditorWindowController_) {
        sectionEditorWindowController_ = new SectionEditorWindowController(&canvas_);
        connect(sectionEditorWindowController_->saveButton(), &QPushButton::clicked, this,
                &SectionCommands::saveSectionEditorWindowController);
        // Centred over the canvas's window at creation only: the editor is 640 by 320, so over a
        // window centred at (800, 500) its corner lands at (481, 341).
        sectionEditorWindowController_->move(canvas_.window()->frameGeometry().center()
                                             - sectionEditorWindowController_->rect().center());
    }
    sectionEditorWindowController_->openOnSection(*section);
    sectionEditorWindowController_->show();
    sectionEditorWindowController_->raise();
}

void SectionCommands::saveSectionEditorWindowController()
{
    if (!sectionEditorWindowController_)
        return;
    const int count = sectionEditorWindowController_->chosenColumnCount();
    const QList<SectionColumns::Column> columns = sectionEditorWindowController_->columns();
    // The columns are captured by reference, so the command must run before this method returns.
    // The list holds twelve or more tiles whatever the count, hence both are passed.
    runCommand([this, count, &columns] { SectionColumns(canvas_).save(count, columns); });
    hideSectionEditorWindowController();
}

void SectionCommands::hideSectionEditorWindowController()
{
    if (sectionEditorWindowController_)
        sectionEditorWindowController_->hide();
}
