#pragma once

#include "CanvasCommandFamily.h"

#include "canvas/arrange/StyleSources.h"

// The canvas's style commands: the selected text box and table become the
// style sources, whose style pasting gives to the selected texts and
// tables, and the colour panel's colour fills the selection. Each change is
// one undo step.
class StyleCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit StyleCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;
    const StyleSources &styleSources() const { return styleSources_; }

public slots:
    void grabCopyStyle();
    void applyPasteStyle();
    // Every selected element takes the colour of the sender, a colour
    // dialog, as its fill. Nothing for another sender.
    void changeColor(QObject *sender);

private:
    StyleSources styleSources_;
};
