#include "SharedTexts.h"

#include "FlattenedRule.h"

#include <array>

namespace {

// A direct-mapped table by hash: an equal text in its slot is shared, any
// other takes the slot. It never grows, and a miss costs no more than the
// copy it makes anyway.
constexpr size_t kSlots = 1024;
thread_local std::array<QString, kSlots> tSlots;

} // namespace

QString SharedTexts::text(QStringView text)
{
    if (text.isEmpty() || text.size() > LongestShared)
        return text.toString();
    QString &slot = tSlots[FlattenedRule::Name::hashOf(text) % kSlots];
    if (slot != text)
        slot = text.toString();
    return slot;
}
