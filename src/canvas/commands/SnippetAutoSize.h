#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

class SKTText;

// Writes an HTML snippet's size on the page into the width and height
// attributes of its code, so that the published embed matches the box.
class SnippetAutoSize {
public:
    // The code with every copy of its first width token and then of its
    // first height token replaced by the size in whole numbers, unquoted;
    // none when either attribute is missing. A token runs to where its
    // value ends: past a closing quote, else to a blank, ">" or the end.
    static std::optional<QString> resizedCode(const QString &code, const QSizeF &size);

    // The snippet's code follows its bounds, as a change of its text that
    // undo knows; nothing changes when the code has no size to rewrite.
    static void autoAdjustSnippetSize(SKTText &snippet);
};
