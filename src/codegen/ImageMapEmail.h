#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

class SKTDocument;

// The message of the classic e-mail editions: one picture of the page in a
// small page whose image map makes every linked image, text box and table
// cell a clickable rectangle. Images come first, by the number in their
// name, then text boxes in page order, then each table's cells, last cell
// first; where areas overlap, the earlier one takes the click.
class ImageMapEmail {
public:
    static constexpr QLatin1String FileName{"imagemap.html"};
    // The picture as it travels attached: next to the page, by bare name.
    static constexpr QLatin1String PictureFileName{"zanticmails.png"};
    // Added to each side of the picture where the edition keeps a margin.
    static constexpr int Margin = 50;

    ImageMapEmail() = delete;

    // The page around the picture at pictureSource, sized by the page's mail
    // image. Names the page when it has no name yet.
    static QString generateEmailCode(SKTDocument &document, const QString &pictureSource);
    // Writes the page into the folder as "imagemap.html" (ASCII, else
    // UTF-16) and answers its path; none when it cannot be written.
    static std::optional<QString> generateImageMapEmail(SKTDocument &document, const QString &pictureSource,
                                                        const QString &folder);
};
