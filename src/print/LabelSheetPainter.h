#pragma once

#include "editions/LabelSheetPlacement.h"

#include <QStringList>

class QPagedPaintDevice;

// Paints placed label sheets, one page per sheet, at true size: a sheet of
// print points at the given points per inch. Each image file is decoded and
// turned once and drawn into every slot that shows it; a file that cannot be
// read leaves its slots blank.
class LabelSheetPainter {
public:
    LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch);

    // The device's pages are set to the sheet size without margins. Answers
    // false when the device could not be painted on.
    bool paint(QPagedPaintDevice &device);
    // Writes the sheets as a PDF file through Qt's printer; false when the
    // file could not be written.
    bool writePdf(const QString &path);

    // The files that could not be read by the last paint, each named once.
    QStringList unreadableFiles() const { return m_unreadable; }

private:
    LabelSheets m_sheets;
    QStringList m_imageFiles;
    float m_pointsPerInch;
    QStringList m_unreadable;
};
