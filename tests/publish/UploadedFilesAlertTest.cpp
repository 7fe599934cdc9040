/*
 * Shows the alert for each combination of layout mode, uploaded items and scripted answer, and
 * checks its text, its buttons and what the answer led to. In responsive mode the first button
 * copies a link to the clipboard; otherwise it calls the function passed in to generate links.
 */
#include "publish/UploadedFilesAlert.h"

#include "editions/EditionSettings.h"

#include "support/ScriptedDialogService.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

UploadItem remote(const QString &name)
{
    UploadItem item;
    item.remoteFileName = name;
    return item;
}

TEST(UploadedFilesAlertTest, ChosenFilesOfferTheFirstAddressOrLinksOnThePage)
{
    const QString folder = QStringLiteral("https://example.com/my files");
    struct Case {
        bool responsive;
        QList<UploadItem> items;
        std::optional<int> answer;
        QString informativeText;
        QString button;
        QString clipboard;
        int generated;
    };
    // With two items only the first gives the address, and the spaces in folder and name both
    // become %20. With no items the text is empty, and choosing the button still overwrites the
    // clipboard with nothing.
    const Case cases[] = {
        {true, {remote("a b.pdf"), remote("c.pdf")}, 0, "https://example.com/my%20files/a%20b.pdf",
         "Copy Link to Uploaded File", "https://example.com/my%20files/a%20b.pdf", 0},
        {true, {remote("a b.pdf")}, 1, "https://example.com/my%20files/a%20b.pdf", "Copy Link to Uploaded File",
         "before", 0},
        {true, {}, 0, "", "Copy Link to Uploaded File", "", 0},
        {false, {remote("a b.pdf")}, 0, "Uploaded to the following folder:\n\n" + folder,
         "Generate Links to Uploaded Files", "before", 1},
        {false, {remote("a b.pdf")}, std::nullopt, "Uploaded to the following folder:\n\n" + folder,
         "Generate Links to Uploaded Files", "before", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.informativeText.toStdString());
        gResponsiveLayoutMode = c.responsive;
        // A known text tells an untouched clipboard apart from one that was set to empty.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ScriptedDialogService dialogs;
        dialogs.alertAnswers = {c.answer};
        ScopedSeam<DialogService> seam(&dialogs);
        int generated = 0;
        UploadedFilesAlert::show(folder, c.items, [&] { ++generated; });
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, "Upload Complete!");
        EXPECT_EQ(dialogs.alerts[0].informativeText, c.informativeText);
        EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({c.button, "Cancel"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(generated, c.generated);
    }
    // The mode is a global, so it is put back for the tests that run later in this process.
    gResponsiveLayoutMode = false;
}

} // namespace
