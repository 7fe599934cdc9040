#pragma once

#include "AttributedText.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The styled text of a text element or a table cell, shared by reference
// between its owner, the in-place editor (which writes every keystroke into
// it) and scripts. It has one style for all its characters; an empty text
// has no characters to carry it, so it answers no attributes, but keeps the
// style for the characters that come.
class TextStorage : public QObject {
    Q_OBJECT

public:
    explicit TextStorage(const AttributedText &text = {});

    const QString &string() const { return text_.string; }
    const TextStyle &style() const { return text_.style; }
    const AttributedText &attributedText() const { return text_; }
    bool isEmpty() const { return text_.string.isEmpty(); }
    // The style the characters carry; none for an empty text.
    std::optional<TextStyle> attributes() const;

    // Edits. Each real change is followed by didProcessEditing().
    // Replaces every character; the style stays.
    void setString(const QString &string);
    // Gives the whole text this style.
    void setStyle(const TextStyle &style);
    void setAttributedText(const AttributedText &text);

    // An equal text in a new storage that nobody observes.
    std::unique_ptr<TextStorage> copy() const;

signals:
    void didProcessEditing();

private:
    AttributedText text_;
};
