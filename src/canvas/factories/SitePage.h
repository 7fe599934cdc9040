#pragma once

#include <QString>

// One page of the site being edited, as its button in the editor window's
// page list shows it.
struct SitePage {
    // May be empty.
    QString pageTitle;
    // The name the page is published under, with its html or php extension.
    QString pagePublishFileName;
};
