#pragma once

#include <QLatin1String>
#include <QPointF>

class FactoryCanvas;
class SKTTable;

// The site's navigation structures and the text carousel: tables whose
// grid type tells the page generator what to publish. The navigation kinds
// (the bar, the centred bar, the drop-down menu, the fixed bar and the
// fixed centred bar) take a new section number for their cells; in the
// absolute layout they all start at the page's left edge at the point's
// height. They differ only in values, which are one table. Each adds one
// table on top of the page; selects nothing and names no undo step.
class NavigationFactory {
public:
    enum class Kind { Navbar, NavbarCentered, Dropdownmenu, NavbarFixed, NavbarFixedCentered, TextCarousel };

    static constexpr QLatin1String NavbarGridType{"navbar"};
    static constexpr QLatin1String NavbarCenteredGridType{"navbar_centered"};
    static constexpr QLatin1String NavbarFixedGridType{"navbar_fixed"};
    static constexpr QLatin1String NavbarFixedCenteredGridType{"navbar_fixed_centered"};
    static constexpr QLatin1String TextCarouselGridType{"text_carousel"};

    static constexpr QLatin1String ItemFormat{"Item %1"};
    static constexpr QLatin1String Brand{"Brand"};
    static constexpr QLatin1String LinkFormat{"Link %1"};
    static constexpr QLatin1String MainMenuItemFormat{"Main Menu Item %1"};
    static constexpr QLatin1String SubmenuItem{"Optional submenu item"};
    static constexpr QLatin1String SlideFormat{"Slide %1"};
    static constexpr QLatin1String SlideText{"Lorem ipsum dolor sit amet, consectetur adipiscing elit. Proin eget "
                                             "sem nec tellus blandit pellentesque. Fusce sit amet mi orci."};
    static constexpr QLatin1String Signature{"Testimony signature"};
    // The carousel's title and signature rows keep this height.
    static constexpr int CarouselFixedRowHeight = 50;

    explicit NavigationFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTTable *add(Kind kind, const QPointF &point);
    SKTTable *addNavbar(const QPointF &point) { return add(Kind::Navbar, point); }
    SKTTable *addNavbar_centered(const QPointF &point) { return add(Kind::NavbarCentered, point); }
    SKTTable *addDropdownmenu(const QPointF &point) { return add(Kind::Dropdownmenu, point); }
    SKTTable *addNavbar_Fixed(const QPointF &point) { return add(Kind::NavbarFixed, point); }
    SKTTable *addNavbar_Fixed_Centered(const QPointF &point) { return add(Kind::NavbarFixedCentered, point); }
    SKTTable *addTextCarousel(const QPointF &point) { return add(Kind::TextCarousel, point); }

private:
    FactoryCanvas &canvas_;
};
