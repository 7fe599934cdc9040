/*
 * Follows an old profile block, an HTML comment at the head of a page, through its conversion. The
 * tests recognise such a page, read the block's lines into a Person, turn that Person into named
 * text blocks and a page title, and cut the block out of the page file. They call these DataCentre
 * functions separately, each with its own input. Only the conversion depends on the date, which a
 * fixed clock supplies.
 */
#include "model/datacentre/DataCentre.h"

#include "model/datacentre/PageTextCodec.h"

#include "support/WorkFolderFakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DataCentreProfiles, OnlyAPageStartingWithTheBlockLineIsAnOldProfilePage)
{
    // The opening mark must stand alone on the first line that is not blank. Blanks around it and
    // a CRLF ending are accepted, text after it on the same line is not, and a block further down
    // does not count.
    const std::pair<QString, bool> cases[] = {
        {"<!--\nJane\n-->", true},
        {"  \n\t<!--  \r\nJane\n-->", true},
        {"<!-- comment -->\n<html>", false},
        {"<html>\n<!--\n-->", false},
        {"", false},
    };
    for (const auto &[pageText, expected] : cases)
        EXPECT_EQ(DataCentre::oldVrelprofileFlag(pageText), expected) << pageText.toStdString();
}

TEST(DataCentreProfiles, TheBlocksValueLinesFillTheProfileInOrder)
{
    struct Case {
        const char *label;
        QString pageText;
        Person expected;
    };
    // A blank line takes no place, so in the first case Doe is the second value. The text (null)
    // does take its place and leaves the field empty: Rex has no last name, and C-12 is still the
    // chart number. Reading ends at the closing mark, and a ninth value is dropped.
    const Case cases[] = {
        {"four value lines", "<!--\nJane\n\nDoe\n42\n7\n-->\nHometown\nnot read\n",
         {.firstName = "Jane", .lastName = "Doe", .chartNumber = "42", .age = "7"}},
        {"every value, (null) and a line too many",
         "<!--\r\nRex\r\n(null)\r\nC-12\r\n3\r\n2\r\n2020-01-01\r\n555 0100\r\nrex@example.com\r\nextra\r\n-->",
         {.firstName = "Rex",
          .chartNumber = "C-12",
          .age = "3",
          .birthDate = "2020-01-01",
          .phoneNumber = "555 0100",
          .email = "rex@example.com",
          .genderFlag = 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Person person = DataCentre::grabOldVrelprofileData(c.pageText);
        EXPECT_EQ(person.firstName, c.expected.firstName);
        EXPECT_EQ(person.lastName, c.expected.lastName);
        EXPECT_EQ(person.chartNumber, c.expected.chartNumber);
        EXPECT_EQ(person.age, c.expected.age);
        EXPECT_EQ(person.genderFlag, c.expected.genderFlag);
        EXPECT_EQ(person.birthDate, c.expected.birthDate);
        EXPECT_EQ(person.phoneNumber, c.expected.phoneNumber);
        EXPECT_EQ(person.email, c.expected.email);
    }
}

// The named blocks follow each other after two line breaks; the note is
// dated in the calendar year.
TEST(DataCentreProfiles, TheProfileBecomesNamedBlocksAndATitle)
{
    // By ISO week numbering December 30 2024 belongs to 2025, so a date format using the week's
    // year would print the wrong one.
    FixedClock clock(QDateTime(QDate(2024, 12, 30), QTime(10, 0)));
    ScopedSeam<Clock> clockSeam(&clock);
    const Person person{.firstName = "Rex",
                        .lastName = "Smith",
                        .chartNumber = "C-12",
                        .age = "3",
                        .birthDate = "2020-01-01",
                        .phoneNumber = "555",
                        .email = "rex@example.com",
                        .genderFlag = 2};
    // Builds the expected text with generateFullString itself, so this test settles the keys,
    // values and order of the blocks but not how a single block is written.
    const auto block = [](const char *key, const QString &value) {
        return QStringLiteral("\n\n") + DataCentre::generateFullString(value, QLatin1String(key));
    };
    // Age and birth date have no block of their own; they go into the notes, while Birth Date
    // Status is 1.
    const QString expected =
        block("Owner First Name", "Rex") + block("Owner Last Name", "Smith") + block("Owner Email", "rex@example.com") +
        block("Owner Home Phone Number", "555") + block("Pet Chart Number", "C-12") + block("Pet Sex", "2") +
        block("Birth Date Status", "1") +
        block("Notes", "Additional data from profile (transferred on Dec 30 2024), please review and update:\n"
                       "Age: 3\nBirth Date: 2020-01-01");
    EXPECT_EQ(DataCentre::convertVrelprofileDataToNew(person), expected);

    EXPECT_EQ(DataCentre::grabPageTitleFromVrelprofile(person), QStringLiteral("Rex Smith C-12"));
    // Without a chart number the title ends after the last name, with no trailing space.
    EXPECT_EQ(DataCentre::grabPageTitleFromVrelprofile({.firstName = "Rex", .lastName = "Smith"}), QStringLiteral("Rex Smith"));
}

TEST(DataCentreProfiles, TheBlockIsRemovedFromThePageFileOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    ASSERT_TRUE(PageTextCodec::writeFile(path, "<!--\nRex\n-->\n<html>--></html>"));
    EXPECT_TRUE(DataCentre::removeOldVrelprofileStringFromFile(path));
    // The cut ends at the first closing mark: the line break after it and the second --> in the
    // page both stay.
    EXPECT_EQ(PageTextCodec::readFile(path), QStringLiteral("\n<html>--></html>"));

    // With no closing mark there is no end to cut to, so the call reports false and the file keeps
    // its text.
    ASSERT_TRUE(PageTextCodec::writeFile(path, "<!--\nRex\n<html>"));
    EXPECT_FALSE(DataCentre::removeOldVrelprofileStringFromFile(path));
    EXPECT_EQ(PageTextCodec::readFile(path), QStringLiteral("<!--\nRex\n<html>"));
}

} // namespace
