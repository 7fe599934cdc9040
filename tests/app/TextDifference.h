/*
 * Cuts two texts to the same window around their first mismatch.
 */
#pragma once

#include <QString>

#include <algorithm>
#include <string>

// The two texts around where they first differ.
inline std::string textDifference(const QString &expected, const QString &actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected.at(at) == actual.at(at))
        ++at;
    // A mismatch at 100 shows characters 20 to 219; equal texts show their last 80.
    const qsizetype from = std::max<qsizetype>(0, at - 80);
    return ("expected ..." + expected.mid(from, 200) + "...\nactual   ..." + actual.mid(from, 200) + "...")
        .toStdString();
}
