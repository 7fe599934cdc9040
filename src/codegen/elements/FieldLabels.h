#pragma once

#include "codegen/core/PageGenerationRun.h"

#include <QHash>
#include <QString>

#include <utility>

// The labels of a run's options and fields, found once: for each form tag
// and option tag the last text of the form type "textLabel" that has them.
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
    QHash<std::pair<int, int>, Label> labels_;
};
