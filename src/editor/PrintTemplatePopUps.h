#pragma once

#include "editions/LabelTemplateHelper.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>

class QComboBox;
class QObject;
class QWidget;

// The editor window's seven print-template pop-ups, one per family of print
// editions (each edition's toolbar shows its own), listing the edition's
// print templates. Choosing an item sends the family's handler to the
// window, which answers it once printing gives it the handlers.
class PrintTemplatePopUps {
public:
    enum class Family { Label, Flyer, Manual, FoldingCard, BusinessCard, ECard, Envelope };
    static constexpr int FamilyCount = 7;

    // The pop-ups are made hidden, as children of the window; handlers go
    // to the window.
    explicit PrintTemplatePopUps(QWidget *window);

    QComboBox *popUp(Family family) const;

    // Empties every pop-up, then adds one item per template, in list order.
    void fill(const QList<LabelTemplateHelper> &templates);
    // Brand, number and description, joined by blanks and trimmed.
    static QString titleForTemplate(const LabelTemplateHelper &helper);

private:
    std::array<QPointer<QComboBox>, FamilyCount> popUps_;
};
