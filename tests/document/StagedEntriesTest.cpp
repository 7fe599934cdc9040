#include "document/StagedEntries.h"

#include "support/FileTree.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// New entries take the places of the ones named, the named ones without a
// new entry go, everything else stays. An entry not named is never
// replaced, and then nothing moves; a move that fails halfway puts back
// what moved before it. No staging folder is left behind.
TEST(StagedEntriesTest, SwapsInOnlyWhatMayBeReplacedAndAllOrNothing)
{
    const Files old{{"a", "old a"}, {"c", "old c"}, {"d", "old d"}};
    const struct {
        const char *name;
        QStringList replaced;
        // Whether a new d is made too.
        bool newD;
        // The new file the moves cannot copy (renames refused), if any.
        const char *failing;
        bool swapped;
        Files after;
    } cases[] = {
        {"replacing a and c",
         {"a", "c"},
         false,
         nullptr,
         true,
         {{"a", "new a"}, {"b", "<folder>"}, {"b/inner", "new inner"}, {"d", "old d"}}},
        {"d not to be replaced", {"a", "c"}, true, nullptr, false, old},
        {"the new folder b failing to move", {"a", "c"}, false, "inner", false, old},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FileTree::write(folder.path(), old);
        CopyingMoves moves{QString::fromLatin1(c.failing)};
        std::optional<ScopedSeam<FileMoves>> failingMoves;
        if (c.failing)
            failingMoves.emplace(&moves);
        {
            StagedEntries staged(folder.path());
            ASSERT_TRUE(staged.ready());
            FileTree::write(staged.path("b"), {{"inner", "new inner"}});
            FileTree::write(QFileInfo(staged.path("a")).path(), {{"a", "new a"}});
            if (c.newD)
                FileTree::write(QFileInfo(staged.path("d")).path(), {{"d", "new d"}});
            EXPECT_EQ(bool(staged.swapIn(c.replaced)), c.swapped);
        }
        EXPECT_EQ(FileTree::read(folder.path()), c.after);
    }
}

} // namespace
