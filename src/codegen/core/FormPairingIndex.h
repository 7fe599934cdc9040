#pragma once

#include <QHash>
#include <QSet>

class SKTDocument;
class SKTGraphic;
class SKTText;

// The choice groups of a run's page, found once: what FormPairing answers
// by walking the page, which the published blocks ask of every text.
// Option buttons and questions keep their form numbers through a run.
class FormPairingIndex {
public:
    explicit FormPairingIndex(const SKTDocument &document);

    // As FormPairing::IsThisMultipleChoiceLabel.
    bool isMultipleChoiceLabel(const SKTGraphic &text) const;
    // As FormPairing::grabRadioLabel.
    SKTText *radioLabel(const SKTGraphic &text) const;

private:
    // The form tags of the option buttons.
    QSet<int> choiceTags_;
    // The first question of each form tag, in the page's order.
    QHash<int, SKTText *> questions_;
};
