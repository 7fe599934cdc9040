#pragma once

#include <QHash>
#include <QLatin1String>
#include <QStringList>

#include <optional>

// The body lines that hold a class marker ("<div class=text" followed by a
// number, then a space or ">"), indexed once by that number: for each
// number the last line that holds it. Saves a search of every line per
// element.
class BodyLineIndex {
public:
    BodyLineIndex(const QStringList &lines, QLatin1String classMarker);

    // The index of the last line holding the marker with the number.
    std::optional<qsizetype> lastLine(int number) const;

private:
    // By the number; only digits written as the number itself counts, so
    // "text01" is no text 1.
    QHash<int, qsizetype> lastLines_;
};
