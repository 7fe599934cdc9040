/*
 * Makes up page documents for tests: it composes the page text, draws plain thumbnails, packs both
 * through PagePackage in a sources folder and moves the package into the site folder. A page has
 * to be added before its modification time can be set.
 */
#include "SiteFixture.h"

#include "PagePackage.h"

#include "model/datacentre/PageTextCodec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

QByteArray SiteFixture::pngOfSize(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

SiteFixture::SiteFixture(const QString &root) : root_(QDir(root).filePath("sources")), site_(QDir(root).filePath("site"))
{
    // EXPECT and not ASSERT, since ASSERT returns from the function, which a constructor does not
    // allow.
    EXPECT_TRUE(QDir().mkpath(root_));
    EXPECT_TRUE(QDir().mkpath(site_));
}

QString SiteFixture::pagePath(const QString &documentName) const { return QDir(site_).filePath(documentName); }

QString SiteFixture::pageText(const QString &title, int width, const QString &word, const QString &markers)
{
    QString text = QStringLiteral("<html><head>\n");
    if (width > 0)
        text += QStringLiteral("<meta name='viewport' content='width=%1'>\n").arg(width);
    // The word is filled into this piece alone and the title into its own, so a "%1" in one text
    // is never taken for the place of another.
    text += QStringLiteral("<style type=text/css>\n.text0{position:absolute;left:10px;top:20px;z-index:1;"
                           "width:120px;height:30px;}\n</style></head>\n\n<body bgcolor=#FFFFFF leftmargin=0 "
                           "topmargin=0>\n<div id=content>\n<div class=text0>%1</div>\n</div></body></html>\n")
                .arg(word);
    // The title stands where the generator writes it, after the page.
    text += QStringLiteral("<!--PAGETITLESTART==%1==PAGETITLEEND-->\n").arg(title);
    return text + markers;
}

QString SiteFixture::labelMarkers(const QString &description)
{
    return QStringLiteral("\n//====LABEL_BRAND_START==Avery==LABEL_BRAND_END\n"
                          "//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END\n"
                          "//====LABEL_TEMPLATEDESCRIPTION_START==%1==LABEL_TEMPLATEDESCRIPTION_END\n")
        .arg(description);
}

QString SiteFixture::addPage(const QString &documentName, const QString &pageText, QSize thumbnail)
{
    // Only the last suffix is cut off: "my.page.calvent" gives the name "my.page" and the page
    // file "my.page.php". Any suffix but "calvent" gives an html page.
    const QFileInfo document(documentName);
    const QString name = document.completeBaseName();
    const QString pageFile = name + (document.suffix() == "calvent" ? ".php" : ".html");
    // The names tie the parts together: page file, thumbnails and asset folder all start with the
    // document's base name. The "@2x" picture has twice the width and height, so 200 x 150 comes
    // with 400 x 300.
    const QMap<QString, QByteArray> files{{pageFile, PageTextCodec::encode(pageText)},
                                          {name + ".png", pngOfSize(thumbnail)},
                                          {name + "@2x.png", pngOfSize(thumbnail * 2)},
                                          {name + "/image1.png", pngOfSize(QSize(4, 4))}};
    // Packed outside the site folder, so the unpacked files never show up among the site's pages.
    const QString packed = PagePackage::make(root_, documentName, name, files);
    const QString target = pagePath(documentName);
    // QFile::rename() does not overwrite, so a page added a second time needs its old package gone
    // first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::rename(packed, target)) << target.toStdString();
    return target;
}

void SiteFixture::setModified(const QString &documentName, const QDateTime &time) const
{
    QFile file(pagePath(documentName));
    // The time can be set only on an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << documentName.toStdString();
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime)) << documentName.toStdString();
}
