/*
 * Checks the page settings sheet from outside, through its static segment lookups and through the
 * widgets its accessors hand out. The first test maps stored values to segment numbers without
 * building a sheet. The others build one that is never put on screen, feed it flags, texts or
 * clicks, and read back what is shown, enabled or written. The sheet's state depends on the page
 * name, on whether the site has a base template and on the use and inherit flags, so these are set
 * before the controls are read.
 */
#include "editor/PageSettingsWindowController.h"
#include "editor/controls/SegmentedControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Sheet = PageSettingsWindowController;

// Stored values open the segment that stands for them; values no segment
// stands for open the first quality, the largest size and no encoding.
TEST(PageSettingsSheetTest, StoredValuesOpenTheirSegments)
{
    // The lookup has already run when the loop starts, so each pair holds the resulting segment
    // beside the expected one. 0.6 lies between two known qualities and still gives 0 rather than
    // the nearest segment, and 0.0 gives 0 as well.
    const std::pair<int, int> qualities[] = {{Sheet::backgroundQualitySegment(1.0), 0},
                                             {Sheet::backgroundQualitySegment(0.75), 1},
                                             {Sheet::backgroundQualitySegment(0.5), 2},
                                             {Sheet::backgroundQualitySegment(0.6), 0},
                                             {Sheet::backgroundQualitySegment(0.0), 0}};
    for (const auto &[segment, expected] : qualities)
        EXPECT_EQ(segment, expected);
    // Sizes match exactly and are not rounded to a neighbour: 700 lies between 500 and 1000 but
    // opens segment 4, the same one as 5000, and so does 0.
    const std::pair<int, int> sizes[] = {{500, 0}, {1000, 1}, {1500, 2}, {2000, 3}, {5000, 4}, {700, 4}, {0, 4}};
    for (const auto &[size, expected] : sizes)
        EXPECT_EQ(Sheet::imageMaxSizeSegment(size), expected) << size;
    // An unknown encoding gives -1, which selects nothing, whereas unknown qualities and sizes
    // fall back to a real segment.
    const std::pair<const char *, int> encodings[] = {{"UTF-8", 0}, {"UTF-16", 1}, {"Win-1251", 2}, {"latin1", -1}};
    for (const auto &[encoding, expected] : encodings)
        EXPECT_EQ(Sheet::encodingSegment(QString::fromLatin1(encoding)), expected) << encoding;
    EXPECT_EQ(Sheet::imageTypeSegment("PNG"), 0);
    EXPECT_EQ(Sheet::imageTypeSegment("JPEG"), 1);
    // Image types have no "none" result: an empty stored type opens the same segment as JPEG.
    EXPECT_EQ(Sheet::imageTypeSegment(""), 1);
}

// The base-template controls show only for a page other than the base
// template in a site that has one; there they follow the switch.
TEST(PageSettingsSheetTest, BaseTemplateControlsFollowTheSiteAndTheSwitch)
{
    // The first three members are the input and the rest is what the sheet must show for it. Both
    // inherit flags are 1 in every row, so a row that shows no inherit switches proves that the
    // flags alone are not enough.
    struct Case {
        const char *page;
        bool siteHasBaseTemplate;
        int useBaseTemplate;
        bool switchShown;
        bool inheritShown;
        bool backgroundButtonsShown;
        const char *qualityLabel;
    };
    // The first two rows ask for the base template, yet are treated as not using it: one is the
    // base template itself, the other belongs to a site without one. The last two rows differ only
    // in the use flag, so they show the effect of the switch alone.
    const Case cases[] = {
        {"basetemplate", true, 1, false, false, true, "Background Image Quality (JPEG)"},
        {"index", false, 1, false, false, true, "Background Image Quality (JPEG)"},
        {"index", true, 0, true, false, true, "Background Image Quality (JPEG)"},
        {"index", true, 1, true, true, false, "Inherited from Base Template"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.siteHasBaseTemplate ? " with" : " without") + " base template, use "
                     + std::to_string(c.useBaseTemplate));
        // A new sheet for each row keeps the flags and texts of one case from reaching the next.
        Sheet sheet(nullptr);
        sheet.pageFileNameTextField()->setText(QString::fromLatin1(c.page));
        sheet.setBaseTemplateExistFlag(c.siteHasBaseTemplate);
        sheet.setUseBaseTemplateFlag(c.useBaseTemplate);
        sheet.setInheritMetadataFlag(1);
        sheet.setInheritCustomHeaderCodeFlag(1);
        // Page name, site flag and the use and inherit flags must all be in place before these two
        // calls, because the expectations below read the controls as they stand after them.
        sheet.takeBaseTemplateFlags();
        sheet.updateBaseTemplateTextFields();

        // The sheet is never shown, so isVisible() would be false for every child. isVisibleTo()
        // tells whether the control would appear once the sheet did.
        EXPECT_EQ(sheet.baseTemplateSwitch()->isVisibleTo(&sheet), c.switchShown);
        EXPECT_EQ(sheet.inheritMetadataSwitch()->isVisibleTo(&sheet), c.inheritShown);
        EXPECT_EQ(sheet.inheritCustomHeaderCodeSwitch()->isVisibleTo(&sheet), c.inheritShown);
        EXPECT_EQ(sheet.baseHeaderTextView()->isVisibleTo(&sheet), c.inheritShown);
        EXPECT_EQ(sheet.applyImageButton()->isVisibleTo(&sheet), c.backgroundButtonsShown);
        EXPECT_EQ(sheet.backgroundQualityLabel()->text(), c.qualityLabel);
        // With the inherit flag at 1 throughout, the field is locked just where inheriting takes
        // effect. In the last row it is disabled, and in the other three it stays editable despite
        // the flag.
        EXPECT_EQ(sheet.metaKeywordsField()->isEnabled(), !c.inheritShown);
    }
}

// Inheriting the metadata shows the base template's, fixed; letting go keeps
// the text shown but makes it editable. The width is typed only by hand.
TEST(PageSettingsSheetTest, SwitchesEnableTheirFields)
{
    Sheet sheet(nullptr);
    sheet.pageFileNameTextField()->setText("index");
    sheet.setBaseTemplateExistFlag(true);
    // The base template's texts differ from the sheet's own "own", so the checks below can tell
    // which of the two a field holds.
    sheet.setBaseTemplateMetaKeywords("base, words");
    sheet.setBaseTemplateMetaDescription("The base");
    sheet.metaKeywordsField()->setText("own");
    // One click turns the base template on, and the metadata switch is then found checked although
    // the test has not touched it.
    sheet.baseTemplateSwitch()->click();
    EXPECT_TRUE(sheet.inheritMetadataSwitch()->isChecked());

    // The switch starts checked, so the three clicks go off, on, off. The second puts the base
    // template's texts in the fields and locks them. The third unlocks them but does not bring
    // "own" back.
    sheet.inheritMetadataSwitch()->click();
    EXPECT_TRUE(sheet.metaKeywordsField()->isEnabled());
    sheet.inheritMetadataSwitch()->click();
    EXPECT_FALSE(sheet.metaKeywordsField()->isEnabled());
    EXPECT_EQ(sheet.metaKeywordsField()->text(), "base, words");
    EXPECT_EQ(sheet.metaDescriptionField()->text(), "The base");
    sheet.inheritMetadataSwitch()->click();
    EXPECT_TRUE(sheet.metaKeywordsField()->isEnabled());
    EXPECT_EQ(sheet.metaKeywordsField()->text(), "base, words");

    sheet.pageWidthManualSegmentControl()->setSelectedSegment(Sheet::AutomaticWidthSegment);
    // The handler is called directly after each change of segment, so the check does not depend on
    // whether a selection made in code reports itself as a user's click would.
    sheet.changePageWidthCalculateSetting();
    EXPECT_FALSE(sheet.pageWidthField()->isEnabled());
    sheet.pageWidthManualSegmentControl()->setSelectedSegment(Sheet::ManualWidthSegment);
    sheet.changePageWidthCalculateSetting();
    EXPECT_TRUE(sheet.pageWidthField()->isEnabled());
}

// The captions carry their help as tool tips.
TEST(PageSettingsSheetTest, CaptionsCarryTheirHelp)
{
    const Sheet sheet(nullptr);
    EXPECT_EQ(sheet.pageFileNameTextFieldLabel()->toolTip(),
              "This is the file name of your web page, not to be confused with the title.\n\nExample: index.html");
    EXPECT_EQ(sheet.metaDescriptionFieldLabel()->toolTip(),
              "Meta Description should be a short description of your website.\n\nThis information helps search "
              "engines index your website.");
    EXPECT_EQ(sheet.headerTextViewLabel()->toolTip(),
              "Custom Header Code is used to insert custom HTML source code into the <head> tag of your web page.\n\n"
              "This is an advanced field reserved for users with programming experience.");
    // Only the opening of this tip is compared, so the text after the blank line can change
    // without failing the test.
    EXPECT_TRUE(sheet.pageTitleTextFieldLabel()->toolTip().startsWith(
        "This is the title of your web page, it will appear on the top toolbar in web browsers.\n\n"));
}

} // namespace
