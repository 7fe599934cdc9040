#pragma once

#include <QLatin1String>
#include <QList>
#include <QStringList>

#include <optional>

// The columns of a section or proportional table as weights: each text
// read as its whole number ("6"), shares of the width in proportion.
class ColumnWeights {
public:
    ColumnWeights() = delete;

    // The weights of the columns 0 ... count - 1. None, with a line in the
    // log naming the factory, when there is no column, fewer weights than
    // columns, or weights that add up to 0 or less: such columns cannot
    // share a width.
    static std::optional<QList<int>> read(const QStringList &weights, int count, QLatin1String factory);
};
