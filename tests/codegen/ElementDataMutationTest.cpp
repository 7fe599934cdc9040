#include "CodegenTestSupport.h"

#include "support/PageMutator.h"
#include "support/PageRoundTrip.h"
#include "support/TestData.h"

#include <QDir>

#include <cstdint>

namespace {

// The element data fuzz target's seeds: pasted elements with hostile
// values and plain ones, each as its bytes.
QList<std::pair<QString, QByteArray>> seeds()
{
    QList<std::pair<QString, QByteArray>> all;
    const QDir dir(TestData::path(QStringLiteral("tests/data/elements")));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        all.append({name, file.readAll()});
    }
    return all;
}

void complaint(const QString &wrong) { ADD_FAILURE() << "markup from the elements' values: " << wrong.toStdString(); }

class ElementDataMutation : public ::testing::Test {
protected:
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }
};

// Every seed, pasted in every layout, as a form page and not, with and
// without the publish form, gives a whole page whose design form carries no
// markup from the elements' values.
TEST_F(ElementDataMutation, SeedsArePastedAndGeneratedInEveryEdition)
{
    const auto all = seeds();
    ASSERT_GE(all.size(), 4);
    for (const auto &[name, bytes] : all)
        for (std::uint8_t switches = 0; switches < 16; ++switches) {
            SCOPED_TRACE(name.toStdString() + " switches " + std::to_string(switches));
            const QString page = PageRoundTrip::pasteAndGenerate(bytes, switches, complaint);
            EXPECT_TRUE(page.contains(QStringLiteral("</html>")));
        }
}

// Damaged element data is refused or pasted and generated without a fault
// and without markup from its values.
TEST_F(ElementDataMutation, DamagedElementDataIsPastedOrRefused)
{
    constexpr int kMutationsPerSeed = 64;
    PageMutator mutator(20261216);
    for (const auto &[name, bytes] : seeds())
        for (int i = 0; i < kMutationsPerSeed; ++i) {
            SCOPED_TRACE(name.toStdString() + " mutation " + std::to_string(i));
            PageRoundTrip::pasteAndGenerate(mutator.mutate(bytes), std::uint8_t(i % 16), complaint);
        }
}

} // namespace
