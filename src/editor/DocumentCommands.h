#pragma once

#include "WindowCommandFamily.h"

// The editor window's commands on its page document as a file and a
// window: File > Save and Save As... (the page into its package, a new page
// asking where first, or into one chosen; a failure is shown to the user)
// and Windows > New Window, titled after the page.
class DocumentCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit DocumentCommands(SKTWindowController &window);

    Q_INVOKABLE void saveDocument();
    Q_INVOKABLE void saveDocumentAs();
    Q_INVOKABLE void newDocumentWindow();

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;
};
