#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class SKTGraphic;
struct ZavidiError;

// Elements on the system clipboard. Copy puts the element data
// (SKTGraphic::pasteboardDataWithGraphics) under both element types, then
// PDF and TIFF pictures of the elements (drawn from copies, so a copy leaves
// the page as it was); paste reads the element data of the first type only.
//
//   QGuiApplication::clipboard()->setMimeData(ElementPasteboard::mimeDataWithGraphics(selection).release());
//   auto pasted = ElementPasteboard::graphicsFromMimeData(*QGuiApplication::clipboard()->mimeData());
class ElementPasteboard {
public:
    ElementPasteboard() = delete;

    // The element data paste accepts.
    static constexpr QLatin1String ZavidiPasteboardType{"Apple Zavidi 2 pasteboard type"};
    // The same data again; nothing reads it.
    static constexpr QLatin1String TextBoxPasteboardType{"Harlun Zezuvavi Text Box"};
    static constexpr QLatin1String PdfType{"application/pdf"};
    static constexpr QLatin1String TiffType{"image/tiff"};

    // The clipboard contents of a copy; a picture that cannot be made is
    // left out.
    static std::unique_ptr<QMimeData> mimeDataWithGraphics(const QList<SKTGraphic *> &graphics);
    // New elements from the element data of the clipboard; none and the
    // error of code 2 when it holds none or no property list of an array.
    static std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
    graphicsFromMimeData(const QMimeData &mimeData, ZavidiError *error = nullptr);
};
