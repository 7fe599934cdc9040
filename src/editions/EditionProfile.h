#pragma once

#include "EditionPalettes.h"
#include "EditionRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Everything one edition assigns at start-up, gathered from the edition
// table: the row itself and the values of the table's columns that name it.
struct EditionProfile {
    const EditionRow *row = nullptr;
    QList<bool *> flags; // each turned on
    QList<std::pair<int *, int>> numbers;
    QList<std::pair<QString *, QString>> texts;
    QList<std::pair<QStringList *, QStringList>> lists;
    std::optional<TextPalette> textPalette;
    QString logoImageName;
    // The user may replace the sample texts with category names of his own.
    bool customisedCategories = false;
    // Settings that hold the cloud-storage key and secret; empty when the
    // edition has none.
    QString dropboxKeySetting;
    QString dropboxSecretSetting;
};
