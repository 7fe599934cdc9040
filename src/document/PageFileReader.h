#pragma once

#include "model/core/PageRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class SKTDocument;
struct PageSettings;

// Reads a design-form page file into the page's settings, stored on the
// document, and the records of its elements, which the record conversion
// turns into elements. It never fails: what is missing or damaged reads as
// the stated defaults, and the work is bounded by the size of the text.
// The only files it reads are the page file and whether the site folder
// holds the base template.
class PageFileReader {
public:
    explicit PageFileReader(SKTDocument &document);

    // pageText: the page file's text; pageName: the document's page name
    // (form pages read form fields by it); siteFolderPath: the open site's
    // folder; templatePageName: the page name compared with "basetemplate"
    // (the base template when merged); pageFilePath: the page file, read
    // for its Bootstrap and duplicated-base-template markers.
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
    QString extractCustomHeaderCode(QStringList &lines);
    void readCanvasMarkers(const QString &text);
    void readPrintTemplate(const QString &text);
    void scanHead(const QStringList &headLines);
    void readMetaLine(const QString &line, bool keepKeywords, bool keepDescription);
    void readRuleLine(const QString &line);
    void readTextRule(const QString &line);
    void readSnippetRule(const QString &line);
    void readPageColour(const QStringList &bodyLines);
    QList<PageRecord> keptRecords(bool duplicatedBaseTemplate) const;

    SKTDocument &document_;
    QString templatePageName_;
    bool ownFrame_ = false;
};
