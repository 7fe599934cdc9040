#pragma once

#include "EditionProfile.h"
#include "EditionRow.h"

#include <QString>

// The editions of the family, in the order their titles are compared, and the
// default edition. Pure data: EditionSetup applies what it answers.
class EditionTable {
public:
    static constexpr int kFirstRow = 1;
    static constexpr int kDefaultRow = 41;

    // The row whose title equals the display name exactly (letter case and
    // spaces count); the default row for any other name or none.
    static int rowForDisplayName(const QString &displayName);

    // Rows kFirstRow to kDefaultRow.
    static const EditionRow &row(int row);
    static EditionProfile profile(int row);

    // The e-mail designers, which send their pages instead of publishing
    // them and size their canvas by the mail's width.
    static bool isMailEdition(const QString &displayName);
};
