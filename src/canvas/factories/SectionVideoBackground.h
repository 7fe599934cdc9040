#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

class FactoryCanvas;
class SKTDocument;
class SKTTable;

// A section's background video with its picture, which shows before the
// video loads and where browsers cannot play it. The video is copied into
// the page folder under a name of the page; the section takes the name and
// the picture only once the copy succeeded, so a failure changes nothing.
class SectionVideoBackground {
public:
    // The page name and a number; the extension whatever the video's.
    static constexpr QLatin1String NameFormat{"%1_background%2.mov"};

    explicit SectionVideoBackground(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The page name with n = the page's element count - the section's
    // index, raised until no other table of the page plays a video of that
    // name (a name from the count alone would be taken again once elements
    // come and go).
    static QString videoName(const SKTDocument &document, const SKTTable &section);

    // Copies the video, then gives the section its name and the picture as
    // its background; none, or the reason nothing changed.
    std::optional<QString> apply(SKTTable &section, const QString &videoPath, const QString &imagePath);

private:
    FactoryCanvas &canvas_;
};
