#include "canvas/commands/SavedTextLibrary.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Record = SavedTextLibrary::Record;

class SavedTextLibraryTest : public ::testing::Test {
protected:
    QString settingsFile() const { return folder.filePath(QStringLiteral("defaults.ini")); }
    QTemporaryDir folder;
};

// Every change is written at once and read back by another store on the
// same file, as after a restart; indexes outside the library append or
// change nothing.
TEST_F(SavedTextLibraryTest, ChangesAreKeptAcrossStoresAndIndexesAreChecked)
{
    {
        UserDefaults defaults(settingsFile());
        SavedTextLibrary library(defaults);
        EXPECT_EQ(library.count(), 0);
        EXPECT_TRUE(library.append({"a", "first"}));
        EXPECT_TRUE(library.append({"b", "second\nline"}));
        EXPECT_TRUE(library.replace(1, {"B", "second, again"}));
        EXPECT_TRUE(library.replace(7, {"c", "appended"}));
        EXPECT_TRUE(library.replace(-1, {"d", "appended too"}));
        EXPECT_TRUE(library.remove(9));
        EXPECT_TRUE(library.remove(-1));
        EXPECT_TRUE(library.remove(0));
    }
    UserDefaults reopened(settingsFile());
    const QList<Record> expected{{"B", "second, again"}, {"c", "appended"}, {"d", "appended too"}};
    EXPECT_EQ(SavedTextLibrary(reopened).records(), expected);
    // The stored form: a list of records with a title and a text each.
    const QVariantMap first = reopened.objectForKey("savedTextArray").toList().value(0).toMap();
    EXPECT_EQ(first.value("title").toString(), "B");
    EXPECT_EQ(first.value("textContent").toString(), "second, again");
}

TEST(SavedTextLibraryTextsTest, RowsAndAddedTitlesReadAsTheWindowShowsThem)
{
    EXPECT_EQ(SavedTextLibrary::rowText({"Title", "Body %1"}), "Title Body %1 ");
    // The calendar year, also in the last days of December.
    const QString title = SavedTextLibrary::addedTitle(QDateTime(QDate(2024, 12, 30), QTime(15, 7)));
    EXPECT_EQ(title.toStdString(), "Added Dec 30 2024,  Monday at 3:07 PM");
}

} // namespace
