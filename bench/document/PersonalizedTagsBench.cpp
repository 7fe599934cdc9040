/*
 * Measures how long it takes to fill the tags of an address label from a list of records. One
 * benchmark merges into a plain string, the other into a text box on a document page, so the
 * second also carries the cost of the page and of resetting its text. Both use the same generated
 * records, built before the timed loop starts.
 */
#include "document/PersonalizedTags.h"
#include "document/SKTDocument.h"
#include "editions/EditionSetup.h"
#include "model/kinds/SKTText.h"
#include "platform/BundleInfo.h"

#include "../model/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QStringList kTags{"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]",   "[JOB_TITLE]", "[STREET]",      "[CITY]",
                        "[STATE]",      "[ZIPCODE]",   "[COUNTRY]", "[EMAIL]",     "[PHONE]",       "[COMPANY_NAME]"};
const QString kLabel = QStringLiteral("[TITLE] [FIRST_NAME] [LAST_NAME]\n[COMPANY_NAME]\n[STREET]\n[CITY], [STATE] "
                                      "[ZIPCODE]\n[COUNTRY]");

// Names and streets carry the index, so record 7 gives Given7, Family7 and 7 Larch Row, and no two
// records merge to the same text. The label's [TITLE], [COMPANY_NAME], [STATE] and [COUNTRY] get
// no entry, so each merge also meets tags without a value.
QList<MergeRecord> records(int count)
{
    QList<MergeRecord> list;
    for (int i = 0; i < count; ++i)
        list << MergeRecord{{"[FIRST_NAME]", QStringLiteral("Given%1").arg(i)},
                            {"[LAST_NAME]", QStringLiteral("Family%1").arg(i)},
                            {"[STREET]", QStringLiteral("%1 Larch Row").arg(i)},
                            {"[CITY]", "Leeds"},
                            {"[ZIPCODE]", "LS1 4AB"},
                            {"Address_Number", "0"}};
    return list;
}

// Every record merged into a one-label page afresh, as each copy is: the
// time per record (items) stays flat from 100 to 1,000 records.
void BM_MergeRecordsIntoLabel(benchmark::State &state)
{
    ensureApplication();
    const QList<MergeRecord> all = records(int(state.range(0)));
    for (auto _ : state) {
        for (const MergeRecord &record : all)
            benchmark::DoNotOptimize(PersonalizedTags::merged(kLabel, record, kTags));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeRecordsIntoLabel)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same through a page's text box in the label maker, restyled after
// each merge.
void BM_MergeRecordsIntoPage(benchmark::State &state)
{
    ensureApplication();
    BundleInfo bundle;
    bundle.displayName = QStringLiteral("Kestrane Label Maker");
    EditionSetup::runAppSpecificSetups(bundle);
    const QList<MergeRecord> all = records(int(state.range(0)));
    SKTDocument page;
    auto label = std::make_shared<SKTText>();
    page.addInGraphics(label);
    for (auto _ : state) {
        for (const MergeRecord &record : all) {
            // Puts the tags back before each merge; otherwise the next record would start from
            // text already filled in. This reset is part of the measured time.
            label->updateTextString(kLabel);
            PersonalizedTags::replacePersonalizedTags(page, record);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeRecordsIntoPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
