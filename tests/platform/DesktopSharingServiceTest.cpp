/*
 * Shares links, texts and pictures through DesktopSharingService and catches what would leave the
 * program. Addresses the service opens are collected in OpenedAddresses, while mail goes to a
 * small shell script standing in as the composer, which records its arguments. With no composer
 * given, the same request has to come out as a mailto address.
 */
#include "platform/DesktopSharingService.h"

#include "support/OpenedAddresses.h"
#include "support/TestWait.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using Name = SharingService::Name;

// The bare & would split a query in two if left unencoded, and a shell that expanded the last part
// would create a file named pwned, which the composer test looks for.
const QString kLink = QStringLiteral("https://example.com/a page.html?x=1&y=$(touch pwned)");

// The composer test compares the attached file with this picture, so the attachment has to keep
// its size and exact colour.
QImage picture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// A mail composer that writes its arguments, NUL-separated, to a file.
QString recordingComposer(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("composer"));
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The script writes to a .tmp file and renames it at the end, so the awaited file appears only
    // when complete. NUL cannot occur inside an argument, which makes it an unambiguous separator.
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1.tmp'\n"
                                "mv '%1.tmp' '%1'\n")
                     .arg(dir.filePath(QStringLiteral("arguments")))
                     .toUtf8());
    // Closing flushes the text and ends the write access; Linux refuses to execute a file still
    // open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST(DesktopSharingServiceTest, OnlyMailAndTheWebSharePagesExist)
{
    DesktopSharingService service({}, {});
    EXPECT_TRUE(service.isAvailable(Name::ComposeEmail));
    EXPECT_TRUE(service.isAvailable(Name::PostOnFacebook));
    EXPECT_TRUE(service.isAvailable(Name::PostOnTwitter));
    EXPECT_FALSE(service.isAvailable(Name::ComposeMessage));
    EXPECT_FALSE(service.isAvailable(Name::SendViaAirDrop));
    EXPECT_FALSE(service.perform(Name::SendViaAirDrop, {SharingItem::picture(picture())}, {}));
}

TEST(DesktopSharingServiceTest, WebSharePagesCarryTheLinkEncoded)
{
    OpenedAddresses opened;
    DesktopSharingService service({}, {});
    const QList<SharingItem> items{SharingItem::picture(picture()), SharingItem::link(kLink)};
    ASSERT_TRUE(service.perform(Name::PostOnFacebook, items, {}));
    ASSERT_TRUE(service.perform(Name::PostOnTwitter, items + QList{SharingItem::plainText("Look:\n" + kLink)}, {}));
    ASSERT_EQ(opened.addresses.size(), 2);
    const QUrl facebook(opened.addresses[0]);
    const QUrl twitter(opened.addresses[1]);
    EXPECT_EQ(facebook.host(), "www.facebook.com");
    EXPECT_EQ(QUrlQuery(facebook).queryItemValue("u", QUrl::FullyDecoded), kLink);
    // An unencoded & in the link would make y a second item here.
    EXPECT_EQ(QUrlQuery(facebook).queryItems().size(), 1);
    EXPECT_EQ(twitter.host(), "twitter.com");
    EXPECT_EQ(QUrlQuery(twitter).queryItemValue("url", QUrl::FullyDecoded), kLink);
    EXPECT_EQ(QUrlQuery(twitter).queryItemValue("text", QUrl::FullyDecoded), "Look:\n" + kLink);
}

TEST(DesktopSharingServiceTest, ComposerGetsSubjectLinkAndPictureAsArguments)
{
    QTemporaryDir dir;
    const QString attachments = dir.filePath(QStringLiteral("share"));
    DesktopSharingService service(attachments, recordingComposer(dir));
    ASSERT_TRUE(service.perform(Name::ComposeEmail, {SharingItem::link(kLink), SharingItem::picture(picture())},
                                QStringLiteral("Shared work from Tarnel")));
    QFile recorded(dir.filePath(QStringLiteral("arguments")));
    // The script runs in a process of its own, so its output has to be awaited.
    ASSERT_TRUE(TestWait::until([&] { return recorded.exists(); }, 10000));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    QList<QByteArray> arguments = recorded.readAll().split('\0');
    // A NUL follows each argument, the last one included, so seven arguments split into eight
    // pieces, the last of them empty.
    arguments.removeLast();
    ASSERT_EQ(arguments.size(), 7);
    EXPECT_EQ(arguments.mid(0, 6), QList<QByteArray>({"--utf8", "--subject", "Shared work from Tarnel", "--body",
                                                       kLink.toUtf8(), "--attach"}));
    EXPECT_EQ(QImage(QString::fromUtf8(arguments[6])), picture());
    EXPECT_EQ(QFileInfo(QString::fromUtf8(arguments[6])).absolutePath(), attachments);
    // QFile's flags use one hex digit for each class of user; 0x0077 covers group and others, so
    // only the owner may have access.
    EXPECT_EQ(QFileInfo(attachments).permissions() & 0x0077, 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

TEST(DesktopSharingServiceTest, WithoutAComposerAMailtoAddressCarriesSubjectAndLink)
{
    OpenedAddresses opened;
    DesktopSharingService service({}, {});
    ASSERT_TRUE(service.perform(Name::ComposeEmail, {SharingItem::link(kLink), SharingItem::picture(picture())},
                                QStringLiteral("Shared work & more")));
    ASSERT_EQ(opened.addresses.size(), 1);
    const QUrl address(opened.addresses[0]);
    EXPECT_EQ(address.scheme(), "mailto");
    // With a bare & the subject would end after "Shared work ".
    EXPECT_EQ(QUrlQuery(address).queryItemValue("subject", QUrl::FullyDecoded), "Shared work & more");
    EXPECT_EQ(QUrlQuery(address).queryItemValue("body", QUrl::FullyDecoded), kLink);
}

} // namespace
