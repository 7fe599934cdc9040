#include "StepTable.h"

#include "EditingSteps.h"
#include "EditionSteps.h"
#include "ElementSteps.h"

namespace {

using O = EditionSteps;
constexpr StepTable::Kind kNewPage{QLatin1String("newPage"), 2, &O::newPage, &O::newPageOffered};
constexpr StepTable::Kind kOwnPages{QLatin1String("newPage"), 1, &O::newPage, &O::newPageOffered};
constexpr StepTable::Kind kInspector{QLatin1String("inspector"), 5, &O::inspector, &O::inspectorOffered};
constexpr StepTable::Kind kProfile{QLatin1String("profile"), 2, &O::profile, &O::profileOffered};
constexpr StepTable::Kind kUpdateProfile{QLatin1String("profile"), 1, &O::profile, &O::profileOffered};
constexpr StepTable::Kind kPrintTemplate{QLatin1String("printTemplate"), 2, &O::printTemplate,
                                         &O::printTemplateOffered};
constexpr StepTable::Kind kPhotos{QLatin1String("photos"), 2, &O::photos, &O::photosOffered};
constexpr StepTable::Kind kExport{QLatin1String("export"), 1, &O::exportPage, &O::exportOffered};
constexpr StepTable::Kind kFormSettings{QLatin1String("formSettings"), 1, &O::formSettings, &O::formSettingsOffered};
constexpr StepTable::Kind kLayers{QLatin1String("layers"), 9, &O::layers, &O::layersOffered};

// Every kind an edition may have of its own, each once.
const QList<StepTable::Kind> kOwnKinds{kNewPage, kInspector, kProfile, kPrintTemplate, kPhotos, kExport,
                                       kFormSettings, kLayers};

// An edition's table: the common kinds but those its windows never offer
// or that would do nothing there, and the kinds of its own commands.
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
