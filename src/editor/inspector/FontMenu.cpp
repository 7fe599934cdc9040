/*
 * Builds the rows of a font pop-up as plain data and then puts them into the control, in two
 * separate steps. items() decides order, titles and the two drawing flags from its arguments
 * alone, and fill() turns those flags into item roles without deciding anything again. Rows keep
 * the list's order, so whatever items() puts first is shown first.
 */
#include "FontMenu.h"

#include "editor/controls/PopUpButton.h"
#include "model/datacentre/DataCentre.h"

#include <QCollator>
#include <QFont>

#include <algorithm>

namespace {

// Fonts every page may name, after the sorted web fonts.
const QStringList kSystemWebFonts{QStringLiteral("Arial"), QStringLiteral("Helvetica")};
const QString kMenuTextColor = QStringLiteral("000000");

bool isInstalled(const QStringList &installedFamilies, const QString &family)
{
    return installedFamilies.contains(family, Qt::CaseInsensitive);
}

} // namespace

QList<FontMenu::Item> FontMenu::items(const QList<CustomFont> &webFonts, const QStringList &installedFamilies,
                                      bool omitWebFonts, int fontSelectorOption, bool previewAllFonts)
{
    QList<CustomFont> named = webFonts;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so names that differ only in case, which this collator calls equal, keep the order
    // the catalogue gave them.
    std::stable_sort(named.begin(), named.end(), [&collator](const CustomFont &a, const CustomFont &b) {
        return collator.compare(a.fontName, b.fontName) < 0;
    });
    for (const QString &name : kSystemWebFonts)
        named.append(CustomFont{name, name});

    // Collected even when the web fonts are omitted, because the installed families are checked
    // against it either way. The check is case-sensitive, unlike isInstalled(): an installed
    // "arial" would still get its own row beside "Arial".
    QStringList namedTitles;
    for (CustomFont &font : named) {
        font.isCustomFont = true;
        namedTitles << font.fontName;
    }

    QList<Item> result;
    if (!omitWebFonts) {
        for (const CustomFont &font : std::as_const(named)) {
            // A face that is missing leaves the title plain, colour too.
            const bool installed = isInstalled(installedFamilies, font.fontName);
            result.append({font, installed, installed});
        }
    }
    if (fontSelectorOption == 0) {
        for (const QString &family : installedFamilies) {
            if (namedTitles.contains(family))
                continue;
            result.append({CustomFont{family, family}, previewAllFonts && isInstalled(installedFamilies, family), false});
        }
    }
    return result;
}

void FontMenu::fill(PopUpButton &popUp, const QList<Item> &items)
{
    for (const Item &item : items) {
        popUp.addItemWithTitle(item.font.fontName);
        const int index = popUp.count() - 1;
        if (item.ownFace) {
            QFont face(item.font.fontName);
            face.setPixelSize(ItemFontSize);
            popUp.setItemData(index, face, Qt::FontRole);
        }
        if (item.black)
            popUp.setItemData(index, DataCentre::colorWithHexString(kMenuTextColor), Qt::ForegroundRole);
    }
}
