#pragma once

#include "FormatPanelCatalogue.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

class SKTGraphic;

// Which Format panels a selection calls for in the running edition, and
// the list's header and height: a pure function of the selected elements'
// kinds in page order, the catalogue and the edition. Panels are matched
// kind after kind, so in responsive layout an image selected after a text
// box hides the border panels the text box showed, and one selected before
// it does not.
class FormatPanelMatcher {
public:
    FormatPanelMatcher() = delete;

    static constexpr QLatin1String CanvasKind{"Canvas"};
    static constexpr QLatin1String LineKind{"Line"};
    static constexpr QLatin1String ImageKind{"Image"};
    static constexpr QLatin1String SectionKind{"Section"};
    // The border panel as a selected line retitles it.
    static constexpr QLatin1String LineColorTitle{"Color - Line"};
    static constexpr QLatin1String LineColorDescription{"Controls color of selected line."};
    // The edition whose responsive sections have no margin panel.
    static constexpr QLatin1String ResponsiveEmailEdition{"Brask Responsive Email Zezuvavi"};
    static constexpr int LabelHeight = 20;
    static constexpr int NothingSelectedLabelHeight = 40;

    struct Edition {
        // The edition's type word (gPaletteEditionType).
        QString typeWord;
        bool responsiveLayout = false;
        // The edition's display name (gAppDisplayName).
        QString displayName;
    };

    // One catalogue panel as this selection has it.
    struct Panel {
        // English: the title the exceptions compare; shown localised.
        QString title;
        QString description;
        bool isUsed = false;
    };

    struct Result {
        // Every catalogue panel, in catalogue order.
        QList<Panel> panels;
        QString headerText;
        int labelHeight = LabelHeight;
        // The header, the shown panels and twice the header's height below.
        int listHeight = 0;

        // The indexes of the shown panels, in catalogue order.
        QList<int> shownPanels() const;
    };

    // The kind word of a selected element; the empty word, which no panel
    // serves, for rectangles, circles and other kinds.
    static QString selectionKind(const SKTGraphic &graphic);
    static QStringList selectionKinds(const QList<SKTGraphic *> &selectedInPageOrder);

    // Retitles the last border-colour panel for a selected line, as long
    // as the match lasts; without one, nothing.
    static void updateIconViewDescriptionForLine(QList<Panel> &panels, const QList<FormatPanelRecord> &catalogue);
    // No kinds: nothing selected, which the background-colour panel serves.
    static Result match(const QStringList &kinds, const QList<FormatPanelRecord> &catalogue, const Edition &edition);
};
