#pragma once

#include "CanvasCommandFamily.h"
#include "SectionEditorWindowController.h"

#include <QPointer>

class SKTTable;

// The canvas's commands on responsive sections: their handle bars
// (SectionFactory) and the section column editor on the one selected
// section, which becomes the selected table. The editor window answers the
// menu command that opens the editor, by its own validation; the canvas's
// context menu offers none.
class SectionCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit SectionCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

    // The section's handle bar, added into the command that is making the
    // section; nothing when unbound.
    void addHandleBarForSection(SKTTable *section);
    // A page read before it had a window got no handle bars for its sections
    // (they come through the window): each section without one gets a group
    // of its own and its bar. Nothing to undo, nothing edited.
    void giveSectionsTheirHandleBars();
    // Always false: the context menu offers no section editor. One selected
    // section becomes the selected table.
    bool showSectionEditorFlag();
    // Exactly one element is selected and it is a section or section
    // template.
    bool hasOneSectionSelected() const;
    // The editor on the one selected section; nothing when the selected
    // table is no section.
    void configureSectionWindowController();
    // Writes the editor's columns into the selected section as one undo
    // step (SectionColumns) and closes the editor.
    void saveSectionEditorWindowController();
    void hideSectionEditorWindowController();
    // Made on first use, kept for the canvas's life; none before.
    SectionEditorWindowController *sectionEditorWindowController() const { return sectionEditorWindowController_; }

private:
    QPointer<SectionEditorWindowController> sectionEditorWindowController_;
};
