#pragma once

#include "CanvasCommandFamily.h"
#include "CodeEditorWindowController.h"

#include <QPointer>

// The canvas's HTML snippet commands: the ready-made snippets where menu
// commands insert (SnippetFactory), the code editor on the selected
// snippet, whose save writes the edited code back into the snippet's own
// text (its style stays), the snippets' formatting flag, and the snippet
// taking its code's size (SnippetAutoSize). Each change is one undo step.
class SnippetCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit SnippetCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;
    // The code editor, once it was asked for.
    CodeEditorWindowController *codeEditorWindowController() const { return codeEditorWindowController_; }

public slots:
    void addYouTubeHTMLSnippet();
    void addPaypalSnippet();
    void addNewHTMLSnippet();
    void showCodeEditor();
    void saveCodeEditor();
    // The formatting flag of the selected HTML snippets, set or cleared.
    void applyHTMLSnippetFormattingOption();
    void removeHTMLSnippetFormattingOption();
    void autoAdjustSnippetSize();

private:
    // In the absolute layout, one HTML snippet is selected, which becomes
    // the selected snippet.
    bool showAutoAdjustSnippetSize();
    void setSnippetFormatting(bool flag);

    QPointer<CodeEditorWindowController> codeEditorWindowController_;
};
