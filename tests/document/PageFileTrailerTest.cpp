#include "document/PageFileTrailer.h"
#include "model/datacentre/DataCentre.h"

#include <gtest/gtest.h>

namespace {

const QString kTrailerPage = QStringLiteral(
    "<!DOCTYPE html>\n<html><head>\n<style type=text/css>\n</style></head>\n<body>\n<div id=content>\n"
    "</div></body></html>\n<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->\n"
    "<!--CANVAS_SIZE_TYPE==0==CANVAS_SIZE_TYPE_END-->");

// Profile pages carry field blocks after the canvas-size marker; a value
// may hold what looks like a block's start, a marker or a page's end.
QString trailerPageWithBlocks()
{
    return kTrailerPage + QStringLiteral("\n\n") +
           DataCentre::generateFullString(QStringLiteral("Shy\n<!====NotesSTARTSTRING--\n</html>\n<!--"),
                                          QStringLiteral("PetNotes")) +
           QStringLiteral("\n\n") + DataCentre::generateFullString(QStringLiteral("Rex"), QStringLiteral("PetName"));
}

// The ends a page file is given, by this program or by older ones, read
// as whole; a file stopped inside the page, a field block or a last marker
// line reads as cut.
TEST(PageFileTrailerTest, OnlyAFileStoppedWhereNoWriterStopsCountsAsCut)
{
    const QString blocks = trailerPageWithBlocks();
    const struct {
        const char *form;
        QString text;
        bool cut;
    } cases[] = {
        {"the generator's trailer", kTrailerPage, false},
        {"label markers after the canvas-size marker",
         kTrailerPage + QStringLiteral("\n//====LABEL_BRAND_START==Acme==LABEL_BRAND_END\n"), false},
        {"field blocks after it", blocks, false},
        {"an older page: title first, a flag appended, no markers",
         QStringLiteral("<!--Title-->\n<html><body>\n</body></html>\n<!--USE BASE TEMPLATE-->\n"), false},
        {"a page of another form", QStringLiteral("<html>\n<body>\n</body>\n</html>\n"), false},
        {"no page at all", QStringLiteral("plain text"), false},
        {"a doctype alone", QStringLiteral("<!DOCTYPE html>\n"), true},
        {"no page end", kTrailerPage.first(kTrailerPage.indexOf(u"</body>")), true},
        {"inside the last marker", kTrailerPage.chopped(3), true},
        {"inside the last marker's opening", kTrailerPage.first(kTrailerPage.lastIndexOf(u"<!--") + 3), true},
        {"inside a label marker", kTrailerPage + QStringLiteral("\n//====LABEL_BRAND_START==Ac"), true},
        {"inside a field value", blocks.first(blocks.indexOf(u"</html>\n<!--")), true},
        {"inside a field value's end", blocks.chopped(6), true},
        {"inside a field's name", blocks.first(blocks.lastIndexOf(u"STARTSTRING")), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageFileTrailer::isCutShort(c.text), c.cut) << c.form;
}

} // namespace
