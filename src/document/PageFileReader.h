#pragma once

#include "PageImageFiles.h"
#include "TextRules.h"

#include "model/core/PageRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class SKTDocument;
struct PageSettings;

// Reads a design-form page file into the page's settings, stored on the
// document, and the records of its elements, which the record conversion
// turns into elements. It never fails: what is missing or damaged reads as
// the stated defaults, and the work is bounded by the size of the text.
// It reads the page file, whether the site folder holds the base template
// and the pictures of the page's folder; it writes only copies of pictures
// it gives new names (in the document's own page folder).
class PageFileReader {
public:
    explicit PageFileReader(SKTDocument &document);

    // pageText: the page file's text; pageName: the document's page name
    // (form pages read no form fields as "basetemplate"); siteFolderPath: the open site's
    // folder; templatePageName: the page name compared with "basetemplate"
    // (the base template when merged); pageFilePath: the page file, read
    // for its Bootstrap and duplicated-base-template markers; its folder
    // holds the page's pictures.
    //
    // Fills the document's record lists (pageRecords()) and answers the
    // records kept, sorted by stacking order, the front-most first (equal
    // ones in the order texts, pictures, snippets, slideshows, galleries,
    // grids, lines).
    QList<PageRecord> presentObjects(const QString &pageText, const QString &pageName, const QString &siteFolderPath,
                                     const QString &templatePageName, const QString &pageFilePath);

private:
    struct RuleKind;
    static const QList<RuleKind> &ruleKinds();

    PageSettings &settings() const;
    bool isBaseTemplate() const;
    bool isOwnFramePage() const;
    TextRules::Context textContext() const;
    static std::optional<QString> takeHeaderCode(QStringList &lines, QLatin1String prefix);
    QString extractCustomHeaderCode(QStringList &lines);
    // The canvas markers' values, from their first places in the page
    // trailer's marker text (PageTrailer::markerText); the label markers'
    // from their lines there.
    void readCanvasMarkers(QStringView markerText);
    void readPrintTemplate(const QString &markerText);
    // backgroundImageLine: whether a head line may hold the page's
    // background picture (an own-frame page whose head holds its marker).
    void scanHead(const QStringList &scannedHeadLines, bool backgroundImageLine);
    // Which head settings a head line gave already: the first of each wins.
    struct HeadSettingsRead {
        bool keywords = false;
        bool description = false;
        bool charset = false;
    };
    void readMetaLine(const QString &line, bool headSettingsLine, HeadSettingsRead &read);
    void readRuleLine(const QString &line);
    void readTextRule(const QString &line);
    void readSnippetRule(const QString &line);
    void readSlideshowRule(const QString &line);
    void readGalleryRule(const QString &line);
    void readTableRule(const QString &line);
    void readLineRule(const QString &line);
    void readImageRule(const QString &line);
    void readBackgroundImage();
    void readPageColour(const QStringList &bodyLines);
    QList<PageRecord> keptRecords(bool duplicatedBaseTemplate) const;
    void renameImages(const QList<PageRecord> &kept);

    SKTDocument &document_;
    QString templatePageName_;
    // The page's folder, where its pictures are read from.
    PageImageFiles pageFiles_{QString()};
    // The names refused as picture names under which pictures were read.
    QHash<const TransformView *, QString> refusedImageNames_;
    bool ownFrame_ = false;
    bool formPage_ = false;
    // Form-field rules become fields (not while the base template is read).
    bool readFormFields_ = false;
    // This read gave the page a background picture, which the body colour
    // does not replace.
    bool backgroundRead_ = false;
    // Snippets and the texts written with them, in the order of their rules.
    QList<TextRules::Block> snippetStageBlocks_;
};
