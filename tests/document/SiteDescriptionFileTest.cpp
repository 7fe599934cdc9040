#include "document/SiteDescriptionFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray siteFile(const QTemporaryDir &site)
{
    QFile file(QDir(site.path()).filePath("site.quibs"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASCII title and description are written as they always were, with no
// line break at the end; other texts come back whole.
TEST(SiteDescriptionFileTest, WrittenTextsReadBack)
{
    QTemporaryDir site;
    ASSERT_TRUE(SiteDescriptionFile::write(site.path(), {"My Site", "All about us"}));
    EXPECT_EQ(siteFile(site), "##WEBSITE_TITLE_START##My Site##WEBSITE_TITLE_END##\n"
                              "##WEBSITE_DESCRIPTION_START##All about us##WEBSITE_DESCRIPTION_END##");

    const SiteDescriptionFile::Contents texts[] = {
        {"Café Ŝtelo 日本", "Ünïcode — description"}, {"", ""}, {"Title only", ""}};
    for (const SiteDescriptionFile::Contents &contents : texts) {
        SCOPED_TRACE(contents.title.toStdString());
        ASSERT_TRUE(SiteDescriptionFile::write(site.path(), contents));
        EXPECT_EQ(SiteDescriptionFile::read(site.path()), contents);
    }
}

// What is not between a start marker and the first end marker after it is
// empty; a missing file reads as empty texts; an older file in another
// eight-bit encoding still reads.
TEST(SiteDescriptionFileTest, MissingMarkersGiveEmptyTexts)
{
    struct Case {
        QByteArray bytes;
        SiteDescriptionFile::Contents expected;
    };
    const Case cases[] = {
        {"Received pages", {}},
        {"##WEBSITE_TITLE_START##T##WEBSITE_TITLE_END##", {"T", ""}},
        {"##WEBSITE_TITLE_START##T\n##WEBSITE_DESCRIPTION_START##D##WEBSITE_DESCRIPTION_END##", {"", "D"}},
        {"##WEBSITE_TITLE_START##A##WEBSITE_TITLE_END####WEBSITE_TITLE_END##", {"A", ""}},
        {"##WEBSITE_TITLE_START##Caf\xe9##WEBSITE_TITLE_END##", {"Café", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(SiteDescriptionFile::parse(c.bytes), c.expected);
    }
    QTemporaryDir empty;
    EXPECT_EQ(SiteDescriptionFile::read(empty.path()), SiteDescriptionFile::Contents{});
}

} // namespace
