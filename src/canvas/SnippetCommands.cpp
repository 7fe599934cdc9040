/*
 * Carries out the snippet commands through helpers of the base class: runCommand wraps insertion
 * and resizing, recordSelectionEdit the formatting flag. The code editor and the size command work
 * on the canvas's selected snippet, and only if onPage still returns it. Code travels from the
 * snippet into the editor window and back when its save button calls saveCodeEditor.
 */
#include "SnippetCommands.h"

#include "SKTGraphicView.h"

#include "canvas/commands/SnippetAutoSize.h"
#include "canvas/factories/SnippetFactory.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <QPlainTextEdit>
#include <QPushButton>

std::optional<bool> SnippetCommands::answers(CommandPredicate predicate)
{
    if (predicate == CommandPredicate::showAutoAdjustSnippetSize)
        return showAutoAdjustSnippetSize();
    // An empty result means the predicate is not handled here, which differs from answering false.
    return std::nullopt;
}

void SnippetCommands::addYouTubeHTMLSnippet()
{
    runCommand([this] { SnippetFactory(canvas_).addYouTubeHTMLSnippet(); });
}

void SnippetCommands::addPaypalSnippet()
{
    runCommand([this] { SnippetFactory(canvas_).addPaypalSnippet(); });
}

void SnippetCommands::addNewHTMLSnippet()
{
    runCommand([this] { SnippetFactory(canvas_).addNewHTMLSnippet(); });
}

void SnippetCommands::showCodeEditor()
{
    SKTText *snippet = onPage(canvas_.selectedSnippet());
    if (!snippet)
        return;
    // The window is reused, and its button is connected only on creation, so one click saves once.
    // If the window is destroyed, the QPointer turns null and the next call builds and connects a
    // new one.
    if (!codeEditorWindowController_) {
        codeEditorWindowController_ = new CodeEditorWindowController(&canvas_);
        connect(codeEditorWindowController_->saveButton(), &QPushButton::clicked, this,
                &SnippetCommands::saveCodeEditor);
    }
    codeEditorWindowController_->show();
    codeEditorWindowController_->raise();
    // Each opening loads the snippet's current code and replaces whatever text the editor still
    // held.
    codeEditorWindowController_->codeEditorTextView()->setPlainText(snippet->contents().string());
}

void SnippetCommands::saveCodeEditor()
{
    if (!codeEditorWindowController_)
        return;
    // Hidden before the snippet is looked up, so saving closes the window even when there is
    // nothing to write to.
    codeEditorWindowController_->hide();
    // A snippet an undo step keeps after it left the page takes no code.
    SKTText *snippet = onPage(canvas_.selectedSnippet());
    if (!snippet)
        return;
    // Replaced as a script replaces a text: one undo step, in the text storage it has.
    const UndoGroup group(canvas_.document().undoManager());
    snippet->setScriptingContents(codeEditorWindowController_->codeEditorTextView()->toPlainText());
}

void SnippetCommands::setSnippetFormatting(bool flag)
{
    recordSelectionEdit([flag](const QList<SKTGraphic *> &selected) {
        // In a mixed selection, elements other than HTML snippets keep their flag.
        for (SKTGraphic *graphic : selected)
            if (qobject_cast<SKTText *>(graphic) && graphic->textType() == TextTypes::HTMLSnippet)
                graphic->setSnippetFormatFlag(flag);
    });
}

void SnippetCommands::applyHTMLSnippetFormattingOption() { setSnippetFormatting(true); }

void SnippetCommands::removeHTMLSnippetFormattingOption() { setSnippetFormatting(false); }

bool SnippetCommands::showAutoAdjustSnippetSize()
{
    if (gResponsiveLayoutMode)
        return false;
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    auto *snippet = selected.size() == 1 ? qobject_cast<SKTText *>(selected.first()) : nullptr;
    if (!snippet || snippet->textType() != TextTypes::HTMLSnippet)
        return false;
    // This query has a side effect: it sets the snippet that autoAdjustSnippetSize later works on.
    canvas_.setSelectedSnippet(snippet);
    return true;
}

void SnippetCommands::autoAdjustSnippetSize()
{
    SKTText *snippet = onPage(canvas_.selectedSnippet());
    if (!snippet)
        return;
    runCommand([snippet] { SnippetAutoSize::autoAdjustSnippetSize(*snippet); });
}
