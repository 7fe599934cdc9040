#pragma once

#include "LabelTemplateHelper.h"
#include "platform/GlobalTable.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The edition settings: process-wide values written once at start-up from the
// edition's display name and read everywhere. Each is declared once in the
// table below, which generates the variables and the reset; a value an
// edition does not set keeps its zero value (off, 0, empty).
//
// X(type, name)
#define QUIB_EDITION_SETTINGS(X)                 \
    X(QString, gAppDisplayName)                  \
    X(QString, gDocumentExtension)               \
    X(bool, gResponsiveLayoutMode)               \
    X(bool, gNoOverlapLayout)                    \
    X(bool, gTemplatePackMode)                   \
    X(bool, gSectionGroups)                      \
    X(int, gSectionWidth)                        \
    X(bool, gRealignFormOptions)                 \
    X(float, gZoomFactor)                        \
    X(float, gSelectionOutlineWidth)             \
    X(bool, gHideLockedTextOutline)              \
    X(QStringList, gColorPalette)                \
    X(bool, gTableCellImages)                    \
    X(bool, gTableCellSelection)                 \
    X(bool, gDashedBorderlessCells)              \
    X(bool, gTableVariableCellSizes)             \
    X(int, gCanvasDefaultWidth)                  \
    X(int, gCanvasDefaultHeight)                 \
    X(int, gScreenshotWidth)                     \
    X(int, gSnapshotAreaWidth)                   \
    X(int, gSnapshotAreaHeight)                  \
    X(bool, gLogoAsPageIcon)                     \
    X(QImage, gAppLogoImage)                     \
    X(bool, gNameBasedFileNames)                 \
    X(bool, gSuppressEditedState)                \
    X(bool, gRefreshDocIconOnSave)               \
    X(bool, gSeparateCssFile)                    \
    X(bool, gSidebarPaletteMode)                 \
    X(bool, gNoReceivedSiteFolder)               \
    X(QStringList, gProfileFieldNames)           \
    X(bool, gProfilePopover)                     \
    X(bool, gPagesCarryLabelTemplate)            \
    X(LabelTemplateHelper, gDefaultLabelTemplateHelper) \
    X(bool, gEmailCodeMode)                      \
    X(bool, gHtmlPageTitles)                     \
    X(QString, gImageType)                       \
    X(bool, gNoSeparateImageFiles)               \
    X(bool, gFileGalleryMode)                    \
    X(bool, gPhotoGalleryMode)                   \
    X(bool, gVideoGalleryMode)                   \
    X(QString, gDefaultPageBaseName)

QUIB_EDITION_SETTINGS(QUIB_DECLARE_GLOBAL)

// Returns every edition setting to its zero value (tests, edition switches).
void resetEditionSettings();
