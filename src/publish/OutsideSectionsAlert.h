#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The end of an export or publish of the responsive editions that wrote its
// files while elements lay outside every section: in place of plain
// success it tells how many elements the published page leaves out.
class OutsideSectionsAlert {
public:
    OutsideSectionsAlert() = delete;

    static inline const QString Message = QStringLiteral("Some Elements Are Not Published");

    // "1 element lies outside every section ..." (or "%1 elements lie"),
    // then the detail (a link, say) when there is one.
    static QString informativeText(int count, const QString &detail = {});
    // The warning alert with the buttons; the answer of the alert.
    static std::optional<int> show(int count, const QStringList &buttons, const QString &detail = {});
};
