#pragma once

#include <QString>

// The head pieces of one run's design form, built once for the head and the
// separate style file.
struct DesignHeadPieces {
    // The page title as it stood when the run began.
    QString title;
    QString viewportMeta;
    QString generatorMeta;
    // Keywords and description, content type, framework links.
    QString metaBlock;
    int baseTemplateHeaderCount = 0;
    QString baseTemplateHeaderCode;
    int customHeaderCount = 0;
    // On form pages followed by the form code.
    QString customHeaderCode;
    QString webFontLink;
    QString imageViewerScript;
    // The background-image rule, which the style file carries in any case.
    QString backgroundImageRule;
    // The head's background rule: the image rule or the colour rule.
    QString backgroundRule;
    bool hasBackgroundImage = false;
    QString galleryCaptionRules;
};
