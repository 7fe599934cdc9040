#include "platform/HeapPolicy.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Blocks of a size the allocator would otherwise map one by one come from
// its heap, and what a run frees stays for the next.
TEST(HeapPolicy, FreedBlocksStayWithTheProcessForTheNextRun)
{
    HeapPolicy::keepFreedMemory();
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

} // namespace
