#include "ScratchText.h"

#include <utility>

namespace {

thread_local QString kept[2];

QString &keptFor(ScratchText::Use use) { return kept[use == ScratchText::Use::Page ? 1 : 0]; }

} // namespace

QString ScratchText::take(Use use)
{
    QString text = std::exchange(keptFor(use), QString());
    text.resize(0);
    return text;
}

void ScratchText::giveBack(QString &&text, Use use)
{
    QString &keptText = keptFor(use);
    if (!text.isDetached() || text.capacity() <= keptText.capacity())
        return;
    keptText = std::move(text);
}
