#include "StepTable.h"

#include "EditingSteps.h"
#include "ElementSteps.h"

const QList<StepTable::Kind> &StepTable::kinds()
{
    // Weighted as a user works: mostly adding, selecting and changing
    // elements, now and then a page of its own, Undo and Redo often.
    using E = ElementSteps;
    using S = EditingSteps;
    static const QList<Kind> table{
        {QLatin1String("add"), 14, &E::add},
        {QLatin1String("type"), 5, &E::type, &E::anyTypableBox},
        {QLatin1String("select"), 9, &E::select, &E::anyElement},
        {QLatin1String("selectAll"), 1, &E::selectAll, [](StepContext &c) { return S::editItemOffered(c, "Select All"); }},
        {QLatin1String("move"), 6, &E::move, &E::anyElement},
        {QLatin1String("nudge"), 2, &E::nudge, &E::anySelected},
        {QLatin1String("resize"), 4, &E::resize, &E::anyElement},
        {QLatin1String("scriptMake"), 3, &E::scriptMake},
        {QLatin1String("scriptDelete"), 2, &E::scriptDelete, &E::anyElement},
        {QLatin1String("cut"), 2, &S::cut, [](StepContext &c) { return S::editItemOffered(c, "Cut"); }},
        {QLatin1String("copy"), 3, &S::copy, [](StepContext &c) { return S::editItemOffered(c, "Copy"); }},
        {QLatin1String("paste"), 4, &S::paste, [](StepContext &c) { return S::editItemOffered(c, "Paste"); }},
        {QLatin1String("duplicate"), 3, &S::duplicate, [](StepContext &c) { return S::editItemOffered(c, "Duplicate"); }},
        {QLatin1String("delete"), 3, &S::deleteKey, &E::anySelected},
        {QLatin1String("group"), 2, &S::group, &S::groupOffered},
        {QLatin1String("ungroup"), 1, &S::ungroup, &S::anyGrouped},
        {QLatin1String("arrange"), 2, &S::arrange, &S::arrangeOffered},
        {QLatin1String("context"), 4, &S::contextCommand, &E::anyElement},
        {QLatin1String("format"), 5, &S::formatField, &S::formatOffered},
        {QLatin1String("pageSettings"), 1, &S::pageSettings, &S::pageSettingsOffered},
        {QLatin1String("newFromTemplate"), 1, &S::newFromTemplate, &S::templateOffered},
        {QLatin1String("addPage"), 1, &S::addPage, &S::addPageOffered},
        {QLatin1String("undo"), 6, &S::undo, &S::undoOffered},
        {QLatin1String("redo"), 4, &S::redo, &S::redoOffered},
    };
    return table;
}

const StepTable::Kind *StepTable::kind(const QString &name)
{
    for (const Kind &kind : kinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}
