#pragma once

#include "editions/LabelTemplateHelper.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>

// The page's settings as the page file carries them: read by the page
// reader, written by the code generator and the page settings window.
struct PageSettings {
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
    QString encodingType;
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
    LabelTemplateHelper labelTemplateHelper;
    QSet<QString> notSupportedFontSet;
    QMap<QString, QString> profileDictionary;
};
