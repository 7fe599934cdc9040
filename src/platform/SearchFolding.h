#pragma once

#include <QString>

// How the searches of lists compare text: whatever the letter case and
// accents.
class SearchFolding {
public:
    SearchFolding() = delete;

    // The text as it is compared: decomposed, accents and other combining
    // marks dropped, case folded.
    static QString folded(const QString &text);
    // An empty search finds everything.
    static bool matches(const QString &foldedText, const QString &foldedSearch)
    {
        return foldedSearch.isEmpty() || foldedText.contains(foldedSearch);
    }
};
