#include "ScratchText.h"

#include <utility>

namespace {

thread_local QString kept;

} // namespace

QString ScratchText::take()
{
    QString text = std::exchange(kept, QString());
    text.resize(0);
    return text;
}

void ScratchText::giveBack(QString &&text)
{
    if (!text.isDetached() || text.capacity() <= kept.capacity())
        return;
    kept = std::move(text);
}
