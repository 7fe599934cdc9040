#include "PageFixtures.h"

#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/records/myTextView.h"

#include "support/PageMutator.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The test sets the edition's document extension per page; a failed
// assertion leaves early, so the edition is put back in tear-down.
class PageReaderMutation : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
};

// Every damaged page reads without a crash into no more records than it
// has lines, with texts no longer than the page, and builds its elements
// (a text naming a table the page lacks is a cell without a table: none).
TEST_F(PageReaderMutation, DamagedPagesReadWithinBounds)
{
    constexpr int kMutationsPerPage = 300;
    PageMutator mutator(20240518);
    const QStringList fixtures = PageFixtures::all();
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString &fixture : fixtures) {
        SCOPED_TRACE(fixture.toStdString());
        QFile file(PageFixtures::path(fixture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        for (int i = 0; i < kMutationsPerPage; ++i) {
            const QString text = PageTextCodec::decode(mutator.mutate(original));
            SKTDocument document;
            document.location().pageName = QStringLiteral("index");
            // Form pages by their extension; every other read as a profile.
            document.location().pageFileExtension = QFileInfo(fixture).suffix();
            gDocumentExtension = i % 2 ? QStringLiteral("profile") : QString();
            const QList<PageRecord> records = PageFileReader(document).presentObjects(
                text, document.location().pageName, QString(), document.location().pageName, PageFixtures::path(fixture));
            ASSERT_LE(records.size(), text.count(u'\n') + text.count(u'\r') + 1) << "mutation " << i;
            for (const PageRecord &record : records) {
                if (const auto *textRecord = std::get_if<myTextViewPointer>(&record)) {
                    ASSERT_LE((*textRecord)->textView().string().size(), text.size()) << "mutation " << i;
                }
            }
            const auto graphics = SKTGraphic::graphicsWithProperties(records, document.location().pageName);
            ASSERT_LE(graphics.size(), size_t(records.size())) << "mutation " << i;
        }
    }
}

} // namespace
