#pragma once

#include <QString>

class ActionRouter;

// Hands the front page over to a sibling editor of the family: when the
// sibling is installed, how to open the page there, with a way to save it
// as a template; else what the sibling is, with a way to its product page.
class SiblingHandOff {
public:
    enum class Sibling { BraskRED, Tarnel };

    // The sibling's desktop entry id (its ".desktop" file's name without
    // the extension): a setting, with a default under "quib.example".
    static QString desktopId(Sibling sibling);
    // Whether a desktop entry of that id is among the applications.
    static bool isInstalled(Sibling sibling);
    // The alert; "Save Template" sends saveDocumentAs through the router.
    static void offer(Sibling sibling, const ActionRouter &router);

    SiblingHandOff() = delete;
};
