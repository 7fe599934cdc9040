#pragma once

#include "LabelHelper.h"

#include <QList>
#include <QString>

// Every label, card, post-card, flyer and envelope sheet the program knows,
// in a fixed order, each named by its print description. Built from fixed
// values, without any file.
class LabelSheetCatalogue {
public:
    LabelSheetCatalogue() = delete;

    static QList<LabelHelper> sheets();
    // The first sheet whose description equals the text exactly; none when
    // no sheet has it.
    static const LabelHelper *find(const QList<LabelHelper> &catalogue, const QString &description);
    // The first sheet of that paper whose columns times rows make the count.
    static const LabelHelper *findBasedOnSelection(const QList<LabelHelper> &catalogue, int count,
                                                   const QString &paper);
};
