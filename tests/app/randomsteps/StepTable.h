#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class StepContext;

// The kinds of step a random session draws from, by name, with how often
// each is drawn and what it does, per edition. A step answers what it did, readable, or
// none when the page offered nothing for it (a step skipped). The
// checkpoint is a kind of its own, run by the runner.
class StepTable {
public:
    static constexpr QLatin1String CheckpointKind{"checkpoint"};

    using Run = std::optional<QString> (*)(StepContext &, std::uint32_t);
    struct Kind {
        QLatin1String name;
        int weight;
        Run run;
    };

    // Every kind but the checkpoint that the editions share.
    static const QList<Kind> &kinds();
    // The kinds a session of the edition draws from: the shared ones its
    // windows offer and those of its own commands.
    static QList<Kind> kindsOf(const QString &edition);
    // Null for a name that is no kind of any edition's table.
    static const Kind *kind(const QString &name);
};
