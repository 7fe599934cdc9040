#pragma once

#include "model/records/TransformView.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FlattenedRule;
class PageImageFiles;

// Reading pictures from a design-form page: an image rule in the head
// becomes a picture record with its picture and mask from the page's
// folder; the body gives the records their titles, links and targets.
class ImageRules {
public:
    ImageRules() = delete;

    // A new picture record of an image rule. The frame leaves out the
    // reflection band: its height is the written height over 1 + the
    // reflection fraction (taken between 0 and 1). A name the reader refuses
    // leaves the record unnamed; its picture is still read from the files
    // of that name when refusedFileName() gives it.
    static TransformViewPointer generateAnImageView(const FlattenedRule &rule, const PageImageFiles &files);
    // The name an image rule gives its picture when the reader refuses it
    // as a picture name but the page folder may hold files under it (older
    // files and other tools write such names): a plain file name, without
    // a folder part, "..", a leading "." or control characters. None for an
    // accepted name and for any other.
    static std::optional<QString> refusedFileName(const FlattenedRule &rule);

    // Gives each record the title, link and target of the body lines that
    // carry its name (the last line giving each wins). divPrefixes: a line
    // holding "<div class=" and the name as the start of a longer one
    // counts too (pages with Bootstrap, mail code).
    static void readImageLinks(const QStringList &bodyLines, const QList<TransformViewPointer> &records,
                               bool divPrefixes);
};
