// libFuzzer entry for element data: any bytes as the clipboard's element
// data, read as paste reads it, placed on a page and generated as saving
// and publishing generate it. The size (modulo 16) chooses the edition's
// layout, a form page, a profile edition and the publish form, so no byte
// of the data is taken from it. A design form that carries markup from the
// elements' values is a finding.
#include "support/PageRoundTrip.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need the application object for the whole run.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto switches = std::uint8_t(size % 16);
    PageRoundTrip::pasteAndGenerate(bytes, switches, [](const QString &wrong) {
        std::fprintf(stderr, "markup from the elements' values: %s\n", qPrintable(wrong));
        std::abort();
    });
    return 0;
}
