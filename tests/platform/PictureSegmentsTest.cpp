/*
 * Checks that PictureSegments::pictureOnly reduces a JPEG or PNG to the parts that draw it and
 * gives nullopt where the structure of the bytes does not hold together. The helpers above the
 * tests encode a photo, load committed pictures, and patch segments or chunks at byte level. One
 * table holds files that must survive with the same pixels and colour space; the other holds
 * damaged or foreign data that must be refused. Both run through the same function, so a change
 * that loosens or tightens its parsing tends to show in one of them.
 */
#include "platform/PictureSegments.h"

#include "support/OwnersPictures.h"
#include "support/TestData.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return data;
}

QByteArray committed(const char *name)
{
    QFile file(TestData::path(QStringLiteral("tests/data/pictures/") + QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QImage decoded(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // With the transform on, an Exif orientation would turn the pixels while reading, and a
    // picture that lost its Exif could then differ from its source although the stored pixels are
    // the same.
    reader.setAutoTransform(false);
    return reader.read();
}

QImage photo() { return OwnersPictures::photo({64, 48}); }

// Finds the marker by a plain search for 0xFF and its code, without walking the segments, and
// gives -1 when there is none. The result is the position of the 0xFF, so a segment's length lies
// at +2 and its contents at +4.
qsizetype firstMarker(const QByteArray &jpeg, uchar marker)
{
    return jpeg.indexOf(QByteArray(1, char(0xFF)) + char(marker));
}

// The JPEG with the bytes inserted before its first segment of the marker.
QByteArray insertedBefore(QByteArray jpeg, uchar marker, const QByteArray &bytes)
{
    return jpeg.insert(firstMarker(jpeg, marker), bytes);
}

// A JFIF header with a 2 x 2 preview of its own.
QByteArray jfifWithPreview()
{
    // After the name and its NUL come version 1.2, the density unit, two 16-bit densities of 1 and
    // the preview size, 14 bytes in all; 2 * 2 * 3 = 12 bytes of RGB follow. The length 14 is
    // passed because the text holds NULs.
    return OwnersPictures::jpegSegment(0xE0, QByteArray("JFIF\0\x01\x02\0\0\x01\0\x01\x02\x02", 14)
                                                 + QByteArray(12, char(0xEE)));
}

// 2 MB of comment: as many segments as a comment that long takes.
QByteArray longComment()
{
    QByteArray comments;
    // A segment's 16-bit length counts its own two bytes, so 65535 - 2 = 65533 is the most one can
    // hold; 32 of them make 2,097,056 bytes.
    for (int i = 0; i < 32; ++i)
        comments += OwnersPictures::jpegSegment(0xFE, QByteArray(65533, char('a' + i % 26)));
    return comments;
}

// The PNG with one byte of the first chunk of that type changed: its data,
// or its check when it has none.
QByteArray spoilt(QByteArray png, const char *type)
{
    // Skips the four letters of the type. The XOR is sure to change the byte, and the chunk's
    // check is left as it was, so the two no longer agree.
    const qsizetype at = png.indexOf(type) + 4;
    png[at] = char(png.at(at) ^ 0x55);
    return png;
}

// Overwrites four bytes with the number, highest byte first, as PNG stores chunk lengths. On a
// JPEG segment the first two land on its 16-bit length and the other two on its contents:
// 0xFFFF0000 gives a length of 65535.
QByteArray withLength(QByteArray data, qsizetype at, quint32 length)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(length >> (24 - 8 * i));
    return data;
}

// The first chunk of the PNG renamed.
QByteArray renamed(QByteArray png, const char *type, const char *to)
{
    // A PNG chunk's check covers its type as well, so the renamed chunk also fails its check.
    return png.replace(png.indexOf(type), 4, to);
}

TEST(PictureSegmentsTest, ThePictureAloneDecodesToTheSamePixelsAndHoldsNothingElse)
{
    const QImage shot = photo();
    const QByteArray jpeg = encoded(shot, "jpeg");
    const QByteArray phone = OwnersPictures::phoneJpeg(shot);
    const QByteArray progressive = encoded(shot, "jpeg", true);
    const QByteArray betweenScans = OwnersPictures::jpegSegment(0xFE, "Taken at the cabin by the lake")
                                    + OwnersPictures::jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + OwnersPictures::exif());
    // Starts two bytes past the first scan marker, so the search finds the next scan and not the
    // same one again.
    const qsizetype secondScan = progressive.indexOf("\xFF\xDA", firstMarker(progressive, 0xDA) + 2);
    const struct {
        const char *what;
        QByteArray data;
        // The parts that draw the picture, which stay.
        QList<QByteArray> kept;
    } cases[] = {
        {"a phone's JPEG", phone, {QByteArray("ICC_PROFILE")}},
        {"a JPEG with a preview in its JFIF header", OwnersPictures::withoutJpegSegments(jpeg, {0xE0}, jfifWithPreview()),
         {"JFIF"}},
        {"a progressive JPEG with a comment and Exif between its scans",
         QByteArray(progressive).insert(secondScan, betweenScans), {}},
        {"a CMYK JPEG", committed("cmyk.jpg"), {"Adobe"}},
        {"a JPEG with 2 MB of comment", insertedBefore(jpeg, 0xDB, longComment()), {}},
        {"a JPEG with a script after its end", jpeg + "<script>alert(1)</script>", {}},
        {"a JPEG with fill bytes before its markers", insertedBefore(jpeg, 0xC4, QByteArray(5, char(0xFF))), {}},
        {"a PNG with texts, Exif, a time and a script after its end", OwnersPictures::pngWithTexts(shot), {}},
        {"an animated PNG", OwnersPictures::animatedPng(shot, OwnersPictures::photo({64, 48}, 2)), {}},
        {"a PNG whose text chunk's check is wrong",
         spoilt(OwnersPictures::pngWithTexts(shot), "tEXt"), {}},
        {"a transparent palette PNG", committed("palette-8bit-transparent.png"), {"PLTE", "tRNS"}},
        {"an interlaced PNG with its gamma", committed("palette-8bit-interlaced.png"), {"gAMA"}},
        {"a 16-bit PNG", committed("rgba-16bit.png"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QByteArray> picture = PictureSegments::pictureOnly(c.data);
        // A fatal check, because the lines below dereference the result.
        ASSERT_TRUE(picture);
        EXPECT_EQ(OwnersPictures::foundIn(*picture), QStringList());
        const QImage before = decoded(c.data);
        const QImage after = decoded(*picture);
        // Two failed reads would both give a null image and compare equal, so the source must be
        // shown to decode.
        ASSERT_FALSE(before.isNull());
        EXPECT_EQ(after, before) << "the same pixels";
        // Losing a colour profile or a gamma chunk need not change the stored samples, so the
        // colour space is compared by itself.
        EXPECT_EQ(after.colorSpace(), before.colorSpace());
        for (const QByteArray &part : c.kept)
            EXPECT_TRUE(picture->contains(part)) << part.constData();
        EXPECT_EQ(PictureSegments::pictureOnly(*picture), *picture) << "nothing more to take away";
    }
    // Byte for byte the encoder's own output, which shows that the remaining segments are copied
    // as they stand.
    EXPECT_EQ(PictureSegments::pictureOnly(insertedBefore(jpeg, 0xDB, longComment())), jpeg)
        << "the file as it was before its comment";
}

TEST(PictureSegmentsTest, DataWhosePictureCannotBeToldFromTheRestIsRefused)
{
    const QImage shot = photo();
    const QByteArray jpeg = encoded(shot, "jpeg");
    const QByteArray png = encoded(shot, "png");
    const QByteArray phone = OwnersPictures::phoneJpeg(shot);
    const qsizetype exifAt = firstMarker(phone, 0xE1);
    const qsizetype scan = firstMarker(jpeg, 0xDA);
    const qsizetype frame = firstMarker(jpeg, 0xC0);
    // The length is big-endian and counts itself but not the marker, hence the + 2: a frame of
    // three components has length 17 and takes 19 bytes. The casts keep bytes above 127 from
    // turning negative where char is signed.
    const qsizetype frameLength = (uchar(jpeg.at(frame + 2)) << 8 | uchar(jpeg.at(frame + 3))) + 2;
    // The frame moved after the scans, before the end of image.
    QByteArray scanFirst = jpeg;
    scanFirst.remove(frame, frameLength);
    scanFirst.insert(scanFirst.size() - 2, jpeg.mid(frame, frameLength));
    // Keeps the four letters of the type and 16 bytes of data.
    const QByteArray cut = png.left(png.indexOf("IDAT") + 20);
    // PNG offsets used below: a chunk's length sits four bytes before its type, the signature
    // takes 8 bytes, and IEND without data takes 12 (length, type, check). 0x7FFFFFF0 is a length
    // PNG allows but the file cannot hold, while 0x80000000 is past PNG's own limit of 2^31 - 1.
    // The wrong checks here are on chunks that would be kept; the same damage to a text chunk,
    // which is dropped, is accepted in the test above.
    const struct {
        const char *what;
        QByteArray data;
    } cases[] = {
        {"no bytes", QByteArray()},
        {"a start of image alone", QByteArray("\xFF\xD8", 2)},
        {"a GIF", committed("picture.gif")},
        {"text", QByteArray("<?php echo 1; ?>")},
        {"a JPEG cut inside its Exif", phone.left(exifAt + 40)},
        {"a JPEG segment longer than the file", withLength(phone, exifAt + 2, 0xFFFF0000u)},
        {"a JPEG length below its own two bytes", QByteArray(phone).replace(exifAt + 2, 2, QByteArray("\0\1", 2))},
        {"a JPEG length that misses the next marker", QByteArray(phone).replace(exifAt + 2, 2, QByteArray(2, '\1'))},
        {"a JPEG cut inside its scan", jpeg.left(scan + 200)},
        {"a JPEG without its end of image", jpeg.chopped(2)},
        {"a byte where a JPEG marker belongs", QByteArray(jpeg).insert(scan, 'x')},
        {"a second start of image", QByteArray(jpeg).insert(scan, QByteArray("\xFF\xD8", 2))},
        {"a scan before its frame", scanFirst},
        {"a hierarchical JPEG", insertedBefore(jpeg, 0xDB, OwnersPictures::jpegSegment(0xDE, QByteArray(7, '\1')))},
        {"a PNG cut inside its data", cut},
        {"a PNG without IEND", png.chopped(12)},
        {"a PNG chunk longer than the file", withLength(png, png.indexOf("IDAT") - 4, 0x7FFFFFF0u)},
        {"a PNG chunk longer than PNG allows", withLength(png, png.indexOf("IDAT") - 4, 0x80000000u)},
        {"a critical PNG chunk unknown to decoders",
         OwnersPictures::withoutPngChunks(png, {}, OwnersPictures::pngChunk("CgBI", QByteArray(4, '\0')))},
        {"a PNG whose gamma chunk's check is wrong", spoilt(committed("palette-8bit-interlaced.png"), "gAMA")},
        {"a PNG whose data's check is wrong", spoilt(png, "IDAT")},
        {"a PNG that starts with another chunk than its header",
         QByteArray(png).insert(8, OwnersPictures::pngChunk("gAMA", QByteArray::fromHex("0000b18f")))},
        {"a PNG without data", OwnersPictures::withoutPngChunks(png, {"IDAT"})},
        {"a PNG whose header chunk is renamed", renamed(png, "IHDR", "IHDX")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PictureSegments::pictureOnly(c.data), std::nullopt) << c.what;
}

} // namespace
