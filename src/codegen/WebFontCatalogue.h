#pragma once

#include "CustomFont.h"

#include <QList>
#include <QString>

// The web fonts a generated page may link, in the order of their names
// (case-insensitive). Each generation takes a fresh catalogue, marks the
// families its elements use and links those.
class WebFontCatalogue {
public:
    // The 49 fonts, none used.
    static WebFontCatalogue prepCustomFont();

    const QList<CustomFont> &entries() const { return entries_; }
    // Marks the entry of the family, if the catalogue has it.
    void markUsed(const QString &familyName);
    // The stylesheet link of the used families, each followed by "|"; empty
    // when none is used.
    QString webFontLink() const;

private:
    QList<CustomFont> entries_;
};
