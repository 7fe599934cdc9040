#pragma once

#include "CustomFont.h"
#include "EditionSettings.h"
#include "QuibFileHelper.h"
#include "ShapeSelectionView.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The progress window being shown (a widget of a higher layer; held here,
// owned by the progress window services).
class ProgressIndicatorWindowController;
using ProgressIndicatorWindowControllerPointer = ProgressIndicatorWindowController *;

// The tables of the last copy, shared with the pages that show them, so that
// they outlive their page and a cut (an element kind of a higher layer).
class SKTTable;
using CopiedTableList = QList<std::shared_ptr<SKTTable>>;

// Process-wide values that change while the program runs (unlike the edition
// settings, which are fixed at start-up). Declared once in the table below.
//
// X(type, name)
#define QUIB_RUNTIME_STATE(X)                \
    X(QString, gWorkingFolderPath)           \
    X(QString, gReceivedPagesFolderName)     \
    X(QString, gTempSaveFolderPath)          \
    X(int, gColorPickerTarget)               \
    X(QList<QuibFileHelper>, gScannedMediaFiles) \
    X(ProgressIndicatorWindowControllerPointer, gProgressIndicatorController) \
    X(QStringList, gZoomFactorList)          \
    X(int, gRetinaFlag)                      \
    X(QString, gDistributionChannel)         \
    X(float, gPrintScaleDivisor)             \
    X(float, gPrintPixelsPerInch)            \
    X(QList<ShapeSelectionView>, gDefaultTextBoxPalette) \
    X(QList<ShapeSelectionView>, gDefaultShapePalette)   \
    X(QStringList, gWebFontDisplayNames)     \
    X(QStringList, gWebFontFamilyParams)     \
    X(QList<CustomFont>, gWebFontCatalogue)  \
    X(QString, gImageType)                   \
    X(CopiedTableList, gCopiedGraphicsList)  \
    /* the copy that made gCopiedGraphicsList, as the clipboard names it */ \
    X(QString, gCopiedGraphicsCopyId)

QUIB_RUNTIME_STATE(QUIB_DECLARE_GLOBAL)

// Returns every runtime value to its zero value (tests).
void resetRuntimeState();
