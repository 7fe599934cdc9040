#pragma once

#include "DragIconRecord.h"

#include <QLatin1String>
#include <QList>
#include <QString>

// The objects palette as data: the 200 rows of everything the side-bar
// editions add by dragging, in palette order, each with its element code
// (ElementCodes, the list the canvas's drop router shares), title,
// description, icon and the edition codes that offer it; and which rows a
// page of the running edition shows.
class ObjectsPalette {
public:
    ObjectsPalette() = delete;

    static constexpr int RowCount = 200;
    // The icon of the form fields, which only form pages show.
    static constexpr QLatin1String FormFieldImage{"form_checkbox"};
    // The edition code that offers a row to every edition.
    static constexpr QLatin1String AllEditions{"All"};
    // Pages of this extension are no form pages.
    static constexpr QLatin1String PlainPageExtension{"html"};

    // Every row in palette order, titles localised.
    static const QList<DragIconRecord> &rows();
    // Whether a page whose page file has the extension shows the row in the
    // edition of that code: never the form fields on a plain page, else the
    // rows whose list holds the code or "All".
    static bool isShown(const DragIconRecord &row, const QString &editionType, const QString &pageFileExtension);
};
