#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// One step of a random session: a kind of the step table and the number
// that settles its choices (which element, which command, how far). The
// choices are taken afresh from the page the step meets, so a step stays a
// step of the same kind when the steps before it change.
struct CommandStep {
    QString kind;
    std::uint32_t argument = 0;

    bool operator==(const CommandStep &) const = default;
};

using StepList = QList<CommandStep>;
