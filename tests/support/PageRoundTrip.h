#pragma once

#include "codegen/PageGenerator.h"
#include "document/PageOpening.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "support/GeneratedPages.h"

#include <QString>

#include <cstdint>

// A page file read as opening a page reads it, generated as saving,
// previewing and publishing generate it, and the generated page read and
// generated once more: what the page reader's fuzz target and its mutation
// test drive, so that faults of the generator show as well as the reader's.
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

// Reads the page text into a new document named "index" and generates it;
// answers the generated text.
inline QString generate(const QString &pageText, std::uint8_t switches, const QString &picturesFolder)
{
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    document.location().pageFileExtension = switches & 1 ? QStringLiteral("php") : QStringLiteral("html");
    PageOpening::insertInFront(document, PageOpening::readElements(document, pageText, QStringLiteral("index"),
                                                                   QString(), picturesFolder, QStringLiteral("index")));
    PageGenerator generator;
    return generatePage(generator, document, QStringLiteral("index"), switches & 8);
}

// The whole trip; answers the second generated text. Leaves the edition
// settings changed: the caller puts them back.
inline QString run(const QString &pageText, std::uint8_t switches, const QString &picturesFolder)
{
    setEdition(switches);
    const QString first = generate(pageText, switches & ~8, picturesFolder);
    generate(pageText, switches, picturesFolder);
    return generate(first, switches & ~8, picturesFolder);
}

} // namespace PageRoundTrip
