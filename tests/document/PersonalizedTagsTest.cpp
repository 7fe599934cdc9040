#include "document/PersonalizedTags.h"
#include "document/SKTDocument.h"
#include "editions/EditionTestSupport.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <memory>

namespace {

using PersonalizedTagsTest = EditionTest;

const QString kLabel = QStringLiteral("[FIRST_NAME] [LAST_NAME]\n[COMPANY_NAME]\n[STREET]\n\n[CITY], [STATE] [ZIPCODE]");

const MergeRecord kNoOrganisation{{"[FIRST_NAME]", "Ada"},          {"[LAST_NAME]", "Okafor"},
                                  {"[COMPANY_NAME]", ""},           {"[STREET]", "12 Larch Row"},
                                  {"[CITY]", "Leeds"},              {"[ZIPCODE]", "LS1 4AB"},
                                  {"[UNIQUE_CONTACT_ID]", "u-1"},   {"Address_Number", "0"}};

// The label merged in an edition that knows "[COMPANY_NAME]" loses the
// company line; where the edition lacks that tag the literal stays. The
// empty line stays; a missing state leaves the rest of its line; an empty
// first name is left in the first pass and removed in the second.
TEST_F(PersonalizedTagsTest, MergesByTheEditionsTagList)
{
    const struct {
        const char *edition;
        MergeRecord record;
        QString expected;
    } cases[] = {
        {"Kestrane Label Maker", kNoOrganisation, "Ada Okafor\n12 Larch Row\n\nLeeds,  LS1 4AB"},
        {"Zantic Mails Pro 2", kNoOrganisation, "Ada Okafor\n[COMPANY_NAME]\n12 Larch Row\n\nLeeds,  LS1 4AB"},
        {"Kestrane Label Maker",
         [] {
             MergeRecord record = kNoOrganisation;
             record["[FIRST_NAME]"] = "";
             record["[COMPANY_NAME]"] = "Tallis";
             return record;
         }(),
         " Okafor\nTallis\n12 Larch Row\n\nLeeds,  LS1 4AB"},
        {kUnknownEdition, kNoOrganisation, kLabel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        clear();
        launchAs(QString::fromUtf8(c.edition));
        SKTDocument page;
        auto label = std::make_shared<SKTText>();
        label->updateTextString(kLabel);
        auto plain = std::make_shared<SKTText>();
        plain->updateTextString(QStringLiteral("No tags here"));
        page.addInGraphics(label);
        page.addInGraphics(plain);
        PersonalizedTags::replacePersonalizedTags(page, c.record);
        EXPECT_EQ(label->contents().string(), c.expected);
        EXPECT_EQ(plain->contents().string(), "No tags here");
    }
}

// A line of tags without values goes; tags never given are removed but
// their line's other text is kept; tags match case and all.
TEST(PersonalizedTags, SecondPassDropsOnlyEmptiedLines)
{
    const QStringList tags{"[FIRST_NAME]", "[EMAIL]", "[PHONE]"};
    EXPECT_EQ(PersonalizedTags::merged("[EMAIL]\nCall [PHONE]\n[FIRST_NAME]", {{"[FIRST_NAME]", "Ada"}}, tags),
              "Call \nAda");
    EXPECT_EQ(PersonalizedTags::merged("\n\n", {}, tags), "\n\n");
    EXPECT_EQ(PersonalizedTags::merged("[first_name]", {{"[FIRST_NAME]", "Ada"}}, tags), "[first_name]");
}

// What a contact holds is written as it stands, even a tag: one pass over
// the design's text fills each tag once.
TEST(PersonalizedTags, ValuesThatHoldTagsAreWrittenAsTheyStand)
{
    const QStringList tags{"[FIRST_NAME]", "[LAST_NAME]", "[EMAIL]", "[COMPANY_NAME]"};
    const MergeRecord record{{"[FIRST_NAME]", "[LAST_NAME] Ann"},
                             {"[LAST_NAME]", "Smith"},
                             {"[EMAIL]", ""},
                             {"[COMPANY_NAME]", "[EMAIL] Ltd"}};
    EXPECT_EQ(PersonalizedTags::merged("[FIRST_NAME] [LAST_NAME]\n[COMPANY_NAME]\n[EMAIL]", record, tags),
              "[LAST_NAME] Ann Smith\n[EMAIL] Ltd");
    EXPECT_EQ(PersonalizedTags::merged("[[FIRST_NAME]]", {{"[FIRST_NAME]", "[FIRST_NAME]"}}, tags), "[[FIRST_NAME]]");
}

} // namespace
