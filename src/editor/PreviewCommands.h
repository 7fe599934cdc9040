#pragma once

#include "WindowCommandFamily.h"

// The editor window's commands that show its page as it will be seen: the
// page's code (Publish > Source Code: the design form, the mail's code in
// the e-mail editions; the toolbar's "HTML": the published page), the
// classic e-mail editions' image-map page, and the web and mobile preview
// windows. Form pages have no web preview (the page says so for its
// toolbar item).
class PreviewCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit PreviewCommands(SKTWindowController &window);

    Q_INVOKABLE void showOrHideSourceCodeStatic();
    Q_INVOKABLE void showOrHideSourceCode();
    // After the picture is in place as for a send.
    Q_INVOKABLE void showMailSourceCode();
    Q_INVOKABLE void showWebPreview();
    Q_INVOKABLE void showMobileWebPreview();
};
