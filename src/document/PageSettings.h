#pragma once

#include "editions/EditionSettings.h"
#include "editions/LabelTemplateHelper.h"
#include "model/datacentre/PageMarkers.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>

// The page's settings as the page file carries them: read by the page
// reader, written by the code generator and the page settings window.
struct PageSettings {
    // The largest side of a page, in whole points: the page-size sheet takes
    // none larger, and a picture's frame read from a page file is kept
    // within it (its double-size copy is made in pixels).
    static constexpr int MaximumSide = 100000;

    QColor pageColor = Qt::white;
    QString pageColorHexString;
    int backgroundImageFlag = 0;
    QString backgroundImageType;
    QImage backgroundImage;
    QString pageOfficialName;
    QString metaDescription;
    QString metaKeywords;
    QString customHeaderCode;
    QString baseTemplateCustomHeaderCode;
    // A new page is in the encoding a page file without one is read in.
    QString encodingType = PageMarkers::DefaultEncoding;
    int webPageWidth = 0;
    bool webPageWidthManualFlag = false;
    int centreFlag = 0;
    QString publishExt;
    int inheritCustomHeaderCodeFlag = 0;
    int inheritMetaDescriptionFlag = 0;
    int inheritMetaKeywordsFlag = 0;
    int inheritMetadataFlag = 0;
    int useBaseTemplateFlag = 0;
    int docSpecificFixedCanvasFlag = 0;
    int docSpecificPageWidth = 0;
    int docSpecificPageHeight = 0;
    bool usingBootStrapFlag = false;
    // Null: the page has no print template.
    LabelTemplatePointer labelTemplateHelper;
    // The label sheet in use: the page's own, else the edition's.
    QString labelSheetName = gDefaultLabelSheetName;
    // The canvas turned a quarter (90 degrees) or not (0).
    int canvasRotation = 0;
    // The e-mail width type ("Standard", "Extra Wide", "Flex") and the
    // canvas width it gives; 0: the edition's default width.
    QString mailCanvasSizeType;
    int mailCanvasWidth = 0;

    int defaultCanvasWidth() const { return mailCanvasWidth > 0 ? mailCanvasWidth : gCanvasDefaultWidth; }
    QSet<QString> notSupportedFontSet;
    QMap<QString, QString> profileDictionary;

    bool operator==(const PageSettings &) const = default;
};
