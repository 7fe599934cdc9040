// libFuzzer entry for the page reader: any bytes as a page file, read into
// records and built into elements, as opening a page does.
#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/PageTextCodec.h"

#include <QByteArray>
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
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    const QList<PageRecord> records =
        PageFileReader(document).presentObjects(text, QStringLiteral("index"), QString(), QStringLiteral("index"), QString());
    SKTGraphic::graphicsWithProperties(records, QStringLiteral("index"));
    return 0;
}
