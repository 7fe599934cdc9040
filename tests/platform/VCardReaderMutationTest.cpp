/*
 * Feeds the contact reader damaged copies of the sample files and checks that every outcome is
 * either an error without cards or a plausible number of identified cards.
 */
#include "platform/VCardReader.h"

#include "support/PageMutator.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Damaged contact files read without a crash, within the limits: either a
// refusal naming a line of the file, or no more cards than the file begins.
TEST(VCardReaderMutation, DamagedFilesReadWithinBounds)
{
    constexpr int kMutationsPerFile = 2000;
    PageMutator mutator(20261215);
    VCardLimits limits;
    limits.maxLineLength = 4096;
    const VCardReader reader(limits);
    const QDir fixtures(TestData::path(QStringLiteral("tests/data/vcards")));
    // Files go in name order because one mutator with a fixed seed serves them all; another order
    // could give a file other damage.
    const QStringList files = fixtures.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(fixtures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        for (int i = 0; i < kMutationsPerFile; ++i) {
            const QByteArray bytes = mutator.mutate(original);
            const VCardReadResult result = reader.read(bytes);
            if (result.error) {
                ASSERT_TRUE(result.cards.isEmpty()) << "mutation " << i;
                // An upper bound, not the exact line count: CR LF counts twice, and the 1 is for a
                // last line without an end.
                ASSERT_LE(result.error->line, bytes.count('\n') + bytes.count('\r') + 1) << "mutation " << i;
                continue;
            }
            // Upper case first, so a \"begin\" in small letters counts too.
            ASSERT_LE(result.cards.size(), bytes.toUpper().count("BEGIN")) << "mutation " << i;
            for (const VCard &card : result.cards)
                ASSERT_FALSE(card.identifier().isEmpty()) << "mutation " << i;
        }
    }
}

} // namespace
