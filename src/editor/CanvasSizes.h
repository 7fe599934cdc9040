#pragma once

#include "document/PageSettings.h"

#include <QLatin1String>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class SKTDocument;
struct LabelHelper;

// The sizes the design canvas takes: the toolbar's three presets, the three
// e-mail widths (which also become the default width and the stored e-mail
// type), the page's own size from the page-size sheet, and the print size
// of the label sheet in use, computed by the label catalogue.
class CanvasSizes {
public:
    // A preset: the action that applies it and the canvas it gives.
    struct Preset {
        const char *action;
        int width;
        // 0: the default height.
        int height;
        // The e-mail type it stores; none for the toolbar's presets.
        const char *mailType;
    };

    static constexpr QLatin1String StandardMailType{"Standard"};
    // The margin around the content the page-size sheet proposes, unless
    // the edition exports without one.
    static constexpr int ExportMargin = 50;
    // A size typed in the page-size sheet: whole points from 1 to this.
    static constexpr int MaximumSide = PageSettings::MaximumSide;
    static constexpr QLatin1String A4Paper{"A4"};
    static constexpr QLatin1String LetterPaper{"na-letter"};
    static constexpr int EightCards = 8;
    static constexpr int TenCards = 10;

    // The toolbar's presets (mobile, full, wide), then the e-mail widths
    // (standard, extra wide, flex).
    static const QList<Preset> &presets();
    // The preset of the action; none for another action.
    static const Preset *presetForAction(const QString &action);
    // The toolbar's segment: 0 mobile, 1 full, any other wide.
    static const Preset &toolbarPreset(int segment);
    // The e-mail control's segment: 0 standard, 1 extra wide, 2 flex; none
    // for any other.
    static const Preset *mailPreset(int segment);
    // The canvas size of the preset; an e-mail preset first stores its
    // width and type in the page's settings.
    static QSize apply(const Preset &preset, PageSettings &settings);
    // The e-mail width of the page's type (standard, else the wider one for
    // any other type or none), stored as the page's width; the canvas size.
    static QSize adjustCanvasSizeType(PageSettings &settings);
    // The page's own size when it has a usable one (fixed, both sides above
    // 0), else its default size.
    static QSize pageCanvasSize(const PageSettings &settings);

    // What the page-size sheet opens with: the page's own size when fixed,
    // else the content's extent with the export margin.
    struct SheetValues {
        bool fixed = false;
        QSize size;
    };
    static SheetValues sheetValues(const SKTDocument &page);
    // A side typed in the sheet; none for text that is no whole number from
    // 1 to MaximumSide.
    static std::optional<int> typedSide(const QString &text);

    // The label sheet the print page size comes from: with sheets chosen by
    // segments, the catalogue's sheet of the paper (segment 1 A4, else
    // Letter) and cards (segment 1 eight, else ten); otherwise the page's
    // sheet. None when the catalogue has none.
    static const LabelHelper *pageSizeSheet(const PageSettings &settings, int paperSegment, int cardsSegment);
};
