#include "FormatListFields.h"
#include "SavedPageTest.h"
#include "TextDifference.h"

#include "document/SKTDocument.h"
#include "editor/FormatIconView.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/NumberField.h"
#include "model/kinds/SKTTable.h"

#include <QMap>

namespace {

// A mail built in the e-mail designer as the user builds it, saved, the
// application quit and launched again, and the mail opened and saved again.
class ReopenedMailTest : public SavedPageTest {
protected:
    static constexpr const char *kEdition = "Brask Responsive Email Zezuvavi";

    // Every file of the package by its name.
    static QMap<QString, QByteArray> filesOf(const QString &package)
    {
        QMap<QString, QByteArray> files;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            files.insert(entry.name, entry.data);
        return files;
    }

    // The application quit and launched again, the package opened as the
    // user opens a file; the window it opens in.
    SKTWindowController *relaunchAndOpen(const QString &package)
    {
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        launch(QLatin1String(kEdition));
        delegate->openFiles({package});
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        EXPECT_TRUE(opened && TestWait::exposed(opened));
        return opened;
    }

    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

// A table from the palette, dragged and given a border width in the Format
// list, is written the same when the mail is opened in a new launch and
// saved again: its cells neither move nor grow, and keep their padding and
// column widths.
TEST_F(ReopenedMailTest, ADraggedTableGivenABorderWidthSavesAlikeAfterReopening)
{
    launch(QLatin1String(kEdition));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Table: 1x2"), {300, 200}));
    // The palette's table comes in a section of its own, which a drag
    // takes with it.
    SKTTable *table = nullptr;
    SKTTable *section = nullptr;
    for (SKTTable *dropped : window->document()->graphicsOfKind<SKTTable>())
        (dropped->sectionKind() == SKTGraphic::SectionKind::Section ? section : table) = dropped;
    ASSERT_TRUE(table && section);
    const QRectF dropped = table->bounds();
    const QPoint middle = onCanvas(window, section->bounds().center());
    drag(window, middle, middle + QPoint(49, -33));
    ASSERT_NE(table->bounds().topLeft(), dropped.topLeft()) << "dragged";
    select(window, {table});
    FormatListFields::showFormatList(window);
    NumberField *borderWidth = FormatListFields::inspectorOf(window).controls().borderWidthTextField;
    ASSERT_TRUE(FormatListFields::inFormatList(window, borderWidth));
    typeInto(borderWidth, QStringLiteral("7"));
    ASSERT_EQ(table->borderWidth(), 7);

    const QString package = saveAs(window, QStringLiteral("mail.zvm"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QMap<QString, QByteArray> saved = filesOf(package);
    ASSERT_FALSE(pageFileIn(package, QStringLiteral("html")).isEmpty());

    SKTWindowController *opened = relaunchAndOpen(package);
    ASSERT_NE(opened, nullptr);
    // Counted changes make Save write the mail whatever it compares to.
    opened->document()->savingState().documentChangedCounter = 1;
    ASSERT_TRUE(choose(opened, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QMap<QString, QByteArray> again = filesOf(package);
    EXPECT_EQ(again.keys(), saved.keys());
    for (auto file = saved.begin(); file != saved.end(); ++file)
        EXPECT_TRUE(again.value(file.key()) == file.value())
            << file.key().toStdString() << " differs:\n"
            << textDifference(QString::fromUtf8(file.value()), QString::fromUtf8(again.value(file.key())));
}

} // namespace
