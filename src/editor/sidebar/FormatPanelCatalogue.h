#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// One panel of the side bar's Format list, as data: what it is called, what
// it serves, and how high it stands. The controls inside it are
// FormatPanelControls'.
struct FormatPanelRecord {
    // The English title: the localisation key, and what the responsive
    // exceptions compare.
    QString objectTitle;
    // Shown as written, never localised.
    QString objectDescription;
    QString imageName;
    // How other code finds the panel: a colour button's name, "ImageMask",
    // or the text-box palette code nothing looks up.
    QString dragAndDropCodeName;
    // The selection kinds the panel serves.
    QStringList typeArray;
    // The edition type words that offer it; "All" offers it everywhere.
    QStringList supportedAppArray;
    // 0 stands for the default height.
    int iconViewHeight = 0;
};

// The 46 panels of the Format list in list order, and the edition lists
// they are offered to.
class FormatPanelCatalogue {
public:
    FormatPanelCatalogue() = delete;

    static constexpr int Count = 46;
    static constexpr int DefaultHeight = 100;
    static constexpr QLatin1String AllEditions{"All"};
    static constexpr QLatin1String TextBoxCode{"quib_textbox"};
    static constexpr QLatin1String ImageMaskCode{"ImageMask"};
    static constexpr QLatin1String BorderColorCode{"selectedBorderColorButton"};

    // The panels by their place in the list: panel n is records()[n - 1].
    enum Panel {
        PositionAndSize = 1,
        FontStyle,
        TextAlignment,
        TextVerticalAlignment,
        ColorText,
        ColorShape,
        ColorHoverText,
        ColorHoverShape,
        ColorBorder,
        BorderType,
        BorderThickness,
        LineThickness,
        LinePattern,
        Padding,
        Margin,
        ResponsiveGridSettings,
        RearrangeColumnOrder,
        NumberOfColumns,
        AnimationStyle,
        NumberOfRows,
        TableCodeGeneration,
        NavigationMenuSettings,
        CarouselSettings,
        MaxWidth,
        SectionID,
        InitialLaunchState,
        ParallaxScrollingEffect,
        Alignment,
        ImageMask,
        PositionLock,
        TextLineBreaks,
        LineSpacing,
        ColorBackground,
        CornerRadius,
        Opacity,
        BackgroundOpacity,
        ReflectionLevel,
        Shadow,
        ShadowBlur,
        ShadowHorizontalDistance,
        ShadowVerticalDistance,
        Hyperlink,
        LinkLaunchWindow,
        ImageTooltip,
        ScrollLock,
        Rotation,
    };

    static const QList<FormatPanelRecord> &records();
    static const FormatPanelRecord &record(Panel panel) { return records().at(panel - 1); }
    // The height the list gives the panel.
    static int heightOf(const FormatPanelRecord &record)
    {
        return record.iconViewHeight >= 1 ? record.iconViewHeight : DefaultHeight;
    }
    // The title shown: the English title through the localisation table.
    static QString localizedTitle(const QString &englishTitle);
};
