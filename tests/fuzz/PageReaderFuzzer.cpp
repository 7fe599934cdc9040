// libFuzzer entry for the page reader: any bytes as a page file, read into
// records and built into elements, as opening a page does. The first byte
// also decides whether the page is a form page and whether the edition
// keeps profiles; pictures are looked up in a hand-made page's folder, which
// is only read (the document has no page file, so nothing is copied).
#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/PageTextCodec.h"
#include "support/TestData.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need the application object for the whole run.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = PageTextCodec::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::uint8_t switches = size > 0 ? data[0] : 0;
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    if (switches & 1)
        document.location().pageFileExtension = QStringLiteral("php");
    gDocumentExtension = switches & 2 ? QStringLiteral("profile") : QString();
    // No page file stands there, so the markers come from the input alone;
    // its folder holds pictures.
    static const QString pictures = QDir(TestData::path(QStringLiteral("tests/data/pages"))).filePath(QStringLiteral("every-element.fuzz"));
    const QList<PageRecord> records =
        PageFileReader(document).presentObjects(text, QStringLiteral("index"), QString(), QStringLiteral("index"), pictures);
    SKTGraphic::graphicsWithProperties(records, QStringLiteral("index"));
    return 0;
}
