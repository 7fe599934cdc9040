/*
 * Turns the canvas's line commands into LineFactory calls, which run through the base class's
 * runCommand. The add commands differ only in the style they pass to addMenuLine, the arrow
 * commands in the line end and the drawn flag they pass to setArrowCommand. Which arrow commands
 * fit the selection is asked of the canvas's queries.
 */
#include "LineCommands.h"

#include "SKTGraphicView.h"

std::optional<bool> LineCommands::answers(CommandPredicate predicate)
{
    using P = CommandPredicate;
    switch (predicate) {
    case P::arrowOptionsShown: return canvas_.queries().arrowOptionsShown();
    case P::showDrawStartArrow: return canvas_.queries().showDrawStartArrow();
    case P::showHideStartArrow: return canvas_.queries().showHideStartArrow();
    case P::showDrawEndArrow: return canvas_.queries().showDrawEndArrow();
    case P::showHideEndArrow: return canvas_.queries().showHideEndArrow();
    // No value means the predicate is not one of this family's, unlike false, which is an answer.
    default: return std::nullopt;
    }
}

void LineCommands::addMenuLine(QLatin1String style)
{
    runCommand([this, style] { LineFactory(canvas_).addMenuLine(style); });
}

void LineCommands::addLine() { addMenuLine(LineFactory::Solid); }

void LineCommands::addLineDashed() { addMenuLine(LineFactory::Dashed); }

void LineCommands::addLineDotted() { addMenuLine(LineFactory::Dotted); }

void LineCommands::drawStartArrow() { setArrowCommand(LineFactory::ArrowEnd::Start, true); }

void LineCommands::hideStartArrow() { setArrowCommand(LineFactory::ArrowEnd::Start, false); }

void LineCommands::drawEndArrow() { setArrowCommand(LineFactory::ArrowEnd::End, true); }

void LineCommands::hideEndArrow() { setArrowCommand(LineFactory::ArrowEnd::End, false); }

void LineCommands::setArrowCommand(LineFactory::ArrowEnd end, bool drawn)
{
    runCommand([this, end, drawn] { LineFactory(canvas_).setArrow(canvas_.selectedGraphics(), end, drawn); });
}
