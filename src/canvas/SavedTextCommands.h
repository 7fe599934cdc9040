#pragma once

#include "CanvasCommandFamily.h"
#include "SavedTextWindowController.h"

#include <QPointer>

// The canvas's saved-text commands on the text box its menu validation
// held: the library window (made on first use, kept for the canvas's
// life), the box's text added to the library, and the passage the window
// shows appended to the box as one undo step.
class SavedTextCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit SavedTextCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    SavedTextWindowController *savedTextWindowController() const { return savedTextWindowController_; }

public slots:
    // Opens the window with the first record shown.
    void launchSavedTextWindow();
    // Opens the window and saves the held text box's text as a new record
    // titled with the date.
    void addToSavedTextWindow();
    // Closes the window; the held text box's text gains a line break and
    // the passage in the window's text view.
    void pullFromSavedText();

private:
    SavedTextWindowController &showWindow();

    QPointer<SavedTextWindowController> savedTextWindowController_;
};
