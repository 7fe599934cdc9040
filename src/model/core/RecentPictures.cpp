/*
 * Looks up pictures by their file bytes in a list ordered by use, decoding and adding those it
 * lacks and dropping from the front whatever exceeds the budget.
 */
#include "RecentPictures.h"

#include <QMutexLocker>

namespace {

// A few pictures of a page at full size.
constexpr qsizetype kSharedBudget = qsizetype(64) << 20;

} // namespace

RecentPictures &RecentPictures::shared()
{
    static RecentPictures pictures(kSharedBudget);
    return pictures;
}

std::optional<QImage> RecentPictures::decoded(const QByteArray &bytes,
                                              const std::function<std::optional<QImage>(const QByteArray &)> &decode)
{
    {
        const QMutexLocker locked(&mutex_);
        // Searched from the newest end; a hit moves to that end, so the front stays the least
        // recently used.
        for (qsizetype i = entries_.size() - 1; i >= 0; --i)
            if (entries_.at(i).bytes == bytes) {
                entries_.move(i, entries_.size() - 1);
                return entries_.constLast().image;
            }
    }
    // Decoded unlocked: another thread may decode the same bytes meanwhile,
    // which costs time, not correctness.
    std::optional<QImage> image = decode(bytes);
    if (!image || image->isNull())
        return image;
    const QMutexLocker locked(&mutex_);
    Entry entry{bytes, *image};
    if (entry.cost() > budget_)
        return image;
    entries_.append(std::move(entry));
    qsizetype held = 0;
    for (const Entry &kept : std::as_const(entries_))
        held += kept.cost();
    // The new entry sits last and fits the budget alone, so the loop stops before reaching it.
    while (held > budget_) {
        held -= entries_.constFirst().cost();
        entries_.removeFirst();
    }
    return image;
}

qsizetype RecentPictures::size() const
{
    const QMutexLocker locked(&mutex_);
    return entries_.size();
}
