#pragma once

#include "PageImage.h"
#include "PageImageSource.h"

#include <QList>
#include <QString>

#include <optional>

// What a generation gives back: the page's text and the files it wants
// written beside it. Generating writes none of them; saving does
// (CodeGenerationServices::writeFiles).
struct GeneratedPage {
    QString pageText;
    // The separate style file, in the editions that keep one.
    std::optional<QString> styleSheet;
    // The folder that takes the local copies of the frameworks; empty when
    // the page has no work folder.
    QString frameworkFolder;
    // Whether the page's background picture is written.
    bool backgroundPicture = false;
    // The pictures of the run; with the page's own they are the media in use,
    // and the page's folder keeps only those.
    QList<PageImage> mediaInUse;
    // The picture files and masks to write (PageImageWriter); the sources
    // live as long as the page's elements.
    QList<PageImageSource> picturesToWrite;
    QList<PageImageSource> masksToWrite;
};
