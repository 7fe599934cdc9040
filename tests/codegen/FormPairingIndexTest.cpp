/*
 * Checks FormPairingIndex against FormPairing on twenty random form pages. Both are built from the
 * same finished document and asked about each of its graphics, so FormPairing supplies the
 * expected answers and no table of them is kept.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/FormPairingIndex.h"
#include "document/FormPairing.h"
#include "model/kinds/SKTRectangle.h"

#include <random>

namespace {

// A form page at random: labels, option buttons, fields and plain texts
// sharing a few form tags, with rectangles between them.
void fillRandomForm(SKTDocument &document, unsigned seed)
{
    // The same seed gives the same page, so the seed printed by a failure is enough to build that
    // page again.
    std::mt19937 random(seed);
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    const OptionalText types[] = {QStringLiteral("textLabel"), QStringLiteral("radio"), QStringLiteral("checkbox"),
                                  QStringLiteral("text"),      QString(),               std::nullopt};
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < 120; ++i) {
        SKTDocument::GraphicPtr graphic;
        if (pick(6) == 0) {
            graphic = std::make_shared<SKTRectangle>();
        } else {
            graphic = std::make_shared<SKTText>();
            graphic->setFormType(types[pick(6)]);
        }
        // Tags are drawn whatever the kind, so rectangles carry them too. With 120 graphics over
        // 12 form tags, about ten share a tag, which gives a label several candidates to be paired
        // with.
        graphic->setFormTag(pick(12));
        graphic->setFormOptionTag(pick(3) == 0 ? -99 : pick(4));
        graphics.push_back(graphic);
        indexes << i;
    }
    document.insertGraphics(graphics, indexes);
}

TEST(FormPairingIndex, AnswersAsTheWalkOfThePage)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SKTDocument document;
        fillRandomForm(document, seed);
        const FormPairing walk(document);
        const FormPairingIndex index(document);
        for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
            EXPECT_EQ(index.isMultipleChoiceLabel(*graphic), walk.IsThisMultipleChoiceLabel(*graphic)) << seed;
            EXPECT_EQ(index.radioLabel(*graphic), walk.grabRadioLabel(*graphic)) << seed;
        }
    }
}

} // namespace
