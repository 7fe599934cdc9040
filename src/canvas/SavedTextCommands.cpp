/*
 * Carries passages between the canvas's text box and the saved-text library window. Both ways of
 * opening go through showWindow, which builds the window once and wires its choose button to
 * pullFromSavedText. Text going in passes through the window's fields before the window saves it;
 * text coming out is read back from them.
 */
#include "SavedTextCommands.h"

#include "SKTGraphicView.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

SavedTextWindowController &SavedTextCommands::showWindow()
{
    if (!savedTextWindowController_) {
        savedTextWindowController_ = new SavedTextWindowController(SavedTextLibrary(UserDefaults::standard()), &canvas_);
        QObject::connect(savedTextWindowController_->chooseButton(), &QPushButton::clicked, &canvas_,
                         [this] { pullFromSavedText(); });
        // Centring happens only at creation, so a window the user has moved is not recentred.
        if (const QScreen *screen = canvas_.screen()) {
            QRect frame = savedTextWindowController_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            savedTextWindowController_->move(frame.topLeft());
        }
    }
    savedTextWindowController_->show();
    savedTextWindowController_->raise();
    return *savedTextWindowController_;
}

void SavedTextCommands::launchSavedTextWindow()
{
    SavedTextWindowController &window = showWindow();
    // selectRow does nothing on an empty library, so the old text is cleared first.
    window.textView()->clear();
    window.titleTextField()->clear();
    window.selectRow(0);
}

void SavedTextCommands::addToSavedTextWindow()
{
    SKTText *box = canvas_.selectedTextbox();
    SavedTextWindowController &window = showWindow();
    window.titleTextField()->setText(SavedTextLibrary::addedTitle(QDateTime::currentDateTime()));
    window.textView()->setPlainText(box ? box->contents().string() : QString());
    // The count before saving is the new record's index: with 3 records the field reads 3, and the
    // refresh after the append selects row 3.
    window.savedTextRecordIndexTextField()->setText(QString::number(window.savedTextMutableArray().size()));
    window.saveSavedTextRecord();
}

void SavedTextCommands::pullFromSavedText()
{
    if (!savedTextWindowController_)
        return;
    savedTextWindowController_->hide();
    // A box an undo step keeps after it left the page takes no passage.
    SKTText *box = onPage(canvas_.selectedTextbox());
    if (!box)
        return;
    const QString passage = savedTextWindowController_->textView()->toPlainText();
    const UndoGroup group(canvas_.document().undoManager());
    // Both texts go into one arg call, so a %2 typed in the box stays as text.
    box->setScriptingContents(QStringLiteral("%1\n%2").arg(box->contents().string(), passage));
}
