/*
 * Checks how a profile's values become text and come back from it: titles, dates, numbers, and the
 * marked blocks that follow a page's HTML. Values pass from a map through blocks() into
 * buildPage(), which packs a page at the target, and the test unpacks it and reads them again
 * between their markers. Because reading relies on those markers, unreadableField() has to find
 * values that contain one before they are written.
 */
#include "document/ProfileRecord.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/PackageArchive.h"

#include "support/EditionLaunch.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using R = ProfileRecord;

// An animal's title keeps the blank before a missing breed, giving "Ann Lee Rex ", while a
// person's title takes the two owner names and ignores other values. The names "%1" and "%2" must
// come out as typed: filling placeholders one after another would replace the ones that arrive
// inside a value.
TEST(ProfileRecord, TitlesJoinTheirValuesBySingleBlanks)
{
    const struct {
        R::Kind kind;
        R::Values values;
        const char *title;
    } cases[] = {
        {R::Kind::Animal,
         {{R::OwnerFirstName, "Ann"}, {R::OwnerLastName, "Lee"}, {R::PetName, "Rex"}, {R::PetBreed, "Collie"}},
         "Ann Lee Rex Collie"},
        {R::Kind::Animal, {{R::OwnerFirstName, "Ann"}, {R::OwnerLastName, "Lee"}, {R::PetName, "Rex"}}, "Ann Lee Rex "},
        {R::Kind::Person, {{R::OwnerFirstName, "Ann"}, {R::OwnerLastName, "Lee"}, {R::PetChartNumber, "7"}}, "Ann Lee"},
        {R::Kind::Person, {{R::OwnerFirstName, "%1"}, {R::OwnerLastName, "%2"}}, "%1 %2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(R::title(c.kind, c.values), c.title);
}

// Dates are stored with English month names whatever the machine's
// language, and read back the same way; stored numbers that are none read
// as 0.
TEST(ProfileRecord, StoredDatesAndNumbersReadTheSameEverywhere)
{
    const QLocale before;
    // German writes March as "Mär", so text made with the default language would differ from the
    // expected "Mar". The default locale belongs to the whole process and is put back below,
    // before other tests run.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(R::dateText(QDate(2019, 3, 5)), "Mar 05 2019");
    EXPECT_EQ(R::dateFromText("Mar 05 2019"), QDate(2019, 3, 5));
    EXPECT_EQ(R::dateFromText("Dec 31 1999"), QDate(1999, 12, 31));
    EXPECT_FALSE(R::dateFromText("Mär 05 2019").isValid());
    EXPECT_FALSE(R::dateFromText("").isValid());
    QLocale::setDefault(before);

    // Blanks around a number are allowed, but "1.5" is no whole number and gives 0, not 1.
    const std::pair<const char *, int> numbers[] = {{"1", 1}, {" 2 ", 2}, {"", 0}, {"male", 0}, {"1.5", 0}};
    for (const auto &[text, value] : numbers)
        EXPECT_EQ(R::storedInteger(text), value) << text;
}

// A value holding any key's start or end marker, or a page's body end,
// would not read back: the first such field of the kind is named.
TEST(ProfileRecord, ValuesHoldingMarkersAreNamed)
{
    // These values hold pieces that resemble markers without holding a complete one, so they stay
    // readable.
    R::Values values{{R::OwnerFirstName, "Ann <!-- -->"}, {R::Notes, "--> fine == <!===="}};
    EXPECT_EQ(R::unreadableField(R::Kind::Person, values), std::nullopt);
    // The marker belongs to another key than the field that holds it, and still counts. The
    // person's profile has no pet name, so the same map is fine there.
    values.insert(R::PetName, DataCentre::generateStartString(R::Notes));
    EXPECT_EQ(R::unreadableField(R::Kind::Person, values), std::nullopt) << "no such field in a person's profile";
    EXPECT_EQ(R::unreadableField(R::Kind::Animal, values), R::PetName);
    // The pet name is still unreadable, but the owner's address comes earlier in the animal's
    // order and is therefore the one named now. An end marker counts like a start marker.
    values.insert(R::OwnerAddress, "x" + DataCentre::generateEndString(R::PetBirthDate));
    EXPECT_EQ(R::unreadableField(R::Kind::Animal, values), R::OwnerAddress);
    EXPECT_EQ(R::unreadableField(R::Kind::Person, values), R::OwnerAddress);
    // The blocks are read from after the page's last body end.
    const R::Values notes{{R::OwnerFirstName, "Ann"}, {R::Notes, "seen\n</div></body></html>\nagain"}};
    EXPECT_EQ(R::unreadableField(R::Kind::Person, notes), R::Notes);
}

// A new profile page is the blank template with the blocks in the kind's
// order after it, marked for the base template and titled, packed at the
// target.
TEST(ProfileRecord, ANewPageIsTheTemplateWithBlocksMarkAndTitle)
{
    QTemporaryDir working;
    QTemporaryDir root;
    launchEditionInWorkFolder(QStringLiteral("Wenlock Vet Edition 2"), working.path());
    SiteFixture fixture(root.path());
    const QString blank = fixture.addPage("Blank.vrelprofile", SiteFixture::pageText("Blank", 0, "template"));
    // Three keys have values. The loop below expects a block for every other key of the kind too,
    // with nothing between its markers.
    const R::Values values{{R::OwnerFirstName, "Ann"}, {R::PetName, "Rex"}, {R::Notes, "two\nlines"}};
    const QString blocks = R::blocks(values, R::keys(R::Kind::Animal));
    const QString target = QDir(root.path()).filePath("rex.vrelprofile");
    // The double and the trailing blank in the title must arrive in the page unchanged.
    const OperationResult built = R::buildPage(blank, target, blocks, "Ann  Rex ");
    ASSERT_TRUE(built) << built.errorText().toStdString();

    QTemporaryDir unpacked;
    ASSERT_TRUE(PackageArchive::unzipDocument(target, unpacked.path()));
    const QStringList pages = QDir(unpacked.path()).entryList({"*.html"}, QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QString text = PageTextCodec::readFile(QDir(unpacked.path()).filePath(pages.first())).value_or(QString());
    EXPECT_TRUE(text.contains(">template<"));
    EXPECT_TRUE(text.contains("<!--PAGETITLESTART==Ann  Rex ==PAGETITLEEND-->"));
    EXPECT_TRUE(text.contains("<!--USE BASE TEMPLATE-->"));
    // Starting at -1 lets a marker at position 0 pass, and makes a missing one fail, since indexOf
    // then returns -1, which is not greater. Each later marker must stand behind the one before
    // it.
    qsizetype last = -1;
    for (const QString &key : R::keys(R::Kind::Animal)) {
        const qsizetype at = text.indexOf(DataCentre::generateStartString(key));
        EXPECT_GT(at, last) << key.toStdString() << " in order";
        last = at;
        EXPECT_EQ(DataCentre::grabMiddleString(DataCentre::generateStartString(key),
                                               DataCentre::generateEndString(key), text),
                  values.value(key));
    }
    EXPECT_TRUE(blocks.startsWith("\n\n<!====Owner First NameSTARTSTRING--Ann--"));

    // A template that cannot be found gives a failed result.
    EXPECT_FALSE(R::buildPage(QDir(root.path()).filePath("missing.vrelprofile"), target, blocks, "x"));
}

} // namespace
