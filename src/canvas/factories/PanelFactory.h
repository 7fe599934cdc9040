#pragma once

#include <QLatin1String>
#include <QPointF>

class FactoryCanvas;
class SKTTable;

// The collapsible panels and the photo with a hover caption: one-column
// tables whose rows are the parts of the published widget, sized as
// fractions of the panel's height. In the absolute layout they go to the
// page's origin whatever the point; in the responsive one into the section
// cell under the point. The two photo widgets get our placeholder photo in
// row 0, through the table's pictures. Each adds one table on top of the
// page; selects nothing and names no undo step. When the placeholder cannot
// be written, nothing is added and the user is told once.
class PanelFactory {
public:
    enum class Kind { CollapsibleTextPanel, CollapsibleImagePanel, PhotoHoverCaption };

    static constexpr QLatin1String CollapsibleTextPanelGridType{"collapsible_text_panel"};
    static constexpr QLatin1String CollapsibleImagePanelGridType{"collapsible_image_panel"};
    static constexpr QLatin1String PhotoHoverCaptionGridType{"photo_hover_caption"};
    static constexpr QLatin1String HeaderText{"Panel header title"};
    static constexpr QLatin1String CaptionText{"Image hover caption."};
    static constexpr QLatin1String BodyText{
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Proin eget sem nec tellus blandit pellentesque. "
        "Fusce sit amet mi orci. Etiam malesuada, lorem in pellentesque mollis, turpis velit rhoncus orci, ac "
        "pretium enim urna nec nisl. Suspendisse feugiat mattis mi, a imperdiet neque hendrerit sed."};
    // The photo goes into the cell under this point of the panel's origin.
    static constexpr QPointF PhotoTouchOffset{10, 10};

    explicit PanelFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTTable *add(Kind kind, const QPointF &point);
    SKTTable *addCollapsibleTextPanel(const QPointF &point) { return add(Kind::CollapsibleTextPanel, point); }
    SKTTable *addCollapsibleImagePanel(const QPointF &point) { return add(Kind::CollapsibleImagePanel, point); }
    SKTTable *addPhoto_Hover_Caption(const QPointF &point) { return add(Kind::PhotoHoverCaption, point); }

private:
    FactoryCanvas &canvas_;
};
