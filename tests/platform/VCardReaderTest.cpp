#include "platform/VCardReader.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QDir(TestData::path(QStringLiteral("tests/data/vcards"))).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

VCard onlyCard(const QByteArray &bytes)
{
    const VCardReadResult result = VCardReader().read(bytes);
    EXPECT_FALSE(result.error) << result.error->text().toStdString();
    EXPECT_EQ(result.cards.size(), 1);
    return result.cards.value(0);
}

// Version 2.1: quoted-printable values in their own character sets, soft
// line breaks, bare type parameters, and a folded binary value ended by a
// blank line.
TEST(VCardReader, ReadsQuotedPrintableInItsCharset)
{
    const VCard card = onlyCard(fixture("v21-quoted-printable.vcf"));
    EXPECT_EQ(card.version, "2.1");
    EXPECT_EQ(card.familyName, QString::fromUtf8("Müller"));
    EXPECT_EQ(card.givenName, QString::fromUtf8("Jürgen"));
    EXPECT_EQ(card.honorificPrefix, "Dr.");
    EXPECT_EQ(card.formattedName, QString::fromUtf8("Dr. Jürgen Müller"));
    EXPECT_EQ(card.organization, (QStringList{"Brenholt Werke", "Einkauf"}));
    EXPECT_EQ(card.phones, (QStringList{"+49 30 1234567", "+49 170 7654321"}));
    EXPECT_EQ(card.emails, QStringList{"j.mueller@example.org"});
    ASSERT_EQ(card.addresses.size(), 1);
    EXPECT_EQ(card.addresses[0].street, QString::fromUtf8("Hauptstraße 5\r\nHinterhaus"));
    EXPECT_EQ(card.addresses[0].locality, "Berlin");
    EXPECT_EQ(card.addresses[0].postalCode, "10115");
    EXPECT_EQ(card.addresses[0].country, "Germany");
    EXPECT_TRUE(card.uid.isEmpty());
    EXPECT_EQ(card.identifier(), card.fingerprint);
    EXPECT_EQ(card.fingerprint.size(), 40);
}

// Several cards; escaped commas, semicolons and line breaks; grouped
// properties; folded lines; quoted parameter values.
TEST(VCardReader, ReadsSeveralCardsWithEscapesAndGroups)
{
    const VCardReadResult result = VCardReader().read(fixture("v30-several.vcf"));
    ASSERT_FALSE(result.error) << result.error->text().toStdString();
    ASSERT_EQ(result.cards.size(), 3);
    const VCard &ada = result.cards[0];
    EXPECT_EQ(ada.uid, "urn:uuid:4f1c2a3e-0001");
    EXPECT_EQ(ada.identifier(), ada.uid);
    EXPECT_EQ(ada.organization, (QStringList{"Tallis, Brook & Sons", "Accounts"}));
    EXPECT_EQ(ada.title, "Head of accounts; north");
    EXPECT_EQ(ada.emails, QStringList{"ada@tallis.example"});
    ASSERT_EQ(ada.addresses.size(), 2);
    EXPECT_EQ(ada.addresses[0].region, "West Yorkshire");
    EXPECT_EQ(ada.addresses[1].extended, "Floor 3");
    EXPECT_EQ(ada.addresses[1].street, "1 Quay Street\nUnit 7");
    EXPECT_TRUE(ada.addresses[1].region.isEmpty());

    const VCard &brook = result.cards[1];
    EXPECT_TRUE(brook.familyName.isEmpty() && brook.givenName.isEmpty()); // no N
    EXPECT_EQ(brook.displayName(), "Brook Supplies");
    EXPECT_TRUE(brook.addresses.isEmpty());
    EXPECT_EQ(result.cards[2].addresses.value(0).locality, "Uppsala");

    const VCard unicode = onlyCard(fixture("v40-unicode.vcf"));
    EXPECT_EQ(unicode.addresses.value(0).country, QString::fromUtf8("日本"));
    EXPECT_EQ(unicode.phones, QStringList{"tel:+81-3-5555-0100"});
}

// A card without UID is known by the same digest on every read, and two
// different cards by different ones.
TEST(VCardReader, FingerprintIsStable)
{
    const QByteArray bytes = fixture("v30-several.vcf");
    const VCardReadResult first = VCardReader().read(bytes);
    const VCardReadResult second = VCardReader().read(bytes);
    ASSERT_EQ(first.cards.size(), 3);
    EXPECT_EQ(first.cards[1].identifier(), second.cards[1].identifier());
    EXPECT_NE(first.cards[1].identifier(), first.cards[2].identifier());
}

// Each malformed file is refused whole, naming the line where it went wrong.
TEST(VCardReader, RefusesMalformedFilesNamingTheLine)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"no colon", "BEGIN:VCARD\nVERSION:3.0\nFN Ada\nEND:VCARD\n", 3},
        {"bad name", "BEGIN:VCARD\nVERSION:3.0\nF N:Ada\nEND:VCARD\n", 3},
        {"bad group", "BEGIN:VCARD\nVERSION:3.0\nit em.FN:Ada\nEND:VCARD\n", 3},
        {"bad version", "BEGIN:VCARD\r\nVERSION:5.0\r\nEND:VCARD\r\n", 2},
        {"no version", "BEGIN:VCARD\nFN:Ada\nEND:VCARD\n", 3},
        {"outside a card", "FN:Ada\n", 1},
        {"nested", "BEGIN:VCARD\nVERSION:3.0\nBEGIN:VCARD\n", 3},
        {"no end", "\nBEGIN:VCARD\nVERSION:3.0\nFN:Ada\n", 2},
        {"bad quoted-printable", "BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:A=Zda\nEND:VCARD\n", 3},
        {"unknown charset", "BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=X-NONE:Ada\nEND:VCARD\n", 3},
        {"bad UTF-8", "BEGIN:VCARD\nVERSION:3.0\nFN:Ad\xff\xfe\nEND:VCARD\n", 3},
        {"line after folding", "BEGIN:VCARD\nVERSION:3.0\nFN:Ada\n Lovelace\nNOTE\nEND:VCARD\n", 5},
        {"empty file", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const VCardReadResult result = VCardReader().read(c.bytes);
        EXPECT_TRUE(result.cards.isEmpty());
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->line, c.line);
        EXPECT_FALSE(result.error->message.isEmpty());
        if (c.line > 0) {
            EXPECT_TRUE(result.error->text().startsWith(QStringLiteral("Line %1: ").arg(c.line)))
                << result.error->text().toStdString();
        }
    }
}

// Files, lines and card counts past the limits are refused before they
// cost more; a long line built of many folds is refused too.
TEST(VCardReader, RefusesInputPastTheLimits)
{
    const QByteArray card = "BEGIN:VCARD\nVERSION:3.0\nFN:Ada\nEND:VCARD\n";
    VCardLimits limits;
    limits.maxFileSize = 1000;
    limits.maxLineLength = 100;
    limits.maxCards = 3;
    const VCardReader reader(limits);

    EXPECT_EQ(reader.read(card.repeated(3)).cards.size(), 3);
    const VCardReadResult tooMany = reader.read(card.repeated(4));
    ASSERT_TRUE(tooMany.error);
    EXPECT_EQ(tooMany.error->line, 13);

    const VCardReadResult tooLarge = reader.read(QByteArray(1001, 'x'));
    ASSERT_TRUE(tooLarge.error);
    EXPECT_EQ(tooLarge.error->line, 0);

    const VCardReadResult longLine = reader.read("BEGIN:VCARD\nFN:" + QByteArray(101, 'a') + "\nEND:VCARD\n");
    ASSERT_TRUE(longLine.error);
    EXPECT_EQ(longLine.error->line, 2);

    const VCardReadResult longFolds = reader.read("BEGIN:VCARD\nNOTE:" + QByteArray("\n x").repeated(120) + "\n");
    ASSERT_TRUE(longFolds.error);
    EXPECT_EQ(longFolds.error->line, 2);
}

// A device that notes how far it has been read.
class CountingDevice : public QIODevice {
public:
    explicit CountingDevice(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 handedOut() const { return at_; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = std::min<qint64>(most, bytes_.size() - at_);
        std::memcpy(data, bytes_.constData() + at_, size_t(count));
        at_ += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

// A file is read as a stream: each card is handed on before the rest of
// the file is read, a malformed first line stops the read within the first
// block, and a file of unknown size is refused once it passes the limit.
TEST(VCardReader, ReadsAsAStreamAndStopsAtTheFirstFault)
{
    QByteArray many;
    for (int i = 0; many.size() < 4 * 1024 * 1024; ++i)
        many += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada " + QByteArray::number(i) + "\r\nNOTE:" + QByteArray(200, 'n')
                + "\r\nEND:VCARD\r\n";
    CountingDevice stream(many);
    qint64 readAtFirstCard = -1;
    int cards = 0;
    EXPECT_FALSE(VCardReader().read(stream, [&](VCard &&card) {
        if (cards++ == 0) {
            readAtFirstCard = stream.handedOut();
            EXPECT_EQ(card.formattedName, "Ada 0");
        }
    }));
    EXPECT_GT(cards, 10000);
    EXPECT_LE(readAtFirstCard, 128 * 1024) << "the first card came before the rest was read";

    CountingDevice malformed("BEGIN VCARD\r\n" + many);
    const std::optional<VCardError> refused = VCardReader().read(malformed, [](VCard &&) {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->line, 1);
    EXPECT_LE(malformed.handedOut(), 128 * 1024);

    VCardLimits limits;
    limits.maxFileSize = 1024 * 1024;
    limits.maxCards = 1000000;
    CountingDevice tooLarge(many);
    const std::optional<VCardError> large = VCardReader(limits).read(tooLarge, [](VCard &&) {});
    ASSERT_TRUE(large);
    EXPECT_EQ(large->line, 0);
    EXPECT_LE(tooLarge.handedOut(), limits.maxFileSize + 128 * 1024);

    // Line ends of every kind, a CR LF split across blocks included: the
    // folded line after it still continues the name.
    const QByteArray head = "BEGIN:VCARD\rVERSION:3.0\nFN:";
    CountingDevice ends(head + QByteArray(64 * 1024 - 1 - head.size(), 'x') + "\r\n ABC\r\nEND:VCARD");
    QString name;
    EXPECT_FALSE(VCardReader().read(ends, [&name](VCard &&card) { name = card.formattedName; }));
    EXPECT_TRUE(name.endsWith("xABC")) << name.right(10).toStdString();
}

} // namespace
