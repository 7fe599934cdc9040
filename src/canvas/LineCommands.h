#pragma once

#include "CanvasCommandFamily.h"

#include "canvas/factories/LineFactory.h"

// The canvas's line commands (LineFactory): a solid, dashed or dotted line
// where menu commands insert, and the arrow heads of the selected lines.
// Each is one undo group on the bound page.
class LineCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit LineCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

public slots:
    void addLine();
    void addLineDashed();
    void addLineDotted();
    void drawStartArrow();
    void hideStartArrow();
    void drawEndArrow();
    void hideEndArrow();

private:
    void addMenuLine(QLatin1String style);
    void setArrowCommand(LineFactory::ArrowEnd end, bool drawn);
};
