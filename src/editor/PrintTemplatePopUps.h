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
    // A second pop-up of the family with the same items and selection, in
    // another view (the print layout sheet): choosing in it chooses in the
    // family's own pop-up, and selections reach it too.
    QComboBox *addMirror(Family family, QWidget *parent);

    // Empties every pop-up, then adds one item per template, in list order.
    void fill(const QList<LabelTemplatePointer> &templates);
    // Selects the item of that title in every pop-up; one without such an
    // item shows none, never a template the page does not carry.
    void selectTitle(const QString &title);
    // Brand, number and description, joined by blanks and trimmed.
    static QString titleForTemplate(const LabelTemplateHelper &helper);

private:
    QPointer<QWidget> window_;
    std::array<QPointer<QComboBox>, FamilyCount> popUps_;
    QList<QPointer<QComboBox>> mirrors_;
};
