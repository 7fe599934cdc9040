#include "document/PageReferences.h"

#include "support/FileTree.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Of the files a page names that its folder lacks, only pictures the reader
// cannot read under any of their names count as missing: a retina copy the
// editions without picture files never write is read from the original.
TEST(PageReferences, OnlyPicturesWithoutAnyFileAreMissing)
{
    QTemporaryDir site;
    FileTree::write(site.path(), {{"page/image1o.JPG", "original"},
                                  {"page/image2.PNG", "plain"},
                                  {"page/image3o.PNG", ""},
                                  {"page/photoo.PNG", "photo's original"}});
    const QString page = QDir(site.path()).filePath(QStringLiteral("page.html"));
    FileTree::write(site.path(), {{"page.html", "<style type=\"text/css\">.a{background:url(page/image1@2x.JPG)}</style>"
                                                "<img src=\"page/image2@2x.PNG\"><img src=\"page/image3@2x.PNG\">"
                                                "<img src='page/image4o.JPEG'><img src=\"page/photo.PNG\">"
                                                "<video src=\"page/clip.mp4\"></video>"}});
    EXPECT_EQ(PageReferences::missingMediaFiles(page, QStringLiteral("page")),
              QStringList({"page/clip.mp4", "page/image1@2x.JPG", "page/image2@2x.PNG", "page/image3@2x.PNG",
                           "page/image4o.JPEG", "page/photo.PNG"}));
    EXPECT_EQ(PageReferences::missingPictures(page, QStringLiteral("page")),
              QStringList({"page/image3@2x.PNG", "page/image4o.JPEG"}));
}

} // namespace
