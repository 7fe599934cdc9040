#pragma once

struct LabelHelper;

// Makes a catalogue sheet the current one: the canvas size (with the bleed
// when it is on, turned when the page or the sheet is), the snapshot and
// screenshot sizes, the zoom, and the sheet values printing reads.
class PrintCanvas {
public:
    PrintCanvas() = delete;

    // The bleed around a label when the bleed switch is on, in inches.
    static constexpr float BleedInch = 0.25f;

    // Answers the page's turn (0 or 90): a sheet turned of its own turns it
    // to 90, otherwise it stays as it was.
    static int resetPrintCanvas(const LabelHelper &sheet, int canvasRotation);
    // The canvas zoom that fits a canvas of that width.
    static float zoomForCanvasWidth(int width);
};
