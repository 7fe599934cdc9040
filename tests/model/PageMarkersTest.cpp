/*
 * Checks how page files are turned into text and back, and how the marker lines in them are found,
 * read and rewritten. Most tests write bytes to a numbered file in a temporary folder, pass its
 * path to a reader or writer and compare the outcome with a literal, while the random ones compare
 * with a plain search or split by Qt. Their seeds are fixed, so a failing round comes back on the
 * next run. Where a page has a body end, the flags, title and extension that count stand after it,
 * on lines of their own and outside the field blocks.
 */
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/PageTrailer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace {

// Builds the bytes by hand, low byte first after the mark, so that the expected file contents do
// not come from the codec under test. U+20AC becomes AC 20.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The same with the high byte first: U+20AC becomes 20 AC.
QByteArray utf16be(const QString &text)
{
    QByteArray bytes("\xFE\xFF");
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// Page files in a folder of their own.
class PageMarkersTest : public ::testing::Test {
protected:
    // Some tests assign gHtmlPageTitles, a global that outlives the fixture. This runs after a
    // failed assertion too, so the assigned value does not reach the next test.
    void TearDown() override { resetEditionSettings(); }

    // Every call takes a new number, so files of one test never overwrite each other. The file is
    // closed on return, which brings the bytes to disk before a reader opens the path. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    QString write(const QByteArray &bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("page%1.html").arg(++count_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Gives the raw bytes, for checks of the encoding itself that a decoding reader would hide.
    QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // No file gets this name, since write() numbers its files page1.html, page2.html and so on.
    QString missing() const { return dir_.filePath(QStringLiteral("missing.html")); }

    QTemporaryDir dir_;
    int count_ = 0;
};

TEST_F(PageMarkersTest, TheCodecReadsEveryFileAsSomeText)
{
    // The first accented character fits in Latin-1 and the euro sign does not, so a wrong choice
    // of encoding garbles at least one of them.
    const QString accented = QStringLiteral("caf\u00e9 \u20ac");
    // In the Latin-1 case the byte E9 would open a three-byte UTF-8 sequence, but the text ends
    // there, so the whole file is read as Latin-1. The NUL case passes its length because a plain
    // C string would end at the NUL.
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ASCII", "<html>\r\n</html>", QStringLiteral("<html>\r\n</html>")},
        {"empty", "", QString()},
        {"UTF-16 little-endian with its mark", utf16le(accented), accented},
        {"UTF-16 big-endian with its mark", utf16be(accented), accented},
        {"UTF-8", accented.toUtf8(), accented},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + accented.toUtf8(), accented},
        {"invalid UTF-8 falls back to Latin-1", "caf\xE9", QStringLiteral("caf\u00e9")},
        {"a NUL byte is ASCII", QByteArray("a\0b", 3), QString::fromLatin1("a\0b", 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageTextCodec::decode(c.bytes), c.text);
        // The comparison also requires that a value came back: an empty file is an empty text, not
        // a failure to read.
        EXPECT_EQ(PageTextCodec::readFile(write(c.bytes)), c.text);
    }
}

TEST_F(PageMarkersTest, TheCodecWritesAsciiWhenLosslessElseUtf16WithTheMarkFFFE)
{
    EXPECT_EQ(PageTextCodec::encode(QStringLiteral("<p>plain</p>")), QByteArray("<p>plain</p>"));
    // One character beyond ASCII turns the whole text into UTF-16, even one that Latin-1 could
    // hold. The length 4 keeps the final zero byte, which is the high half of U+00E9.
    EXPECT_EQ(PageTextCodec::encode(QStringLiteral("\u00e9")), QByteArray("\xFF\xFE\xE9\x00", 4));
    // The file has contents already, so the write must replace them and not add to them.
    const QString path = write("old");
    const QString text = QStringLiteral("\u00a9 2024 \u201cQuib\u201d");
    ASSERT_TRUE(PageTextCodec::writeFile(path, text));
    EXPECT_EQ(read(path), utf16le(text));
    EXPECT_EQ(PageTextCodec::readFile(path), text);
}

TEST_F(PageMarkersTest, FilesThatCannotBeReadOrAreTooLargeAreRefusedWithAReason)
{
    QString error;
    EXPECT_EQ(PageTextCodec::readFile(missing(), &error), std::nullopt);
    EXPECT_TRUE(error.contains(QStringLiteral("could not be read"))) << error.toStdString();

    const QString large = write("<html>");
    QFile file(large);
    // One byte above the limit is refused; the limit itself is accepted below. Growing the file
    // fills it with zero bytes, which the codec reads as ASCII.
    ASSERT_TRUE(file.resize(PageTextCodec::MaximumFileSize + 1));
    EXPECT_EQ(PageTextCodec::readFile(large, &error), std::nullopt);
    EXPECT_TRUE(error.contains(QStringLiteral("larger than 64 MB"))) << error.toStdString();
    ASSERT_TRUE(file.resize(PageTextCodec::MaximumFileSize));
    EXPECT_NE(PageTextCodec::readFile(large), std::nullopt);
}

// The generator writes each head line once, before the page's style block
// and before any code the user gave the head: the first such line is the
// page's, and one after the style block (a snippet's code) is none. A
// writer finds the charset where the reader reads it, whatever the line
// breaks and blanks before it.
TEST_F(PageMarkersTest, HeadLineReadersTakeTheFirstLineBeforeTheStyleBlockAndDropTheClosingCharacters)
{
    // Four characters follow the value: the quote, the slash, the bracket and a blank. The reader
    // takes the rest of the line and drops that many from its end, so the final blank is part of
    // the format and must stay.
    const QByteArray charset = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"/> ";
    // The short line has two characters after "charset=", fewer than the closing ones to drop, and
    // gives an empty encoding instead of the default. In the mixed case the second character-set
    // text follows a paragraph tag, so its line does not begin with the marker and is passed over.
    const struct {
        const char *name;
        QByteArray bytes;
        QString encoding, keywords, description;
    } cases[] = {
        {"no lines", "<html></html>", "UTF-8", "", ""},
        {"unreadable", QByteArray(), "UTF-8", "", ""},
        {"all three", charset + "\n<meta name=\"keywords\" content=\"a, b\">\n<meta name=\"description\" content=\"Home\">",
         "ISO-8859-1", "a, b", "Home"},
        {"leading blanks and tabs", " \t<meta name=\"keywords\" content=\"k\">\n\n\t<meta name=\"description\" content=\"d\">",
         "UTF-8", "k", "d"},
        {"the first line wins",
         "<meta name=\"keywords\" content=\"one\">\n<meta name=\"keywords\" content=\"two\">", "UTF-8", "one", ""},
        {"lines after the style block are none",
         "<head>\n<style type=text/css>\n</style></head>\n<body>\n<meta name=\"keywords\" content=\"body\">\n"
         "<meta name=\"description\" content=\"body\">",
         "UTF-8", "", ""},
        {"the header code's own style block",
         "<head>\n<meta name=\"keywords\" content=\"k\">\n<!--Custom Header Code:1-->\n<style>p{}</style>\n"
         "<style type=text/css>\n</style></head>\n<meta name=\"description\" content=\"body\">",
         "UTF-8", "k", ""},
        {"CR LF line ends", charset + "\r\n<meta name=\"keywords\" content=\"crlf\">\r\n", "ISO-8859-1", "crlf", ""},
        {"mixed line ends and blanks before the character-set line",
         "<html>\r\n<head>\r\r\n\n \t" + charset + "\n<p>" + charset + "</p>\n", "ISO-8859-1", "", ""},
        {"a short character-set line", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ab", "", "", ""},
        {"UTF-16 with its mark", utf16le(QStringLiteral("<meta name=\"keywords\" content=\"caf\u00e9\">")), "UTF-8",
         QStringLiteral("caf\u00e9"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A null byte array stands for a file that does not exist; decoding it below gives an
        // empty text, which has no place either.
        const QString path = c.bytes.isNull() ? missing() : write(c.bytes);
        EXPECT_EQ(DataCentre::grabEncodingType(path), c.encoding);
        const QString text = PageTextCodec::decode(c.bytes);
        // The place is a position and length in the undivided text, where a writer would put a new
        // charset. It has to cover exactly what the line reader returned, or a writer would
        // overwrite neighbouring characters.
        if (const auto place = PageMarkers::headLineValuePlace(text, PageMarkers::CharsetMarker,
                                                               PageMarkers::CharsetClosingLength)) {
            EXPECT_EQ(text.mid(place->position, place->length), c.encoding);
        } else {
            // No place goes together with the default encoding. The short line does not come here:
            // its place is found and the text there is empty.
            EXPECT_EQ(c.encoding, PageMarkers::DefaultEncoding);
        }
        EXPECT_EQ(DataCentre::grabMetaKeywords(path), c.keywords);
        EXPECT_EQ(DataCentre::grabMetaDescription(path), c.description);
    }
}

TEST_F(PageMarkersTest, CustomHeaderCodeTakesTheCountedLinesThatExist)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QString code;
    } cases[] = {
        {"two lines", "<head>\n<!--Custom Header Code:2-->\nA\nB\n<style>", "A\nB"},
        {"count 0", "<head>\n<!--Custom Header Code:0-->\nA", ""},
        {"no marker", "<head>\nA", ""},
        {"count past the end", "<!--Custom Header Code:5-->\nA\nB", "A\nB"},
        {"a huge count saturates; no line equals its marker", "x\n<!--Custom Header Code:99999999999999-->\nA",
         "<!--Custom Header Code:99999999999999-->\nA"},
        {"no exact marker line: lines 1 to N", "top\nsecond\n<!--Custom Header Code:1-->x", "second"},
        {"the first count line is the page's; the code's own are its lines",
         "<!--Custom Header Code:1-->\nA\n<!--Custom Header Code:2-->\nB\nC", "A"},
        {"the base template's code comes first",
         "<head>\n<!--Base Template Header Code:2-->\n<!--Custom Header Code:1-->\nbase\n"
         "<!--Custom Header Code:1-->\nA\n<style type=text/css>\n</style></head>",
         "A"},
        {"a count line after the style block is none",
         "<head>\n<style type=text/css>\n</style></head>\n<body>\n<!--Custom Header Code:1-->\nA", ""},
        {"CR LF", "<head>\r\n<!--Custom Header Code:2-->\r\nA\r\nB\r\n", "A\nB"},
        {"a short count line", "<!--Custom Header Code:", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The lines come back joined by line feeds, whatever breaks the file had, and a count
        // beyond the end gives the lines there are.
        EXPECT_EQ(DataCentre::grabCustomHeaderCode(write(c.bytes)), c.code);
    }
}

// The publish extension stands on a line of its own after the page's body
// end.
TEST_F(PageMarkersTest, DelimitedValuesAreEmptyUnlessBothMarkersStandInOrder)
{
    // A text without a body end is searched from its start, as the first case shows. In the empty
    // value the two pairs of equals signs belong to the start and the end marker, with nothing
    // between them.
    const struct {
        const char *name;
        QString text, value;
    } cases[] = {
        {"both", "x\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\ny", "php"},
        {"inside another line", "x<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->y", ""},
        {"in the page before its body end", "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n</body></html>\n", ""},
        {"after the body end",
         "<!--PUBLISHEXTSTART==asp==PUBLISHEXTEND-->\n</body></html>\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->",
         "php"},
        {"no start", "php==PUBLISHEXTEND-->", ""},
        {"no end", "<!--PUBLISHEXTSTART==php", ""},
        {"end before start", "==PUBLISHEXTEND--><!--PUBLISHEXTSTART==php", ""},
        {"empty value", "<!--PUBLISHEXTSTART====PUBLISHEXTEND-->", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataCentre::grabPublishExt(write(c.text.toLatin1())), c.value);
    }
    // The value comes first and the key second; both are plain strings, so swapped arguments would
    // still compile.
    EXPECT_EQ(DataCentre::generateFullString(QStringLiteral("Ann"), QStringLiteral("Owner First Name")),
              QStringLiteral("<!====Owner First NameSTARTSTRING--Ann--Owner First NameENDSTRING====>"));
    // Start and end strings built from the same key must frame the value exactly as the full
    // string does, or a written value could not be read back.
    const QString block = DataCentre::generateFullString(QStringLiteral("v"), QStringLiteral("k"));
    EXPECT_EQ(DataCentre::grabMiddleString(DataCentre::generateStartString(QStringLiteral("k")),
                                           DataCentre::generateEndString(QStringLiteral("k")), block),
              QStringLiteral("v"));
}

// Seeded random ASCII texts, some with one UTF-8 character at any place:
// only those are decoded as UTF-8, the others byte for byte.
TEST_F(PageMarkersTest, OneCharacterBeyondAsciiAnywhereMakesTheTextUtf8)
{
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int length = int(random() % 40);
        // The bytes run from 0x20 to 0x7E, the printable part of ASCII.
        for (int i = 0; i < length; ++i)
            bytes += char(0x20 + random() % 0x5F);
        // Odd rounds insert the two bytes of U+00E9; the added 1 allows the place after the last
        // byte as well.
        if (round % 2)
            bytes.insert(qsizetype(random() % (bytes.size() + 1)), "\xC3\xA9");
        const QString expected = round % 2 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        ASSERT_EQ(PageTextCodec::decode(bytes), expected) << bytes.toStdString();
    }
}

// The markers a file holds are found whatever its encoding, as in its text:
// an ASCII file by its bytes, another once decoded; none in a missing file.
TEST_F(PageMarkersTest, FileMarkersAreFoundAsInTheFilesText)
{
    // The answers of fileContains come in the order of this list.
    const QList<QLatin1String> markers{PageMarkers::BootstrapStylesheet, PageMarkers::BaseTemplateDuplicated};
    const QString both = QStringLiteral("<link href=\"bootstrap.min.css\">\n<!--BASE TEMPLATE DUPLICATED-->");
    // Holds the plain base template marker, which shares its beginning with the duplicated one but
    // must not count as it.
    const QString one = QStringLiteral("caf\u00E9 bootstrap.min.css <!--BASE TEMPLATE-->");
    // The files are written while this table is built. The text for "neither" lacks the last
    // character of the style sheet's name.
    const struct {
        const char *name;
        QString path;
        QList<bool> held;
    } cases[] = {
        {"ASCII", write(both.toLatin1()), {true, true}},
        {"UTF-16", write(utf16le(both)), {true, true}},
        {"UTF-8", write(one.toUtf8()), {true, false}},
        {"neither", write("bootstrap.min.cs"), {false, false}},
        {"missing", missing(), {false, false}},
    };
    for (const auto &c : cases) {
        const QString text = PageTextCodec::readFile(c.path).value_or(QString());
        EXPECT_EQ(PageTextCodec::fileContains(c.path, markers), c.held) << c.name;
        // The literal answers above are checked against a plain search too, so a mistake in the
        // table cannot pass as right.
        EXPECT_EQ(PageTextCodec::fileContains(c.path, markers),
                  QList<bool>({text.contains(markers.at(0)), text.contains(markers.at(1))}))
            << c.name;
    }
}

// Seeded random files of up to some pieces of 64 KB, the markers put
// anywhere, across the pieces' ends too, some files not ASCII: each marker
// is found as in the file's whole text.
TEST_F(PageMarkersTest, FileMarkersAcrossPiecesAreFoundAsInTheWholeText)
{
    // The one-character marker is never placed by itself: with a filler of the letter a, it occurs
    // only as part of a placed comment marker.
    const QList<QLatin1String> markers{PageMarkers::BootstrapStylesheet, PageMarkers::BaseTemplateDuplicated,
                                       QLatin1String("<")};
    constexpr qsizetype kPiece = 64 * 1024;
    std::mt19937 random(64);
    for (int round = 0; round < 60; ++round) {
        // Sizes run from 0 to 196707 bytes, so a file may be empty, end within a piece or reach
        // slightly into a fourth.
        QByteArray bytes(qsizetype(random() % (3 * kPiece + 100)), 'a');
        for (int placed = int(random() % 3); placed > 0; --placed) {
            const QLatin1String marker = markers.at(int(random() % 2));
            // Near a piece's end half the time.
            const qsizetype piece = kPiece * qsizetype(1 + random() % 3);
            // Puts the marker's start from 0 to size - 1 bytes before a piece's end. The 17 bytes
            // of bootstrap.min.css placed 5 before the first end start at 65531, with 5 bytes in
            // one piece and 12 in the next; at 0 the marker opens the next piece.
            const qsizetype at = random() % 2 ? piece - qsizetype(random() % marker.size()) : qsizetype(random() % (bytes.size() + 1));
            // A marker that does not fit is left out. Replacing equal lengths keeps the file's
            // size, but a second marker may damage the first, so what is expected is worked out
            // from the finished file and not from what was placed.
            if (at >= 0 && at + marker.size() <= bytes.size())
                bytes.replace(at, marker.size(), QByteArray(marker.data(), marker.size()));
        }
        // Every fifth round takes the way through decoding. The two bytes may split a marker,
        // which then counts as not held.
        if (round % 5 == 0 && !bytes.isEmpty())
            bytes.insert(qsizetype(random() % bytes.size()), "\xC3\xA9");
        const QString path = write(bytes);
        const QString text = PageTextCodec::readFile(path).value_or(QString());
        QList<bool> expected;
        for (const QLatin1String marker : markers)
            expected << text.contains(marker);
        ASSERT_EQ(PageTextCodec::fileContains(path, markers), expected) << round << ' ' << bytes.size();
    }
}

// Seeded random texts of every line break among other characters split as
// the pattern of line breaks splits them (a CR LF pair is one break), are
// told to be their lines joined by line feeds exactly when they are, and are
// scanned as those lines without their leading blanks, blank ones left out.
TEST_F(PageMarkersTest, LinesSplitAtEveryKindOfLineBreak)
{
    // Beside the breaks stand their direct neighbours, such as U+0084 and U+0086 around U+0085,
    // and U+2027 and U+202A around the separators, so that a range one too wide or too narrow
    // shows.
    const QString alphabet = QStringLiteral("a\n\r\v\f\u0085\u2028\u2029\u0084\u0086\u000E\u00E9\u2027\u202A \t");
    // The pair comes first in the pattern; otherwise a CR LF would split twice and leave an empty
    // line between.
    const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    std::mt19937 random(13);
    for (int round = 0; round < 2000; ++round) {
        // Every other text is longer, of long runs without a break.
        const bool runs = round % 2 == 1;
        QString text;
        // Odd rounds have up to 119 characters, about seven in eight of them the letter a; even
        // rounds have up to 29 drawn evenly from the alphabet.
        const int length = int(random() % (runs ? 120 : 30));
        for (int i = 0; i < length; ++i)
            text += runs && random() % 8 != 0 ? QChar(u'a') : alphabet.at(int(random() % alphabet.size()));
        bool lineFeedsOnly = false;
        const QStringList lines = PageMarkers::lines(text, &lineFeedsOnly);
        ASSERT_EQ(lines, text.split(breaks)) << round;
        // The flag is true for a text without a break as well, and false as soon as another kind
        // occurs: "a, CR LF, b" joins to a shorter text.
        ASSERT_EQ(lineFeedsOnly, lines.join(u'\n') == text) << round;
        QStringList scanned;
        for (const QString &line : text.split(breaks)) {
            // Finds the first character that is no blank. Blanks at the end of a line are kept,
            // and when there are only blanks the index equals the line's size and the line is
            // dropped.
            const qsizetype first = std::find_if(line.begin(), line.end(), [](QChar c) { return !c.isSpace(); }) - line.begin();
            if (first < line.size())
                scanned << line.mid(first);
        }
        ASSERT_EQ(PageMarkers::scannedLines(text), scanned) << round;
    }
}

// A text of fewer than `longest` characters drawn from the alphabet.
QString randomTextOf(std::mt19937 &random, const QString &alphabet, int longest)
{
    QString text;
    // The length runs from 0 to longest - 1, so the text may be empty; longest must be above 0, as
    // it divides here.
    const int length = int(random() % unsigned(longest));
    for (int i = 0; i < length; ++i)
        text += alphabet.at(int(random() % alphabet.size()));
    return text;
}

// Seeded random texts and markers of a few characters, some sharing their
// low byte: the marker is found where the text's own search finds it first.
TEST_F(PageMarkersTest, AMarkerIsFoundWhereItFirstStands)
{
    // U+0141 shares its low byte with A and U+0161 with a, so a search that compares low bytes
    // must still check the whole character.
    const QString alphabet = QStringLiteral("ab<-A\u0141\u0161=");
    std::mt19937 random(17);
    const auto randomText = [&](int longest) { return randomTextOf(random, alphabet, longest); };
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(300);
        // Markers have up to 6 characters and may be empty; what an empty one gives is settled by
        // Qt's search as well.
        QString marker = randomText(7);
        // Half the markers are taken from the text, so that most are found.
        if (round % 2 == 0 && !text.isEmpty()) {
            // Takes 1 to 8 characters from a random start, cut off at the text's end. The text may
            // hold the same characters earlier, and then the earlier place is the right one.
            const qsizetype from = qsizetype(random() % unsigned(text.size()));
            marker = text.sliced(from, std::min<qsizetype>(text.size() - from, 1 + random() % 8));
        }
        ASSERT_EQ(PageMarkers::indexOf(text, marker), QStringView(text).indexOf(marker))
            << text.toStdString() << " / " << marker.toStdString();
    }
}

// Seeded random texts and pairs of markers, some sharing their first
// characters, some of one character or none: each marker is found where the
// text's own search finds it, and each value is what grabMiddleString gives
// for its pair alone.
TEST_F(PageMarkersTest, DelimitedValuesFoundTogetherAreThoseFoundAlone)
{
    // Seven characters make it likely that short markers occur, overlap and begin alike.
    const QString alphabet = QStringLiteral("ab<!=-C");
    std::mt19937 random(23);
    const auto randomText = [&](int longest) { return randomTextOf(random, alphabet, longest); };
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomText(round % 2 ? 400 : 40);
        QStringList markers;
        // Gives 2, 4, 6 or 8 markers. The number must be even, because neighbours are taken as
        // start and end of a pair.
        const int count = 2 * (1 + int(random() % 4));
        for (int m = 0; m < count; ++m)
            markers << randomText(6);
        // One pass finds the first place of every marker, in the order given, and a marker that
        // does not occur has the place -1.
        const QList<qsizetype> places = PageMarkers::firstPlaces(text, {markers.cbegin(), markers.cend()});
        ASSERT_EQ(places.size(), markers.size());
        for (qsizetype m = 0; m < markers.size(); ++m)
            ASSERT_EQ(places.at(m), text.indexOf(markers.at(m))) << text.toStdString() << " / " << markers.at(m).toStdString();
        for (qsizetype pair = 0; pair < markers.size(); pair += 2) {
            // The value is cut out by places already found, without a new search. An end marker
            // whose first place lies before its start must be treated as grabMiddleString treats
            // it.
            ASSERT_EQ(PageMarkers::delimitedValue(text, {markers.at(pair), markers.at(pair + 1)}, places.at(pair),
                                                  places.at(pair + 1)),
                      DataCentre::grabMiddleString(markers.at(pair), markers.at(pair + 1), text))
                << text.toStdString() << " / " << markers.join(u'|').toStdString();
        }
    }
}

// Seeded random lines, empty ones among them: at every position of their
// joined text the line found by lengths is the count of line feeds before it.
TEST_F(PageMarkersTest, TheLineAtAPositionCountsTheLineFeedsBeforeIt)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        QStringList lines;
        const int count = int(random() % 8);
        for (int i = 0; i < count; ++i)
            lines << QString(int(random() % 4), u'x');
        const QString text = lines.join(u'\n');
        for (qsizetype position = 0; position <= text.size(); ++position)
            ASSERT_EQ(PageMarkers::lineAt(lines, position), QStringView(text).first(position).count(u'\n'))
                << round << ' ' << position;
    }
}

// A flag marker counts where the generator writes it, on a line of its own;
// inside another line (a value, a text of the page) it sets nothing. The
// style sheet's name is found anywhere.
TEST_F(PageMarkersTest, FlagReadersFindTheirMarkerOnALineOfItsOwn)
{
    // The last field tells whether the marker also counts inside other text, which decides the
    // expected result of the misplaced cases below.
    const struct {
        const char *marker;
        std::function<int(const QString &)> read;
        bool anywhere;
    } cases[] = {
        {"<!--USE BASE TEMPLATE-->", DataCentre::grabBaseTemplateStatusFlag, false},
        {"<!--INHERIT METADATA-->", DataCentre::grabInheritMetadataFlag, false},
        {"<!--INHERIT CUSTOM HEADER-->", DataCentre::grabInheritCustomHeadercodeFlag, false},
        {"<!--BASE TEMPLATE DUPLICATED-->", DataCentre::grabDuplicateBaseTemplateStatusFlag, false},
        {"<!--ROTATE CANVAS:90-->", DataCentre::grabRotateCanvas90Flag, false},
        {"bootstrap.min.css", [](const QString &path) { return int(DataCentre::isBootStrapBeingUsed(path)); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marker);
        EXPECT_EQ(c.read(write(QByteArray("<html></html>\n") + c.marker)), 1);
        // Blanks around the marker and a CR LF after it do not stop it from standing alone on its
        // line.
        EXPECT_EQ(c.read(write(QByteArray("<html></html>\r\n  ") + c.marker + "\t\r\n\n")), 1);
        EXPECT_EQ(c.read(write(QByteArray("<html>x") + c.marker + "y</html>")), c.anywhere ? 1 : 0);
        // Two near misses in one file: the marker ends a label's line, and on the next line one
        // character follows it.
        EXPECT_EQ(c.read(write(QByteArray("<!--LABEL==") + c.marker + "\n" + c.marker + "x")), c.anywhere ? 1 : 0);
        // A line of the page's content (a snippet's code) before its body end.
        EXPECT_EQ(c.read(write(QByteArray("<body>\n") + c.marker + "\n</div></body></html>\n")), c.anywhere ? 1 : 0);
        EXPECT_EQ(c.read(write("<html></html>")), 0);
        // A missing file reads as a flag not set, so a caller cannot tell the two apart from the
        // result.
        EXPECT_EQ(c.read(missing()), 0);
    }
}

TEST_F(PageMarkersTest, PageTitleComesFromItsMarkersOrAnOlderFirstLineComment)
{
    // The first-line comment is the fallback when no marker line gives a title, and "(null)"
    // counts as no title in both forms. In the case with a marker end in the content, the first
    // end in the whole text lies before the start; a search that ignored the body end would find
    // them out of order and lose the title.
    const struct {
        const char *name;
        bool titles;
        QString text, title;
    } cases[] = {
        {"markers", true, "<html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->", "Home"},
        {"a content's title line before the body end", true,
         "<!--PAGETITLESTART==Taken==PAGETITLEEND-->\n</body></html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->",
         "Home"},
        {"a content's marker end before the body end", true,
         ".text1{onClickShow:==PAGETITLEEND-->;}\n</body></html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->", "Home"},
        {"(null)", true, "<!--PAGETITLESTART==(null)==PAGETITLEEND-->", ""},
        {"first-line comment", true, "  <!--Old Title-->\n<html>", "Old Title"},
        {"first-line (null)", true, "<!--(null)-->\n<html>", ""},
        {"a short first line", true, "<!--x\n<html>", ""},
        {"no title", true, "<html>", ""},
        {"the edition keeps no titles", false, "<!--PAGETITLESTART==Home==PAGETITLEEND-->", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With this setting off, the reader returns an empty title even though the markers are
        // there.
        gHtmlPageTitles = c.titles;
        EXPECT_EQ(DataCentre::grabPageTitle(c.text), c.title);
    }
}

TEST_F(PageMarkersTest, LineWritersRewriteLinesJoinedWithLineFeeds)
{
    const auto title = [](const QString &path) { return DataCentre::applyPageTitle(path, QStringLiteral("New")); };
    const auto extension = [](const QString &path) { return DataCentre::applyPublishingExt(path, QStringLiteral("php")); };
    const QString newTitle = QStringLiteral("<!--PAGETITLESTART==New==PAGETITLEEND-->");
    // The title writer replaces the last line that begins with its marker and appends a line if
    // there is none, so the indented one stays and a second is added. The extension writer
    // replaces whole lines that hold the marker anywhere, which also drops the x before it, and
    // appends nothing. For CR LF, the lines "a", "b" and "" join to "a, b, empty line", and the
    // title follows after one more line feed.
    const struct {
        const char *name;
        std::function<bool(const QString &)> apply;
        QByteArray before;
        QString after;
    } cases[] = {
        {"the later of two title lines is replaced", title,
         "<!--PAGETITLESTART==A==PAGETITLEEND-->\nx\n<!--PAGETITLESTART==B==PAGETITLEEND-->",
         "<!--PAGETITLESTART==A==PAGETITLEEND-->\nx\n" + newTitle},
        {"an indented title line is not recognised", title, "x\n <!--PAGETITLESTART==A==PAGETITLEEND-->",
         "x\n <!--PAGETITLESTART==A==PAGETITLEEND-->\n" + newTitle},
        {"an empty file gets the title line", title, "", "\n" + newTitle},
        {"CR LF becomes LF without blank lines", title, "a\r\nb\r\n", "a\nb\n\n" + newTitle},
        {"every extension line is replaced", extension, "<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->\nx<!--PUBLISHEXTSTART==",
         "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->"},
        {"no extension line: the lines stay", extension, "a\r\nb", "a\nb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.before);
        // Finding no line to replace still counts as success, as the last case shows.
        ASSERT_TRUE(c.apply(path));
        EXPECT_EQ(PageTextCodec::readFile(path), c.after);
    }
    // A file that cannot be read is reported as a failure, and the writer must not create one
    // holding nothing but a title.
    EXPECT_FALSE(title(missing()));
    EXPECT_FALSE(QFile::exists(missing()));
}

TEST_F(PageMarkersTest, FlagWritersAppendOrRemoveEveryMarker)
{
    // Setting a flag adds a line feed and the marker without looking for one already there, so
    // clearing has to remove them all. It takes out the marker text but not the line breaks around
    // it, which is why two are left after "page". A flag of 2 clears, as 0 does. Unlike the title
    // writer, these keep a CR LF as it is.
    const struct {
        const char *name;
        std::function<bool(const QString &, int)> apply;
        QByteArray before;
        int flag;
        QString after;
    } cases[] = {
        {"set twice gives two markers", DataCentre::applyBaseTemplate, "page\n<!--USE BASE TEMPLATE-->", 1,
         "page\n<!--USE BASE TEMPLATE-->\n<!--USE BASE TEMPLATE-->"},
        {"cleared removes both", DataCentre::applyBaseTemplate,
         "page\n<!--USE BASE TEMPLATE-->\n<!--USE BASE TEMPLATE-->", 0, "page\n\n"},
        {"inherit metadata", DataCentre::applyInheritMetadata, "page", 1, "page\n<!--INHERIT METADATA-->"},
        {"inherit custom header", DataCentre::applyInheritCustomHeaderCode, "p<!--INHERIT CUSTOM HEADER-->q", 2, "pq"},
        {"duplicated base template", DataCentre::applyDuplicateBaseTemplateFlag, "page\r\n", 1,
         "page\r\n\n<!--BASE TEMPLATE DUPLICATED-->"},
        {"append", [](const QString &path, int) { return DataCentre::appendStringToFile(path, QStringLiteral("tail")); },
         "head", 0, "head\n\ntail"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.before);
        ASSERT_TRUE(c.apply(path, c.flag));
        EXPECT_EQ(PageTextCodec::readFile(path), c.after);
    }
}

// A profile value is written after the page's own markers as typed, marker
// lines and CR LF pairs too, and marker writers append after the blocks:
// the value sets nothing, reads back as typed, and no writer changes it.
TEST_F(PageMarkersTest, AFieldValueHoldingMarkerLinesIsNeitherReadNorRewrittenAsMarkers)
{
    // Holds a line for each flag, the extension, the title and a label, with values that differ
    // from the page's own, so a reader that strays into the block gives a visibly wrong answer.
    const QString notes = QStringLiteral(
        "Seen in May\r\n<!--USE BASE TEMPLATE-->\n<!--INHERIT METADATA-->\n<!--INHERIT CUSTOM HEADER-->\n"
        "<!--BASE TEMPLATE DUPLICATED-->\n<!--ROTATE CANVAS:90-->\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n"
        "<!--PAGETITLESTART==Someone Else==PAGETITLEEND-->\n//====LABEL_BRAND_START==Acme==LABEL_BRAND_END");
    // Two blocks in a row check that the end of the first is found in spite of the marker lines in
    // its value, and that the second can still be read.
    const QString blocks = QStringLiteral("\n\n") + DataCentre::generateFullString(notes, QStringLiteral("Notes")) +
                           QStringLiteral("\n\n") + DataCentre::generateFullString(QStringLiteral("Rex"), QStringLiteral("Pet Name"));
    const QString page = QStringLiteral("<html><body>\n</div></body></html>\n");
    const QString ownMarkers = QStringLiteral(
        "<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->\n<!--PAGETITLESTART==Ann==PAGETITLEEND-->");
    // Without titles in the edition, grabPageTitle would return an empty text and the title checks
    // would show nothing.
    gHtmlPageTitles = true;

    // The second page has markers only within the Notes value, so all its readers must come back
    // empty. In the third, a marker after the blocks counts, since that is where the flag writers
    // append.
    const struct {
        const char *name;
        QString text;
        int baseTemplate;
        QString title, extension;
    } pages[] = {
        {"the page's markers before the blocks", page + ownMarkers + blocks, 0, "Ann", "html"},
        {"no markers of the page's own", page + blocks, 0, "", ""},
        {"the base template marker appended after the blocks",
         page + ownMarkers + blocks + QStringLiteral("\n<!--USE BASE TEMPLATE-->"), 1, "Ann", "html"},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.name);
        // The text is all ASCII, so it is written byte for byte and the CR LF inside the value
        // survives on disk.
        const QString path = write(PageTextCodec::encode(p.text));
        EXPECT_EQ(DataCentre::grabBaseTemplateStatusFlag(path), p.baseTemplate);
        for (const auto read : {DataCentre::grabInheritMetadataFlag, DataCentre::grabInheritCustomHeadercodeFlag,
                                DataCentre::grabDuplicateBaseTemplateStatusFlag, DataCentre::grabRotateCanvas90Flag})
            EXPECT_EQ(read(path), 0);
        EXPECT_EQ(DataCentre::grabPageTitle(p.text), p.title);
        EXPECT_EQ(DataCentre::grabPublishExt(path), p.extension);
        // This brand occurs only inside the Notes value, so finding it would mean that the text
        // handed to the marker readers includes field values.
        EXPECT_FALSE(PageTrailer::markerText(p.text).contains(u"Acme"));
        EXPECT_EQ(PageTrailer::fieldValue(p.text, QStringLiteral("Notes")), notes);
        EXPECT_EQ(PageTrailer::fieldValue(p.text, QStringLiteral("Pet Name")), "Rex");
    }

    // The values stand for the page after the writer has run. What a writer does not touch keeps
    // the page's own: no base template, title Ann and extension html.
    const struct {
        const char *name;
        std::function<bool(const QString &)> apply;
        int baseTemplate;
        QString title, extension;
    } writers[] = {
        {"base template cleared", [](const QString &path) { return DataCentre::applyBaseTemplate(path, 0); }, 0, "Ann",
         "html"},
        {"base template set", [](const QString &path) { return DataCentre::applyBaseTemplate(path, 1); }, 1, "Ann",
         "html"},
        {"flags cleared",
         [](const QString &path) {
             // The three calls are chained, so a failure of one ends the chain and fails the
             // assertion below.
             return DataCentre::applyInheritMetadata(path, 0) && DataCentre::applyInheritCustomHeaderCode(path, 0) &&
                    DataCentre::applyDuplicateBaseTemplateFlag(path, 0);
         },
         0, "Ann", "html"},
        {"titled", [](const QString &path) { return DataCentre::applyPageTitle(path, QStringLiteral("Bo")); }, 0, "Bo",
         "html"},
        {"extension", [](const QString &path) { return DataCentre::applyPublishingExt(path, QStringLiteral("php5")); },
         0, "Ann", "php5"},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.name);
        // Each writer gets a fresh page, so no result depends on the order of the table.
        const QString path = write(PageTextCodec::encode(page + ownMarkers + blocks));
        ASSERT_TRUE(w.apply(path));
        const QString text = PageTextCodec::readFile(path).value_or(QString());
        // Compares both blocks as one piece, CR LF included. The title and extension writers join
        // a page's lines by line feeds, and that must not reach into a field's value.
        EXPECT_TRUE(text.contains(blocks)) << "the blocks as they were";
        EXPECT_EQ(PageTrailer::fieldValue(text, QStringLiteral("Notes")), notes);
        EXPECT_EQ(DataCentre::grabBaseTemplateStatusFlag(path), w.baseTemplate);
        EXPECT_EQ(DataCentre::grabPageTitle(text), w.title);
        EXPECT_EQ(DataCentre::grabPublishExt(path), w.extension);
    }
    // A page without a title line of its own gets one after the blocks.
    const QString untitled = write(PageTextCodec::encode(page + blocks));
    // The Notes value contains a title line, which the writer must neither take for the page's own
    // nor replace. The new line is therefore appended, and all that stood before it stays the
    // same.
    ASSERT_TRUE(DataCentre::applyPageTitle(untitled, QStringLiteral("Bo")));
    EXPECT_EQ(PageTextCodec::readFile(untitled), page + blocks + QStringLiteral("\n<!--PAGETITLESTART==Bo==PAGETITLEEND-->"));
}

} // namespace
