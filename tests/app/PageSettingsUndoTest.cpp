/*
 * Drives the page settings through the Settings menu of several editions and checks that a field,
 * changed and saved by itself, makes one step that can be undone and redone. A list of fields,
 * each pairing an edit on the open settings with a reader on the page, is walked by one routine
 * templated on the settings window's type. Two fixtures hand that routine their own list and their
 * own way of opening the settings. The fields share one page and one undo stack, so each begins
 * from the page as the previous field's Redo left it.
 */
#include "PicturePackageTest.h"

#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "model/kinds/SKTImage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The editions whose Settings menu offers the page settings: the fixed
// layouts' sheet, and the responsive site designer's window.
constexpr const char *kSheetEditions[] = {"HTML Quib Pro", "Skellan", "Calvent Pro", "Calvent Pro 2"};
constexpr const char *kWindowEditions[] = {"Tarnel"};

// The Settings menu's item as the edition titles it.
QString itemTitle(const QString &edition)
{
    return edition.startsWith(QLatin1String("Calvent Pro")) ? QStringLiteral("File Properties and Meta Tags")
                                                             : QStringLiteral("Page Settings...");
}

// One field of the page settings: how the user changes it, and what of the
// page it reaches.
template <typename Settings>
struct Field {
    const char *name;
    // Changes controls and leaves the saving to checkEveryField. It must end on a value the page
    // does not already hold, or the check that the field reaches the page fails; toggling a
    // checkbox from its present state ensures that whichever way it starts.
    std::function<void(Settings &shown)> edit;
    // Reads from the page and not from the controls, so it shows what Save carried over. Flags and
    // numbers are answered as text too, so one comparison serves all fields.
    std::function<QString(SKTDocument &page)> value;
};

QString settingOf(SKTDocument &page, QString PageSettings::*member) { return page.pageSettings().*member; }

template <typename Settings>
QList<Field<Settings>> textFields()
{
    return {
        {"title", [](Settings &s) { s.pageTitleTextField()->setText("Retitled"); },
         [](SKTDocument &page) { return settingOf(page, &PageSettings::pageOfficialName); }},
        {"meta keywords", [](Settings &s) { s.metaKeywordsField()->setText("kiwi, lime"); },
         [](SKTDocument &page) { return settingOf(page, &PageSettings::metaKeywords); }},
        {"meta description", [](Settings &s) { s.metaDescriptionField()->setText("Described 66"); },
         [](SKTDocument &page) { return settingOf(page, &PageSettings::metaDescription); }},
        {"custom header code", [](Settings &s) { s.headerTextView()->setPlainText("<meta name=\"x\" content=\"y\">"); },
         [](SKTDocument &page) { return settingOf(page, &PageSettings::customHeaderCode); }},
    };
}

// A new file name or publish extension lists the site again, which reads
// the page afresh: its history starts over there, as when it is opened.
QList<Field<PageSettingsWindowController>> sheetFields()
{
    using Sheet = PageSettingsWindowController;
    QList<Field<Sheet>> fields = textFields<Sheet>();
    fields += {
        {"encoding", [](Sheet &s) { s.encodingControl()->setSelectedSegment(1); },
         [](SKTDocument &page) { return settingOf(page, &PageSettings::encodingType); }},
        {"page width",
         [](Sheet &s) {
             s.pageWidthManualSegmentControl()->setSelectedSegment(Sheet::ManualWidthSegment);
             s.pageWidthField()->setText("777");
         },
         [](SKTDocument &page) {
             // Flag and width are read as one text, such as "1 777", so Undo has to give back both
             // within its single step.
             const PageSettings &settings = page.pageSettings();
             return QStringLiteral("%1 %2").arg(settings.webPageWidthManualFlag).arg(settings.webPageWidth);
         }},
        {"centre page", [](Sheet &s) { s.centerPageCheckbox()->setChecked(!s.centerPageCheckbox()->isChecked()); },
         [](SKTDocument &page) { return QString::number(page.pageSettings().centreFlag); }},
        {"HD graphics", [](Sheet &s) { s.retinaCheckbox()->setChecked(!s.retinaCheckbox()->isChecked()); },
         [](SKTDocument &page) {
             // One digit for each picture in the page's order: two pictures with the flag on and
             // off read "10". Without a picture the text would be empty before and after, so
             // checkEveryField has to insert one first.
             QString flags;
             for (const SKTImage *image : page.images())
                 flags += image->retinaFlag() ? u'1' : u'0';
             return flags;
         }},
    };
    return fields;
}

// Each field of the page settings, changed alone and saved, is one undo
// step named after the settings window: Undo gives back the page as it was
// and leaves it edited, Redo the page with the change. Saving the settings
// saves the page, as the settings window does.
class PageSettingsUndoTest : public PicturePackageTest, public ::testing::WithParamInterface<const char *> {
protected:
    template <typename Settings>
    void checkEveryField(const QList<Field<Settings>> &fields, const std::function<Settings *()> &open)
    {
        SKTWindowController *window = openNewSite(QStringLiteral("Site"));
        ASSERT_NE(window, nullptr);
        SKTDocument &page = *window->document();
        // The settings' Save saves the page: an edition without sites
        // saves it once first.
        if (page.fileURL().isEmpty())
            saveAs(window, QStringLiteral("Page.") + gDocumentExtension);
        // A picture, whose retina flag the page writes.
        auto picture = std::make_shared<SKTImage>();
        picture->setRetinaFlag(gRetinaFlag == 1);
        // Inserted before the loop reads the stack's index, so a step this makes is not counted
        // against the first field.
        page.insertGraphic(picture, 0);
        UndoManager &undo = page.undoManager();
        for (const Field<Settings> &field : fields) {
            SCOPED_TRACE(field.name);
            const QString before = designForm(window);
            const QString valueBefore = field.value(page);
            // The index, not the count, since undone steps stay on the stack for Redo. Starting
            // from 1, it is 2 after Save, 1 after Undo and 2 after Redo, where the next field
            // starts.
            const int steps = undo.stack()->index();
            Settings *shown = open();
            ASSERT_NE(shown, nullptr);
            field.edit(*shown);
            shown->saveButton()->click();

            const QString after = designForm(window);
            const QString valueAfter = field.value(page);
            // Guards the checks below: had the edit changed nothing, Undo and Redo could match
            // their pages without having done anything.
            EXPECT_NE(valueAfter, valueBefore) << "the field reaches the page";
            EXPECT_FALSE(page.isDocumentEdited()) << "the settings' Save saved the page";
            EXPECT_EQ(undo.stack()->index(), steps + 1) << "one undo step";
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Page Preferences"));
            EXPECT_EQ(undoItemTitle(window), QStringLiteral("Undo Page Preferences"));

            ASSERT_TRUE(UserInput::undo(window));
            EXPECT_EQ(field.value(page), valueBefore);
            const QString undone = designForm(window);
            // Compared as a bool so that a failure prints the difference and not two whole pages.
            EXPECT_TRUE(undone == before) << "Undo gives back the page:\n" << difference(before, undone);
            EXPECT_TRUE(page.isDocumentEdited()) << "the page differs from the one saved";
            ASSERT_TRUE(UserInput::redo(window));
            EXPECT_EQ(field.value(page), valueAfter);
            const QString redone = designForm(window);
            EXPECT_TRUE(redone == after) << "Redo makes the change again:\n" << difference(after, redone);
        }
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join(QLatin1Char('\n')).toStdString();
    }
};

// A suite is instantiated by its fixture's name, so two empty classes keep the two edition lists
// from running each other's test.
class SheetSettingsUndoTest : public PageSettingsUndoTest {};
class WindowSettingsUndoTest : public PageSettingsUndoTest {};

TEST_P(SheetSettingsUndoTest, EachFieldIsOneStepThatUndoTakesBack)
{
    launch(QLatin1String(GetParam()));
    // Settings is named outright because it cannot be deduced from a lambda passed as
    // std::function. The opener runs once for each field, looks the main window up anew, and
    // answers null if the menu item or the sheet does not come up, which ends the test at
    // ASSERT_NE.
    checkEveryField<PageSettingsWindowController>(sheetFields(), [this]() -> PageSettingsWindowController * {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        if (!choose(window, {QStringLiteral("Settings"), itemTitle(QLatin1String(GetParam()))}))
            return nullptr;
        PageSettingsWindowController *sheet = window->pagePreferences()->sheet();
        return sheet && TestWait::until([sheet] { return sheet->isVisible(); }) ? sheet : nullptr;
    });
}

TEST_P(WindowSettingsUndoTest, EachFieldIsOneStepThatUndoTakesBack)
{
    launch(QLatin1String(GetParam()));
    checkEveryField<ResponsivePageSettingsWindowController>(
        textFields<ResponsivePageSettingsWindowController>(), [this]() -> ResponsivePageSettingsWindowController * {
            SKTWindowController *window = delegate->documentController().mainWindowController();
            if (!choose(window, {QStringLiteral("Settings"), itemTitle(QLatin1String(GetParam()))}))
                return nullptr;
            ResponsivePageSettingsWindowController *shown = window->pagePreferences()->responsiveWindow();
            return shown && TestWait::until([shown] { return shown->isVisible(); }) ? shown : nullptr;
        });
}

// Test names may hold letters, digits and underscores, so titles with spaces such as "HTML Quib
// Pro" pass through testNameOf first.
std::string nameOf(const ::testing::TestParamInfo<const char *> &info)
{
    return PicturePackageTest::testNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Editions, SheetSettingsUndoTest, ::testing::ValuesIn(kSheetEditions), nameOf);
INSTANTIATE_TEST_SUITE_P(Editions, WindowSettingsUndoTest, ::testing::ValuesIn(kWindowEditions), nameOf);

} // namespace
