/*
 * Builds a text record and places its inner views; drawing leaves m_frame unchanged.
 */
#include "myTextView.h"

#include "model/text/TextStorage.h"

myTextView::myTextView(const QRectF &frame) : m_frame(frame), m_textView(frame) {}

void myTextView::drawRect(const QRectF &rect)
{
    m_textView.setFrame(rect);
    m_coverViewFrame = rect;
}
