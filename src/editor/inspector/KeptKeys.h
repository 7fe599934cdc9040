#pragma once

#include <QString>

class SKTGraphic;

// The inspector's pages offer every row whatever is selected, but some
// kinds keep a key nowhere: neither their page rule nor their drawing has
// a place for it, so a value set would be lost at the next save.
// Slideshows and galleries keep no text style, corner radius, line
// spacing, reflection, tooltip or link target, galleries no link either (a
// slideshow's is its current slide's, RecordLinkKeys); pictures no text
// style, corner radius or line spacing; texts and tables no reflection or
// tooltip. Every other key is kept by every kind.
class KeptKeys {
public:
    KeptKeys() = delete;

    static bool keeps(const SKTGraphic &graphic, const QString &key);
};
