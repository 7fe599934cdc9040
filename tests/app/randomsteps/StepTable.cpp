#include "StepTable.h"

#include "EditingSteps.h"
#include "ElementSteps.h"

const QList<StepTable::Kind> &StepTable::kinds()
{
    // Weighted as a user works: mostly adding, selecting and changing
    // elements, now and then a page of its own, Undo and Redo often.
    static const QList<Kind> table{
        {QLatin1String("add"), 14, &ElementSteps::add},
        {QLatin1String("type"), 5, &ElementSteps::type},
        {QLatin1String("select"), 9, &ElementSteps::select},
        {QLatin1String("selectAll"), 1, &ElementSteps::selectAll},
        {QLatin1String("move"), 6, &ElementSteps::move},
        {QLatin1String("nudge"), 2, &ElementSteps::nudge},
        {QLatin1String("resize"), 4, &ElementSteps::resize},
        {QLatin1String("scriptMake"), 3, &ElementSteps::scriptMake},
        {QLatin1String("scriptDelete"), 2, &ElementSteps::scriptDelete},
        {QLatin1String("cut"), 2, &EditingSteps::cut},
        {QLatin1String("copy"), 3, &EditingSteps::copy},
        {QLatin1String("paste"), 4, &EditingSteps::paste},
        {QLatin1String("duplicate"), 3, &EditingSteps::duplicate},
        {QLatin1String("delete"), 3, &EditingSteps::deleteKey},
        {QLatin1String("group"), 2, &EditingSteps::group},
        {QLatin1String("ungroup"), 1, &EditingSteps::ungroup},
        {QLatin1String("arrange"), 2, &EditingSteps::arrange},
        {QLatin1String("context"), 4, &EditingSteps::contextCommand},
        {QLatin1String("format"), 5, &EditingSteps::formatField},
        {QLatin1String("pageSettings"), 1, &EditingSteps::pageSettings},
        {QLatin1String("newFromTemplate"), 1, &EditingSteps::newFromTemplate},
        {QLatin1String("addPage"), 1, &EditingSteps::addPage},
        {QLatin1String("undo"), 6, &EditingSteps::undo},
        {QLatin1String("redo"), 4, &EditingSteps::redo},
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
