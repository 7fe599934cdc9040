#include "document/StagedEntries.h"

#include "support/FileTree.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// New entries take the places of the ones named, the named ones without a
// new entry go, everything else stays; an entry not named is never
// replaced, and then nothing moves. No staging folder is left behind.
TEST(StagedEntriesTest, SwapsInOnlyWhatMayBeReplaced)
{
    const struct {
        const char *name;
        QStringList replaced;
        bool swapped;
        Files after;
    } cases[] = {
        {"replacing a and c",
         {"a", "c"},
         true,
         {{"a", "new a"}, {"b", "<folder>"}, {"b/inner", "new inner"}, {"d", "old d"}}},
        {"d not to be replaced", {"a"}, false, {{"a", "old a"}, {"c", "old c"}, {"d", "old d"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FileTree::write(folder.path(), {{"a", "old a"}, {"c", "old c"}, {"d", "old d"}});
        {
            StagedEntries staged(folder.path());
            ASSERT_TRUE(staged.ready());
            FileTree::write(staged.path("b"), {{"inner", "new inner"}});
            FileTree::write(QFileInfo(staged.path("a")).path(), {{"a", "new a"}});
            if (!c.swapped)
                FileTree::write(QFileInfo(staged.path("d")).path(), {{"d", "new d"}});
            EXPECT_EQ(bool(staged.swapIn(c.replaced)), c.swapped);
        }
        EXPECT_EQ(FileTree::read(folder.path()), c.after);
    }
}

} // namespace
