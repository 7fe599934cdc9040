/*
 * Moves files and folders inside temporary directories and compares the whole tree before and
 * after. FileTree::write lays out the files, FileTree::read returns a map from relative path to
 * content, and the move runs through FileMoves::current(), which a ScopedSeam can point at a
 * CopyingMoves so that moving by copy is covered too. The tests go from single moves that succeed,
 * through single moves that fail, to a list of moves that must succeed or be undone as a whole.
 */
#include "model/datacentre/FileMoves.h"

#include "support/FileTree.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds a file at the top, one two folders down and a hidden one, so a move that misses nested or
// dot files shows up as a difference.
const QMap<QString, QByteArray> kPageFolder{{QStringLiteral("image1.png"), "picture"},
                                           {QStringLiteral("sub/deeper/notes.txt"), "notes"},
                                           {QStringLiteral(".hidden"), "hidden"}};

// A move lands every byte at the target and nothing stays behind, whether
// the file system renames or the move has to copy.
TEST(FileMoves, MovesFilesAndFoldersWholeByRenameOrByCopy)
{
    // Lives outside the loop because the table keeps its address; the seam made in each round ends
    // before it does.
    CopyingMoves copying;
    struct Case {
        const char *label;
        FileMoves *moves;
        bool folder;
    };
    const Case cases[] = {
        {"renamed file", nullptr, false},
        {"renamed folder", nullptr, true},
        {"copied file", &copying, false},
        {"copied folder", &copying, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ScopedSeam<FileMoves> seam(c.moves);
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("from"));
        const QString target = root.filePath(QStringLiteral("to"));
        if (c.folder) {
            FileTree::write(source, kPageFolder);
        } else {
            FileTree::write(root.path(), {{QStringLiteral("from"), "page text"}});
        }
        const QMap<QString, QByteArray> before = FileTree::read(root.path());

        ASSERT_TRUE(FileMoves::current().move(source, target));
        EXPECT_FALSE(QFileInfo::exists(source));
        // The expected tree is the old one with the leading "from" replaced: mid(4) turns
        // "from/sub/deeper/notes.txt" into "to/sub/deeper/notes.txt", and the bare key "from" into
        // "to".
        QMap<QString, QByteArray> expected;
        for (auto it = before.begin(); it != before.end(); ++it)
            expected.insert(QStringLiteral("to") + it.key().mid(4), it.value());
        EXPECT_EQ(FileTree::read(root.path()), expected);
    }
}

// A move that cannot complete keeps its source as it was and leaves no
// partial copy; it never replaces what is at the target.
TEST(FileMoves, AFailedMoveKeepsTheSourceAndLeavesNoCopy)
{
    struct Case {
        const char *label;
        QString failingCopy;
        bool targetTaken;
        bool linkInside;
    };
    const Case cases[] = {
        {"a copy fails midway", QStringLiteral("notes.txt"), false, false},
        {"the target is taken", QString(), true, false},
        {"a link inside is not followed", QString(), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        CopyingMoves copying(c.failingCopy);
        ScopedSeam<FileMoves> seam(&copying);
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("from"));
        const QString target = root.filePath(QStringLiteral("to"));
        FileTree::write(source, kPageFolder);
        if (c.targetTaken)
            FileTree::write(target, {{QStringLiteral("other.png"), "another page"}});
        if (c.linkInside) {
            // The link's target is never created, so the link dangles. The ASSERT keeps the case
            // from running without its link, when the move would have no reason to fail.
            ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere")), source + QStringLiteral("/link")));
        }
        // Taken after the whole setup and over the root, not the source alone, so a partial copy
        // left at the target would appear as an extra key.
        const QMap<QString, QByteArray> before = FileTree::read(root.path());

        const OperationResult moved = FileMoves::current().move(source, target);
        EXPECT_FALSE(moved);
        EXPECT_FALSE(moved.errorText().isEmpty());
        EXPECT_EQ(FileTree::read(root.path()), before);
    }
    // For a single move a source that does not exist is a failure, unlike the optional entries of
    // a list in the next test.
    const OperationResult missing = FileMoves::current().move(QStringLiteral("/nonexistent/from"), QStringLiteral("/nonexistent/to"));
    EXPECT_FALSE(missing);
}

// Moves made together are undone together: a failure puts back what moved
// before it, and a missing optional source is skipped.
TEST(FileMoves, MovesMadeTogetherGoBackTogether)
{
    CopyingMoves copying(QStringLiteral("broken.png"));
    ScopedSeam<FileMoves> seam(&copying);
    QTemporaryDir root;
    FileTree::write(root.path(), {{QStringLiteral("about.html"), "page"},
                                  {QStringLiteral("about.png"), "thumbnail"},
                                  {QStringLiteral("about/image1.png"), "picture"},
                                  {QStringLiteral("about/broken.png"), "picture"}});
    const QMap<QString, QByteArray> before = FileTree::read(root.path());
    const QDir dir(root.path());
    const QList<FileMoves::Move> moves{{dir.filePath("about.html"), dir.filePath("team.html")},
                                       {dir.filePath("about.png"), dir.filePath("team.png"), false},
                                       {dir.filePath("about@2x.png"), dir.filePath("team@2x.png"), false},
                                       {dir.filePath("about"), dir.filePath("team")}};

    EXPECT_FALSE(FileMoves::current().moveAll(moves));
    EXPECT_EQ(FileTree::read(root.path()), before);

    // With the failing file gone the same list goes through, which also shows that the undo left
    // the sources ready to be moved again.
    QFile::remove(dir.filePath("about/broken.png"));
    ASSERT_TRUE(FileMoves::current().moveAll(moves));
    EXPECT_EQ(FileTree::read(root.path()),
              (QMap<QString, QByteArray>{{QStringLiteral("team"), "<folder>"},
                                         {QStringLiteral("team.html"), "page"},
                                         {QStringLiteral("team.png"), "thumbnail"},
                                         {QStringLiteral("team/image1.png"), "picture"}}));
}

} // namespace
