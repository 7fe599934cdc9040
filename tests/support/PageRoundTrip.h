#pragma once

#include "codegen/PageGenerator.h"
#include "document/PageOpening.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "support/GeneratedPages.h"

#include "model/datacentre/PageMarkers.h"
#include "platform/HtmlEscape.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

// A page file read as opening a page reads it, generated as saving,
// previewing and publishing generate it, and the generated page read and
// generated once more: what the page reader's fuzz target and its mutation
// test drive, so that faults of the generator show as well as the reader's.
// Element data is pasted onto a page and generated the same way.
// The switches choose the edition's layout (bit 2: responsive), a form page
// (bit 0), a profile edition (bit 1) and the publish form (bit 3). The
// document has no package or work folder, so nothing is written to disk.
namespace PageRoundTrip {

inline void setEdition(std::uint8_t switches)
{
    resetEditionSettings();
    resetRuntimeState();
    BundleInfo bundle;
    bundle.displayName = switches & 4 ? QStringLiteral("Tarnel") : QStringLiteral("HTML Quib Pro");
    bundle.version = QStringLiteral("5.2");
    EditionSetup::runAppSpecificSetups(bundle);
    gAppVersion = bundle.version;
    if (switches & 2)
        gDocumentExtension = QStringLiteral("profile");
}

// What of a page's values became markup of its generated design form. The
// head's style block, after the header code the page carries as written,
// holds rules only: no "<" stands in it, and it ends where the generator
// ends it, before the page's body tag. Answers what is wrong.
inline std::optional<QString> markupFromValues(const SKTDocument &document, const QString &page)
{
    // As written: through the page pass.
    const QString code = HtmlEscape::replaceSpecialCharacters(document.pageSettings().customHeaderCode);
    qsizetype at = page.indexOf(PageMarkers::CustomHeaderCodePrefix);
    if (at < 0)
        return QStringLiteral("no custom header code count");
    at = page.indexOf(u'\n', at);
    if (at < 0 || !page.sliced(at + 1).startsWith(code))
        return QStringLiteral("the custom header code is not where it belongs");
    at += 1 + code.size();
    const QString opening = QStringLiteral("\n<style type=text/css>\n");
    const qsizetype start = page.indexOf(opening, at);
    if (start < 0)
        return QStringLiteral("no style block");
    const QString closing = QStringLiteral("\n</style></head>\n\n<body bgcolor=#");
    const qsizetype end = page.indexOf(closing, start + opening.size());
    if (end < 0)
        return QStringLiteral("the style block does not end before the body tag");
    const qsizetype markup = page.indexOf(u'<', start + opening.size());
    if (markup >= 0 && markup < end)
        return QStringLiteral("markup in the style block: ") +
               page.sliced(markup, std::min<qsizetype>(120, end - markup));
    return std::nullopt;
}

// A new document named "index" of the form page bit.
inline void nameDocument(SKTDocument &document, std::uint8_t switches)
{
    document.location().pageName = QStringLiteral("index");
    document.location().pageFileExtension = switches & 1 ? QStringLiteral("php") : QStringLiteral("html");
}

// Generates the document as saving (or, by bit 3, publishing) does;
// answers the page. A design form that carries markup from the values is
// told to complain.
inline QString generateChecked(SKTDocument &document, std::uint8_t switches,
                               const std::function<void(const QString &)> &complain)
{
    PageGenerator generator;
    const QString page = generatePage(generator, document, QStringLiteral("index"), switches & 8);
    const bool designForm = !(gResponsiveLayoutMode && (switches & 8));
    if (complain && designForm)
        if (const std::optional<QString> wrong = markupFromValues(document, page))
            complain(*wrong);
    return page;
}

// Reads the page text into a new document named "index" and generates it;
// answers the generated text.
inline QString generate(const QString &pageText, std::uint8_t switches, const QString &picturesFolder,
                        const std::function<void(const QString &)> &complain = {})
{
    SKTDocument document;
    nameDocument(document, switches);
    PageOpening::insertInFront(document, PageOpening::readElements(document, pageText, QStringLiteral("index"),
                                                                   QString(), picturesFolder, QStringLiteral("index")));
    return generateChecked(document, switches, complain);
}

// Element data as paste reads it, placed on a new page named "index" in
// the edition of the switches and generated; answers the page, empty for
// data paste refuses. Leaves the edition settings changed.
inline QString pasteAndGenerate(const QByteArray &elementData, std::uint8_t switches,
                                const std::function<void(const QString &)> &complain = {})
{
    setEdition(switches);
    auto graphics = SKTGraphic::graphicsWithPasteboardData(elementData);
    if (!graphics)
        return QString();
    SKTDocument document;
    nameDocument(document, switches);
    int index = 0;
    for (std::unique_ptr<SKTGraphic> &graphic : *graphics)
        document.insertGraphic(SKTDocument::GraphicPtr(std::move(graphic)), index++);
    return generateChecked(document, switches, complain);
}

// The whole trip; answers the second generated text. Leaves the edition
// settings changed: the caller puts them back.
inline QString run(const QString &pageText, std::uint8_t switches, const QString &picturesFolder,
                   const std::function<void(const QString &)> &complain = {})
{
    setEdition(switches);
    const QString first = generate(pageText, switches & ~8, picturesFolder, complain);
    generate(pageText, switches, picturesFolder, complain);
    return generate(first, switches & ~8, picturesFolder, complain);
}

} // namespace PageRoundTrip
