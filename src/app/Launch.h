#pragma once

class QApplication;

// Start-up of the executable: reads the command line and the bundle
// information, installs the window-system services, offers the open pages to
// scripts on the user's session bus (PageScriptingBus) and opens the first
// window.
//
//   --edition NAME       run as the edition with that display name
//   --quit-after-launch  quit as soon as start-up is complete (smoke tests)
//   FILE...              page documents to open, each in its window
class Launch {
public:
    static int run(QApplication &app);
};
