/*
 * Passes an editor's text into the storage and signals around the first real change.
 */
#include "TextEditingSession.h"

#include "TextStorage.h"

TextEditingSession::TextEditingSession(TextStorage *storage, const QRectF &frame, const QSizeF &minimumSize,
                                       const QSizeF &maximumSize)
    : storage_(storage), frame_(frame), minimumSize_(minimumSize), maximumSize_(maximumSize)
{
}

void TextEditingSession::textDidChange(const QString &text)
{
    if (!storage_ || storage_->string() == text)
        return;
    const bool first = !changed_;
    // Set before the signal, so a call made from a slot is not taken for the first change again.
    changed_ = true;
    if (first)
        emit firstChangeWillHappen();
    storage_->setString(text);
    if (first)
        emit firstChangeDidHappen();
}
