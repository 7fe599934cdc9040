#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SKTDocument;

// What publishing one page reads of it, taken once on the main thread so
// that the list of files to send follows from these values alone.
struct PagePublishSnapshot {
    // A picture of the page, as its files are named in the folders.
    struct Image {
        QString imageName;
        QString imageType;
        QString templateName;
        bool selectable = false;
        bool forceNonRetina = false;
        bool enlargeable = false;
    };

    QList<Image> images;
    // The videos of the page's tables, in page order.
    QStringList tableVideos;
    QString pageName;
    QString publishExt;
    QString pageFileExtension;
    QString tempSavePathLocal;
    QString openWebsiteFolderTempPath;
    int backgroundImageFlag = 0;
    QString backgroundImageType;
    int useBaseTemplateFlag = 0;
    bool uploadImages = true;
    bool responsive = false;
    bool tableCellImages = false;

    // The page's values. The pictures are taken in publishing order (the
    // page's images, then slideshows, galleries and, with table cell
    // images, the tables' pictures and backgrounds), and as publishing
    // needs them marked: slides take their show's selectable value, table
    // backgrounds go out as shown, and with images every picture
    // not sent as its original is marked as having a double-resolution file.
    static PagePublishSnapshot take(SKTDocument &document);
};
