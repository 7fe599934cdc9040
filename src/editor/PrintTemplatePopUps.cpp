/*
 * Fills seven hidden combo boxes with template titles and sends a user's choice to the window as a
 * handler name. Each family's own pop-up holds the choice; mirrors copy its items when made and
 * pass their choices back through it. Only the activated signal is connected, so selections made
 * by code send no handler.
 */
#include "PrintTemplatePopUps.h"

#include "controls/FocusedWheel.h"
#include "platform/ActionInvocation.h"

#include <QComboBox>
#include <QWidget>

namespace {

// Indexed by the Family value, so the order here must match the enum's.
constexpr const char *kHandlers[PrintTemplatePopUps::FamilyCount] = {
    "templateSelectionUpdated",           "flyerTemplateSelectionUpdated",      "manualTemplateSelectionUpdated",
    "foldingCardTemplateSelectionUpdated", "yestinCardTemplateSelectionUpdated", "yestinEcardTemplateSelectionUpdated",
    "corvaleEnvelopeTemplateSelectionUpdated",
};

} // namespace

PrintTemplatePopUps::PrintTemplatePopUps(QWidget *window) : window_(window)
{
    for (int i = 0; i < FamilyCount; ++i) {
        auto *popUp = new FocusedWheel<QComboBox>(window);
        popUp->hide();
        QObject::connect(popUp, &QComboBox::activated, window,
                         [window, handler = kHandlers[i]] { ActionInvocation::sendAction(window, handler); });
        popUps_[size_t(i)] = popUp;
    }
}

QComboBox *PrintTemplatePopUps::popUp(Family family) const { return popUps_[size_t(family)]; }

QComboBox *PrintTemplatePopUps::addMirror(Family family, QWidget *parent)
{
    QComboBox *own = popUp(family);
    auto *mirror = new FocusedWheel<QComboBox>(parent);
    for (int i = 0; i < own->count(); ++i)
        mirror->addItem(own->itemText(i));
    mirror->setCurrentIndex(own->currentIndex());
    // The family's own pop-up takes the index before the handler is sent, so a handler reading
    // that pop-up finds the new choice.
    QObject::connect(mirror, &QComboBox::activated, own, [this, own, family](int index) {
        own->setCurrentIndex(index);
        ActionInvocation::sendAction(window_, kHandlers[int(family)]);
    });
    // A mirror deleted with its parent leaves a null pointer behind, dropped here.
    mirrors_.removeIf([](const QPointer<QComboBox> &gone) { return !gone; });
    mirrors_.append(mirror);
    return mirror;
}

void PrintTemplatePopUps::fill(const QList<LabelTemplatePointer> &templates)
{
    for (const QPointer<QComboBox> &popUp : popUps_) {
        if (!popUp)
            continue;
        popUp->clear();
        for (const LabelTemplatePointer &helper : templates)
            popUp->addItem(titleForTemplate(*helper));
    }
}

void PrintTemplatePopUps::selectTitle(const QString &title)
{
    const auto select = [&title](QComboBox *popUp) {
        if (popUp)
            popUp->setCurrentIndex(popUp->findText(title));
    };
    for (const QPointer<QComboBox> &popUp : popUps_)
        select(popUp);
    for (const QPointer<QComboBox> &mirror : mirrors_)
        select(mirror);
}

QString PrintTemplatePopUps::titleForTemplate(const LabelTemplateHelper &helper)
{
    // Trimming covers empty outer parts: no brand, "5160" and "Address" give "5160 Address".
    return QStringLiteral("%1 %2 %3").arg(helper.brand, helper.templateNumber, helper.templateDescription).trimmed();
}
