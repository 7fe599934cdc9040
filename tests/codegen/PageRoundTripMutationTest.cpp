#include "CodegenTestSupport.h"

#include "model/datacentre/PageTextCodec.h"

#include "support/PageMutator.h"
#include "support/PageRoundTrip.h"
#include "support/TestData.h"

#include <QDir>

#include <algorithm>
#include <cstdint>

namespace {

// The files of the folders below the source tree, each as its bytes.
QList<std::pair<QString, QByteArray>> filesOf(std::initializer_list<const char *> folders)
{
    QList<std::pair<QString, QByteArray>> all;
    for (const char *folder : folders) {
        const QDir dir(TestData::path(QString::fromLatin1(folder)));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            all.append({name, file.readAll()});
        }
    }
    return all;
}

// The page fuzz target's seeds: the hand-made pages and the pages the
// generator wrote.
QList<std::pair<QString, QByteArray>> seeds()
{
    return filesOf({"tests/data/pages", "tests/data/codegen/fixed-point", "tests/data/codegen/fixed-point/responsive"});
}

// The element data fuzz target's seeds: pasted elements with hostile
// values and plain ones.
QList<std::pair<QString, QByteArray>> elementSeeds() { return filesOf({"tests/data/elements"}); }

const QString pictures = QDir(TestData::path(QStringLiteral("tests/data/pages"))).filePath(QStringLiteral("every-element.html"));

void complaint(const QString &wrong) { ADD_FAILURE() << "markup from the input's values: " << wrong.toStdString(); }

class PageRoundTripMutation : public ::testing::Test {
protected:
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }
};

// Every seed, in every layout, as a form page and not, with and without
// the publish form, is read, generated, and its generated page read and
// generated again into a whole page; no design form carries markup from
// the page's values.
TEST_F(PageRoundTripMutation, SeedsGoThereAndBackInEveryEdition)
{
    const auto all = seeds();
    ASSERT_GE(all.size(), 6);
    EXPECT_TRUE(
        std::any_of(all.cbegin(), all.cend(), [](const auto &seed) { return seed.first == "hostile-values.html"; }));
    for (const auto &[name, bytes] : all)
        for (std::uint8_t switches = 0; switches < 16; ++switches) {
            SCOPED_TRACE(name.toStdString() + " switches " + std::to_string(switches));
            const QString page = PageRoundTrip::run(PageTextCodec::decode(bytes), switches, pictures, complaint);
            EXPECT_TRUE(page.contains(QStringLiteral("</html>")));
        }
}

// Damaged pages go there and back without a fault; run under the address
// sanitizer (scripts/asan), a read of freed memory fails it.
TEST_F(PageRoundTripMutation, DamagedPagesGoThereAndBack)
{
    constexpr int kMutationsPerPage = 32;
    PageMutator mutator(20261214);
    for (const auto &[name, bytes] : seeds())
        for (int i = 0; i < kMutationsPerPage; ++i) {
            SCOPED_TRACE(name.toStdString() + " mutation " + std::to_string(i));
            const QString page = PageRoundTrip::run(PageTextCodec::decode(mutator.mutate(bytes)), std::uint8_t(i % 16),
                                                    pictures, complaint);
            EXPECT_TRUE(page.contains(QStringLiteral("</html>")));
        }
}

using ElementDataMutation = PageRoundTripMutation;

// Every element seed, pasted in every layout, as a form page and not, with
// and without the publish form, gives a whole page whose design form carries
// no markup from the elements' values.
TEST_F(ElementDataMutation, SeedsArePastedAndGeneratedInEveryEdition)
{
    const auto all = elementSeeds();
    ASSERT_GE(all.size(), 4);
    for (const auto &[name, bytes] : all)
        for (std::uint8_t switches = 0; switches < 16; ++switches) {
            SCOPED_TRACE(name.toStdString() + " switches " + std::to_string(switches));
            const QString page = PageRoundTrip::pasteAndGenerate(bytes, switches, complaint);
            EXPECT_TRUE(page.contains(QStringLiteral("</html>")));
        }
}

// Damaged element data is refused, or pasted and generated without a fault
// and without markup from its values.
TEST_F(ElementDataMutation, DamagedElementDataIsPastedOrRefused)
{
    constexpr int kMutationsPerSeed = 64;
    PageMutator mutator(20261216);
    for (const auto &[name, bytes] : elementSeeds())
        for (int i = 0; i < kMutationsPerSeed; ++i) {
            SCOPED_TRACE(name.toStdString() + " mutation " + std::to_string(i));
            PageRoundTrip::pasteAndGenerate(mutator.mutate(bytes), std::uint8_t(i % 16), complaint);
        }
}

} // namespace
