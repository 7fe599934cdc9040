#include "platform/HeapPolicy.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Blocks of a size the allocator would otherwise map one by one come from
// its heap, and what a run frees stays for the next.
TEST(HeapPolicy, FreedBlocksStayWithTheProcessForTheNextRun)
{
    HeapPolicy::apply();
    constexpr size_t blockSize = 512 * 1024;
    constexpr int blockCount = 64;
    const size_t mappedBefore = mallinfo2().hblkhd;

    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < blockCount; ++i) {
        blocks.push_back(std::make_unique<char[]>(blockSize));
        std::memset(blocks.back().get(), i, blockSize);
    }
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "no block was given a mapping of its own";
    blocks.clear();
    EXPECT_GE(mallinfo2().fordblks, blockSize * blockCount) << "the freed blocks were not handed back";
}

// The "THPeligible" line of the mapping that holds the address.
QString largePageEligibility(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QString &line : QString::fromLatin1(maps.readAll()).split(u'\n')) {
        // A mapping starts with its range, "first-last", in hexadecimal.
        const QStringList range = line.section(u' ', 0, 0).split(u'-');
        bool firstRead = false;
        bool lastRead = false;
        const std::uintptr_t first = range.size() == 2 ? range[0].toULongLong(&firstRead, 16) : 0;
        const std::uintptr_t last = range.size() == 2 ? range[1].toULongLong(&lastRead, 16) : 0;
        if (firstRead && lastRead)
            inside = first <= at && at < last;
        else if (inside && line.startsWith(QStringLiteral("THPeligible:")))
            return line.simplified();
    }
    return {};
}

// The heap's reserve is memory the system may back with large pages.
TEST(HeapPolicy, TheHeapReserveMayBeBackedByLargePages)
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!setting.open(QIODevice::ReadOnly) || setting.readAll().contains("[never]"))
        GTEST_SKIP() << "this system gives no large pages";
    HeapPolicy::apply();
    // Long enough to reach past where the heap's first large page can start.
    constexpr size_t blockSize = 8 * 1024 * 1024;
    const auto block = std::make_unique<char[]>(blockSize);
    const QString eligibility = largePageEligibility(block.get() + blockSize / 2);
    if (eligibility.isEmpty())
        GTEST_SKIP() << "this system does not say which mappings may take large pages";
    EXPECT_EQ(eligibility, QStringLiteral("THPeligible: 1"));
}

} // namespace
