#include "document/StagedEntries.h"

#include "support/FileTree.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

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

// A disk that takes no more: every rename refused as a full disk refuses
// it, and no copy made.
class FullDiskMoves : public FileMoves {
protected:
    int renameEntry(const QString &, const QString &) override { return ENOSPC; }
    bool copyFile(const QString &, const QString &) override { return false; }
};

// A swap that cannot finish says why and names the user's entry it could
// not replace or make, never the hidden staging folder it moved through;
// the folder stays as it was.
TEST(StagedEntriesTest, ASwapThatFailsNamesTheUsersEntryAndTheCause)
{
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const struct {
        const char *name;
        Files old;
        const char *entry;
        const char *report;
    } cases[] = {
        {"an earlier page file", {{"page.html", "old page"}}, "page.html", "could not be replaced"},
        {"a new page file", {{"mine.txt", "the user's own"}}, "page.html", "could not be made"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FileTree::write(folder.path(), c.old);
        FullDiskMoves moves;
        const ScopedSeam<FileMoves> fullDisk(&moves);
        StagedEntries staged(folder.path());
        ASSERT_TRUE(staged.ready());
        FileTree::write(QFileInfo(staged.path("page.html")).path(), {{"page.html", "new page"}});
        const OperationResult swapped = staged.swapIn({"page.html"});
        ASSERT_FALSE(swapped);
        const QString &report = swapped.errorText();
        EXPECT_TRUE(report.contains(QDir(folder.path()).filePath(QLatin1String(c.entry)))) << report.toStdString();
        EXPECT_TRUE(report.contains(QLatin1String(c.report))) << report.toStdString();
        EXPECT_TRUE(report.contains(full)) << report.toStdString();
        EXPECT_FALSE(report.contains(".quib-export")) << report.toStdString();
        Files left = FileTree::read(folder.path());
        left.removeIf([](const auto &entry) { return entry.key().startsWith(".quib-export"); });
        EXPECT_EQ(left, c.old);
    }
}

} // namespace
