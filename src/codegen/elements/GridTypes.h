#pragma once

#include "model/kinds/SKTTable.h"

#include <QString>

// The grid kinds the generator tells apart by a table's gridType.
namespace GridTypes {

inline const QString table = QStringLiteral("table");
inline const QString section = QStringLiteral("section");
inline const QString sectionTemplate = QStringLiteral("sectionTemplate");
inline const QString photoHoverCaption = QStringLiteral("photo_hover_caption");
inline const QString textCarousel = QStringLiteral("text_carousel");
inline const QString collapsibleTextPanel = QStringLiteral("collapsible_text_panel");
inline const QString collapsibleImagePanel = QStringLiteral("collapsible_image_panel");
inline const QString navbar = QStringLiteral("navbar");
inline const QString navbarCentered = QStringLiteral("navbar_centered");
inline const QString dropdownMenu = QStringLiteral("dropdownmenu");
inline const QString navbarFixed = QStringLiteral("navbar_fixed");
inline const QString navbarFixedCentered = QStringLiteral("navbar_fixed_centered");

// A table without a grid type of its own is a plain table.
inline QString of(const SKTTable &grid) { return grid.gridType().value_or(table); }

} // namespace GridTypes
