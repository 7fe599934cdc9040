#pragma once

#include <QHash>
#include <QLatin1String>
#include <QString>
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
    // By the number's digits as written, so "text01" is no text 1.
    QHash<QString, qsizetype> lastLines_;
};
