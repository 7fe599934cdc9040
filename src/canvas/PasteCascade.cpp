/*
 * Multiplies a step by a running count, so a copy is followed by offsets of 10, 20, 30 and newly
 * noticed contents by 0, 10, 20.
 */
#include "PasteCascade.h"

void PasteCascade::copied(const ClipboardMark &mark)
{
    mark_ = mark;
    number_ = 1;
    delta_ = QPointF(StepLength, StepLength);
}

void PasteCascade::notice(const ClipboardMark &mark)
{
    if (mark.sameContents(mark_))
        return;
    mark_ = mark;
    number_ = 0;
    delta_ = QPointF(StepLength, StepLength);
}

QPointF PasteCascade::nextOffset(bool cascades)
{
    if (!cascades) {
        number_ = 0;
        delta_ = QPointF();
    }
    const QPointF offset = delta_ * number_;
    ++number_;
    return offset;
}
