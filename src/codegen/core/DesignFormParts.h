#pragma once

#include <QString>

// What the element stages of one run write for the design form, each in the
// order its stage walks; a stage that has nothing to write leaves its parts
// empty.
struct DesignFormParts {
    QString slideshowRules;
    QString slideButtonRules;
    QString slideshowScripts;
    QString slideshowMarkup;
    QString galleryRules;
    QString tableRules;
    QString snippetRules;
    QString snippetMarkup;
    QString lineRules;
    QString imageRules;
    // Only the separate style file carries them.
    QString highResolutionRules;
    QString imageMarkup;
    QString textRules;
    QString textMarkup;
    // On form pages: the mailer, the validation script and the form markers.
    QString formCode;
};
