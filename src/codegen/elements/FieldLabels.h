#pragma once

#include "codegen/core/PageGenerationRun.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

// The labels of a run's options and fields, found once, when the first is
// asked for (most pages have no fields, and a large page's texts lie beyond
// the caches): for each form tag and option tag the last text of the form
// type "textLabel" that has them. The texts' list must outlive the labels.
// An e-mail address field's label is made with the plain field option tag,
// so that field falls back to the label of its form tag without options.
class FieldLabels {
public:
    struct Label {
        QString plainText;
        // The label element; none for a table's cell.
        const SKTText *element = nullptr;
    };

    explicit FieldLabels(const QList<TextEntry> &texts);

    const Label *labelOf(int formTag, int formOptionTag) const;

private:
    using Labels = QHash<std::pair<int, int>, Label>;
    const Labels &labels() const;

    const QList<TextEntry> &texts_;
    mutable std::optional<Labels> labels_;
};
