#include "platform/ContactsProvider.h"
#include "platform/MergeRecords.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixture(const QString &name) { return QDir(TestData::path(QStringLiteral("tests/data/vcards"))).filePath(name); }

// Imported files are kept as copies, under a free name when one is taken,
// and their people are listed file by file; a file that does not read is
// refused with its name and line and leaves nothing behind.
TEST(ContactsProvider, KeepsReadableFilesOnly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ContactsProvider provider(home.filePath("contacts"));
    EXPECT_TRUE(provider.people().isEmpty());

    ASSERT_TRUE(provider.importFile(fixture("v30-several.vcf")));
    ASSERT_TRUE(provider.importFile(fixture("v30-several.vcf")));
    ASSERT_TRUE(provider.importFile(fixture("v40-unicode.vcf")));
    EXPECT_EQ(QDir(provider.folder()).entryList(QDir::Files),
              (QStringList{"v30-several 2.vcf", "v30-several.vcf", "v40-unicode.vcf"}));
    EXPECT_EQ(provider.people().size(), 7);
    EXPECT_EQ(provider.peopleWithAddresses().size(), 5);      // not Brook Supplies
    EXPECT_EQ(provider.peopleWithEmailAddresses().size(), 5); // not Sven Lindqvist

    const QString broken = home.filePath("broken.vcf");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nVERSION:3.0\nFN Ada\nEND:VCARD\n");
    file.close();
    const OperationResult refused = provider.importFile(broken);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.errorText().contains("broken.vcf"));
    EXPECT_TRUE(refused.errorText().contains("Line 3"));
    EXPECT_FALSE(provider.importFile(home.filePath("missing.vcf")));
    EXPECT_EQ(QDir(provider.folder()).entryList(QDir::Files).size(), 3);

    VCardLimits small;
    small.maxFileSize = 100;
    EXPECT_FALSE(ContactsProvider(home.filePath("contacts"), small).importFile(fixture("v30-several.vcf")));
}

// Two chosen addresses give two records numbered 0 and 1 with their own
// address values, an address part the card leaves empty is absent, and a
// person without a chosen address gives the base record alone.
TEST(MergeRecords, OneRecordPerChosenAddress)
{
    const QList<VCard> cards = VCardReader().read([] {
        QFile file(fixture("v30-several.vcf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()).cards;
    ASSERT_EQ(cards.size(), 3);

    const QList<MergeRecord> ada = MergeRecords::records(cards[0], {1, 0});
    ASSERT_EQ(ada.size(), 2);
    EXPECT_EQ(ada[0].value("[STREET]"), "1 Quay Street\nUnit 7");
    EXPECT_FALSE(ada[0].contains("[STATE]"));
    EXPECT_EQ(ada[0].value("Address_Number"), "0");
    EXPECT_EQ(ada[1].value("[STATE]"), "West Yorkshire");
    EXPECT_EQ(ada[1].value("[CITY]"), "Leeds");
    EXPECT_EQ(ada[1].value("[ZIPCODE]"), "LS1 4AB");
    EXPECT_EQ(ada[1].value("[COUNTRY]"), "United Kingdom");
    EXPECT_EQ(ada[1].value("Address_Number"), "1");
    for (const MergeRecord &record : ada) {
        EXPECT_EQ(record.value("[FIRST_NAME]"), "Ada");
        EXPECT_EQ(record.value("[LAST_NAME]"), "Okafor");
        EXPECT_EQ(record.value("[TITLE]"), "Ms.");
        EXPECT_EQ(record.value("[JOB_TITLE]"), "Head of accounts; north");
        EXPECT_EQ(record.value("[COMPANY_NAME]"), "Tallis, Brook & Sons");
        EXPECT_EQ(record.value("[EMAIL]"), "ada@tallis.example");
        EXPECT_EQ(record.value("[PHONE]"), "+44 20 7946 0000");
        EXPECT_EQ(record.value("[UNIQUE_CONTACT_ID]"), "urn:uuid:4f1c2a3e-0001");
    }

    const QList<MergeRecord> brook = MergeRecords::records(cards[1], {});
    ASSERT_EQ(brook.size(), 1);
    EXPECT_EQ(brook[0].keys(),
              (QStringList{"[COMPANY_NAME]", "[EMAIL]", "[FIRST_NAME]", "[JOB_TITLE]", "[LAST_NAME]", "[PHONE]",
                           "[TITLE]", "[UNIQUE_CONTACT_ID]"}));
    EXPECT_TRUE(brook[0].value("[FIRST_NAME]").isEmpty());
    EXPECT_TRUE(brook[0].value("[PHONE]").isEmpty());
    EXPECT_EQ(brook[0].value("[UNIQUE_CONTACT_ID]"), cards[1].fingerprint);
}

} // namespace
