/*
 * Sets up the in-place editor from its session: style, text, selection and geometry first, then
 * the connection that sends each change to the session and refits the height. The session is held
 * by a guarded pointer, so edits after its deletion go nowhere.
 */
#include "InPlaceTextEditor.h"

#include "model/text/TextEditingSession.h"
#include "model/text/TextStorage.h"

#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cmath>

InPlaceTextEditor::InPlaceTextEditor(TextEditingSession *session, double scale, QWidget *parent)
    : QPlainTextEdit(parent), session_(session), scale_(scale)
{
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    document()->setDocumentMargin(0);

    const TextStorage *storage = session->textStorage();
    if (storage) {
        const TextStyle &style = storage->style();
        QFont font = this->font();
        if (style.fontFamily)
            font.setFamily(*style.fontFamily);
        if (style.pointSize > 0)
            font.setPointSizeF(style.pointSize * scale);
        setFont(font);
        if (style.color.isValid())
            colours.setColor(QPalette::Text, style.color);
        // Filled before textChanged is connected, so the initial text is not reported as an edit.
        setPlainText(storage->string());
    }
    setPalette(colours);
    selectAll();

    const QRectF frame = session->frame();
    setGeometry(QRectF(frame.topLeft() * scale, frame.size() * scale).toAlignedRect());
    fitHeightToText();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (session_)
            session_->textDidChange(toPlainText());
        fitHeightToText();
    });
}

void InPlaceTextEditor::fitHeightToText()
{
    if (!session_)
        return;
    // A plain text document's layout gives its height in lines, not pixels, hence the line
    // spacing.
    const double lines = document()->documentLayout()->documentSize().height();
    const double textHeight = lines * fontMetrics().lineSpacing();
    const double minimum = session_->minimumSize().height() * scale_;
    // std::clamp needs its upper bound no smaller than its lower. With bounds of 30 and 90, three
    // lines of 24 give 72, and five give 90.
    const double maximum = std::max(minimum, session_->maximumSize().height() * scale_);
    resize(width(), int(std::ceil(std::clamp(textHeight, minimum, maximum))));
}
