/*
 * Holds one styled text; the setters all go through setAttributedText(), which compares, stores
 * and signals.
 */
#include "TextStorage.h"

TextStorage::TextStorage(const AttributedText &text) : text_(text) {}

std::optional<TextStyle> TextStorage::attributes() const
{
    if (isEmpty())
        return std::nullopt;
    return text_.style;
}

void TextStorage::setString(const QString &string)
{
    setAttributedText({string, text_.style});
}

void TextStorage::setStyle(const TextStyle &style)
{
    setAttributedText({text_.string, style});
}

void TextStorage::setAttributedText(const AttributedText &text)
{
    if (text == text_)
        return;
    // Stored before the signal, so slots read the new text; an equal text has already returned
    // without one.
    text_ = text;
    emit didProcessEditing();
}

std::unique_ptr<TextStorage> TextStorage::copy() const
{
    return std::make_unique<TextStorage>(text_);
}
