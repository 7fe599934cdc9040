#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class StepContext;

// The kinds of step a random session draws from, by name, with how often
// each is drawn, what it does and whether the page offers it now, per
// edition. A step
// answers what it did, readable, or none when the page offered nothing for
// it (a step skipped). A seeded session draws only among the kinds the page
// offers, so that a step is skipped only where the page refused what it
// seemed to offer. The checkpoint is a kind of its own, run by the runner.
class StepTable {
public:
    static constexpr QLatin1String CheckpointKind{"checkpoint"};

    using Run = std::optional<QString> (*)(StepContext &, std::uint32_t);
    using Offered = bool (*)(StepContext &);
    struct Kind {
        QLatin1String name;
        int weight;
        Run run;
        // Null: offered on every page.
        Offered offered = nullptr;

        bool isOffered(StepContext &context) const { return !offered || offered(context); }
    };

    // Every kind but the checkpoint that the editions share.
    static const QList<Kind> &kinds();
    // The kinds a session of the edition draws from: the shared ones its
    // windows offer and those of its own commands.
    static QList<Kind> kindsOf(const QString &edition);
    // Null for a name that is no kind of any edition's table.
    static const Kind *kind(const QString &name);
};
