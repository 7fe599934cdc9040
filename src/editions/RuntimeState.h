#pragma once

#include "CustomFont.h"
#include "EditionSettings.h"
#include "QuibFileHelper.h"
#include "ShapeSelectionView.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Process-wide values that change while the program runs (unlike the edition
// settings, which are fixed at start-up). Declared once in the table below;
// each says in one line why the whole run shares it.
//
// X(type, name)
#define QUIB_RUNTIME_STATE(X)                \
    /* the run's own folders, made once at start-up */ \
    X(QString, gWorkingFolderPath)           \
    X(QString, gReceivedPagesFolderName)     \
    X(QString, gTempSaveFolderPath)          \
    /* the media folder scan, shared by every window */ \
    X(QList<QuibFileHelper>, gScannedMediaFiles) \
    /* derived once at start-up from the build and the defaults */ \
    X(QStringList, gZoomFactorList)          \
    X(QString, gDistributionChannel)         \
    X(float, gPrintScaleDivisor)             \
    X(float, gPrintPixelsPerInch)            \
    /* palettes and fonts, read once and offered in every window */ \
    X(QList<ShapeSelectionView>, gDefaultTextBoxPalette) \
    X(QList<ShapeSelectionView>, gDefaultShapePalette)   \
    X(QStringList, gWebFontDisplayNames)     \
    X(QStringList, gWebFontFamilyParams)     \
    X(QList<CustomFont>, gWebFontCatalogue)  \
    /* the picture format and resolution last taken from the defaults or a placed picture */ \
    X(QString, gImageType)                   \
    X(int, gRetinaFlag)                      \
    /* the template window's editor-type choice, kept for the run; none: the edition's */ \
    X(std::optional<bool>, gChosenSingleDocumentMode)

QUIB_RUNTIME_STATE(QUIB_DECLARE_GLOBAL)

// Returns every runtime value to its zero value (tests).
void resetRuntimeState();

// Whether new documents are single pages rather than sites: the edition's
// gSingleDocumentMode until the editor-type choice switches it for the run.
bool editsSingleDocuments();
