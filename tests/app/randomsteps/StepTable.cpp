#include "StepTable.h"

#include "EditingSteps.h"
#include "EditionSteps.h"
#include "ElementSteps.h"

namespace {

constexpr StepTable::Kind kNewPage{QLatin1String("newPage"), 2, &EditionSteps::newPage};
constexpr StepTable::Kind kOwnPages{QLatin1String("newPage"), 1, &EditionSteps::newPage};
constexpr StepTable::Kind kInspector{QLatin1String("inspector"), 5, &EditionSteps::inspector};
constexpr StepTable::Kind kProfile{QLatin1String("profile"), 2, &EditionSteps::profile};
constexpr StepTable::Kind kUpdateProfile{QLatin1String("profile"), 1, &EditionSteps::profile};
constexpr StepTable::Kind kPrintTemplate{QLatin1String("printTemplate"), 2, &EditionSteps::printTemplate};
constexpr StepTable::Kind kPhotos{QLatin1String("photos"), 2, &EditionSteps::photos};
constexpr StepTable::Kind kExport{QLatin1String("export"), 1, &EditionSteps::exportPage};
constexpr StepTable::Kind kFormSettings{QLatin1String("formSettings"), 1, &EditionSteps::formSettings};
constexpr StepTable::Kind kLayers{QLatin1String("layers"), 9, &EditionSteps::layers};

// Every kind an edition may have of its own, each once.
const QList<StepTable::Kind> kOwnKinds{kNewPage, kInspector, kProfile, kPrintTemplate, kPhotos, kExport,
                                       kFormSettings, kLayers};

// An edition's table: the common kinds but those its windows never offer
// (their steps would only be skipped), and the kinds of its own commands.
struct EditionKinds {
    const char *edition;
    QStringList without;
    QList<StepTable::Kind> own;
};

// Pages are added by the edition's own commands (newPage), which the
// common addPage and newFromTemplate take only in part.
const QStringList kOwnPageCommands{"addPage", "newFromTemplate"};
// Without a side bar the fields are the tabbed inspector's, and only the
// e-mail widths and the form's page settings are page settings.
const QStringList kTabbed = kOwnPageCommands + QStringList{"format", "pageSettings"};
const QStringList kSideBar = kOwnPageCommands + QStringList{"pageSettings"};

const QList<EditionKinds> kEditionKinds{
    {"Zantic Mails Pro 2", kOwnPageCommands, {kNewPage, kExport, kUpdateProfile}},
    {"Lindquay", kTabbed, {kPhotos, kOwnPages, kInspector, kExport, kUpdateProfile}},
    {"Morvish Recipe Manager", kTabbed, {kNewPage, kInspector, kExport, kUpdateProfile}},
    {"Pelloran Pro", kTabbed, {kNewPage, kInspector, kExport}},
    {"Kestrane Flyer Maker Pro", kSideBar, {kNewPage, kPrintTemplate, kExport}},
    {"Kestrane Greeting Card Zezuvavi", kSideBar, {kOwnPages, kPrintTemplate, kExport}},
    {"Corvale Business Card Zezuvavi", kSideBar, {kOwnPages, kPrintTemplate, kExport}},
    {"Wenlock", kTabbed, {kNewPage, kProfile, kInspector, kExport}},
    // A template pack: a click selects nothing and moves nothing, a text
    // takes no typing, and there is no Paste; the Layers list selects.
    {"Ulmeric",
     kSideBar + QStringList{"select", "selectAll", "move", "resize", "group", "ungroup", "context", "paste", "type"},
     {kLayers, kOwnPages, kExport}},
    {"Kestrane Responsive Form Zezuvavi", kSideBar, {kNewPage, kFormSettings, kExport, kUpdateProfile}},
    {"Dunmere Pro", kTabbed, {kNewPage, kPrintTemplate, kInspector, kExport, kUpdateProfile}},
    {"Calvent Pro 2", kOwnPageCommands, {kOwnPages, kFormSettings, kExport, kUpdateProfile}},
};

} // namespace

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

QList<StepTable::Kind> StepTable::kindsOf(const QString &edition)
{
    for (const EditionKinds &row : kEditionKinds)
        if (edition == QLatin1String(row.edition)) {
            QList<Kind> table;
            for (const Kind &kind : kinds())
                if (!row.without.contains(kind.name))
                    table << kind;
            return table + row.own;
        }
    return kinds();
}

const StepTable::Kind *StepTable::kind(const QString &name)
{
    for (const QList<Kind> *table : {&kinds(), &kOwnKinds})
        for (const Kind &kind : *table)
            if (kind.name == name)
                return &kind;
    return nullptr;
}
