#pragma once

#include "InspectorTestSupport.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "editor/inspector/InspectorColors.h"
#include "support/QtPrinters.h"

#include <QColor>

// One window's colours on a page that is the main selection, with the
// window's page colour kept here. The Color page is built into a column
// 270 wide.
class ColorFixture : public InspectorFixture {
protected:
    void SetUp() override
    {
        InspectorFixture::SetUp();
        // One whole row of the grid.
        gColorPalette = {"CLEAR0", "FFFFFF", "000000", "FF0000", "00FF00", "0000FF", "111111",
                         "222222", "333333", "444444", "555555", "666666", "777777", "888888",
                         "999999", "AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
        column.resize(270, 540);
        colors.setInspectorView(&column);
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // A new Color page, as every build makes; the old one hands its
    // controls back first.
    void buildColorPage()
    {
        controls.reclaim(colorView.get());
        colorView = std::make_unique<QWidget>(&column);
        colors.configureColorTarget(controls.colorSegmentedControl);
        colors.buildColorPage(colorView.get());
    }
    // Picks the swatch of the hex text for the target, as the grid does;
    // the buttons then follow what the pick changed.
    void pick(int target, const QString &hex)
    {
        colors.setTarget(target);
        colors.pickedAColor({.buttonColorString = hex});
        settle();
    }

    QString pageColorHexString;
    QColor pageColor;
    QWidget column;
    std::unique_ptr<QWidget> colorView;
    SharedPopover quibPopOver;
    InspectorColors colors{controls, page->proxy,
                           {[this] { return pageColorHexString; },
                            [this](const QColor &color, const QString &hex) {
                                pageColor = color;
                                pageColorHexString = hex;
                            }},
                           quibPopOver};
};
