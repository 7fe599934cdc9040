#include "PrintTemplatePopUps.h"

#include "ActionInvocation.h"

#include <QComboBox>
#include <QWidget>

namespace {

constexpr const char *kHandlers[PrintTemplatePopUps::FamilyCount] = {
    "templateSelectionUpdated",           "flyerTemplateSelectionUpdated",      "manualTemplateSelectionUpdated",
    "foldingCardTemplateSelectionUpdated", "yestinCardTemplateSelectionUpdated", "yestinEcardTemplateSelectionUpdated",
    "corvaleEnvelopeTemplateSelectionUpdated",
};

} // namespace

PrintTemplatePopUps::PrintTemplatePopUps(QWidget *window)
{
    for (int i = 0; i < FamilyCount; ++i) {
        auto *popUp = new QComboBox(window);
        popUp->hide();
        QObject::connect(popUp, &QComboBox::activated, window,
                         [window, handler = kHandlers[i]] { ActionInvocation::sendAction(window, handler); });
        popUps_[size_t(i)] = popUp;
    }
}

QComboBox *PrintTemplatePopUps::popUp(Family family) const { return popUps_[size_t(family)]; }

void PrintTemplatePopUps::fill(const QList<LabelTemplateHelper> &templates)
{
    for (const QPointer<QComboBox> &popUp : popUps_) {
        if (!popUp)
            continue;
        popUp->clear();
        for (const LabelTemplateHelper &helper : templates)
            popUp->addItem(titleForTemplate(helper));
    }
}

QString PrintTemplatePopUps::titleForTemplate(const LabelTemplateHelper &helper)
{
    return QStringLiteral("%1 %2 %3").arg(helper.brand, helper.templateNumber, helper.templateDescription).trimmed();
}
