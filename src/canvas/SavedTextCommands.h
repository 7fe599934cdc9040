#pragma once

#include "SavedTextWindowController.h"

#include <QPointer>

class SKTGraphicView;

// The canvas's saved-text commands on the text box its menu validation
// held: the library window (made on first use, kept for the canvas's
// life), the box's text added to the library, and the passage the window
// shows appended to the box as one undo step.
class SavedTextCommands {
public:
    explicit SavedTextCommands(SKTGraphicView &canvas) : canvas_(canvas) {}

    // Opens the window with the first record shown.
    void launchSavedTextWindow();
    // Opens the window and saves the held text box's text as a new record
    // titled with the date.
    void addToSavedTextWindow();
    // Closes the window; the held text box's text gains a line break and
    // the passage in the window's text view.
    void pullFromSavedText();

    SavedTextWindowController *savedTextWindowController() const { return savedTextWindowController_; }

private:
    SavedTextWindowController &showWindow();

    SKTGraphicView &canvas_;
    QPointer<SavedTextWindowController> savedTextWindowController_;
};
