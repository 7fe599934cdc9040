#pragma once

#include <QString>

// What one generation of a page is for. The published form is written for
// publishing and previews; a preview links local framework copies when the
// network cannot be reached.
struct GenerationOptions {
    enum class Purpose { Design, Publish, Preview };

    QString pageName;
    Purpose purpose = Purpose::Design;
    // Picture files are written only when the pictures changed.
    bool picturesChanged = false;

    bool publishedForm() const { return purpose != Purpose::Design; }
};
