#pragma once

#include "WindowCommandFamily.h"

#include <QPointer>

#include <functional>

class AdjustCanvasSizeWindowController;
class QObject;
class SKTDocument;

// The editor window's commands on the size and turn of its canvas: the
// toolbar's and the menus' presets (CanvasSizes: mobile, full and wide
// change only the view; the e-mail widths are written with the page as one
// undo step and become the default width), the page-size sheet (the page's
// own size, or the automatic one; Save refuses sides that are no whole
// number from 1 to 100,000), the page's own size or the default one, and
// the print page: the label sheet's size, turned by 90 degrees and back.
class CanvasSizeCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit CanvasSizeCommands(SKTWindowController &window);

    // The toolbar's canvas-size control: its chosen segment's preset
    // (0 mobile, 1 full, any other wide).
    Q_INVOKABLE void setCanvasSize();
    Q_INVOKABLE void setMobileCanvasSize() { applyCanvasPreset("setMobileCanvasSize"); }
    Q_INVOKABLE void setFullCanvasSize() { applyCanvasPreset("setFullCanvasSize"); }
    Q_INVOKABLE void setWideCanvasSize() { applyCanvasPreset("setWideCanvasSize"); }
    // The e-mail widths, from a segmented control (0 standard, 1 extra wide,
    // 2 flex, any other nothing).
    Q_INVOKABLE void setMailCanvasSize(QObject *sender);
    Q_INVOKABLE void setStandardMailCanvasSize() { applyCanvasPreset("setStandardMailCanvasSize"); }
    Q_INVOKABLE void setExtraWideMailCanvasSize() { applyCanvasPreset("setExtraWideMailCanvasSize"); }
    Q_INVOKABLE void setFlexMailCanvasSize() { applyCanvasPreset("setFlexMailCanvasSize"); }
    // The e-mail width of the stored e-mail type.
    Q_INVOKABLE void adjustCanvasSizeType();
    Q_INVOKABLE void showAdjustCanvasSheet();
    Q_INVOKABLE void saveAdjustCanvasWindowControllerSheet();
    Q_INVOKABLE void cancelAdjustCanvasWindowControllerSheet();
    AdjustCanvasSizeWindowController *adjustCanvasSizeWindowController() const;
    // The page's own size when it has a usable one, else the default size.
    Q_INVOKABLE void resetCanvasSize();
    // The print page: the label sheet's size (from the paper and cards
    // controls in editions that choose the sheet by them), then the default
    // size.
    Q_INVOKABLE void adjustPageSize();
    Q_INVOKABLE void rotateCanvas90Right() { rotateCanvas(90); }
    Q_INVOKABLE void rotateCanvas0() { rotateCanvas(0); }

private:
    void applyCanvasPreset(const char *action);
    void rotateCanvas(int degrees);
    void applyPageCanvas(SKTDocument &document);
    // Lays the canvas out for the page after Undo or Redo of its settings.
    std::function<void(SKTDocument &)> pageCanvasApplier();

    QPointer<AdjustCanvasSizeWindowController> adjustCanvasSizeWindowController_;
};
