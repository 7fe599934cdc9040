// libFuzzer entry for reading and generating a page: any bytes as a page
// file, read as opening a page reads it, generated as saving and publishing
// generate it, and the generated page read and generated again. The first
// byte chooses the edition's layout, a form page, a profile edition and the
// publish form; pictures are looked up in a hand-made page's folder, which
// is only read. A design form that carries markup from the page's values
// is a finding.
#include "model/datacentre/PageTextCodec.h"

#include "support/PageRoundTrip.h"
#include "support/TestData.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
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
    static const QString pictures = QDir(TestData::path(QStringLiteral("tests/data/pages"))).filePath(QStringLiteral("every-element.fuzz"));
    PageRoundTrip::run(text, size > 0 ? data[0] : 0, pictures, [](const QString &wrong) {
        std::fprintf(stderr, "markup from the page's values: %s\n", qPrintable(wrong));
        std::abort();
    });
    return 0;
}
