#pragma once

#include <QImage>
#include <QLatin1String>
#include <QString>

#include <optional>

class DialogService;

// The pictures new galleries, photo panels and slideshows arrive with, our
// own and drawn here once: "photo_placeholder", a landscape in greys, and
// the slides "slide1" to "slide3". They reach the elements as files of the
// private work folder (gWorkingFolderPath), so that they take the way of
// any picture file the user adds.
class SamplePictures {
public:
    SamplePictures() = delete;

    static constexpr QLatin1String PhotoPlaceholderName{"photo_placeholder"};
    static constexpr QLatin1String PhotoPlaceholderFileName{"photo_placeholder.png"};
    // The slides keep PNG data under these names: pictures are read by
    // their content.
    static constexpr QLatin1String SlideFileNameFormat{"slide%1.JPG"};
    static constexpr int SlideCount = 3;

    // 600 x 400 pixels.
    static const QImage &photoPlaceholder();
    // The slide of the number, 1 to SlideCount: 1000 x 500 pixels.
    static QImage slide(int number);

    // Writes the picture as PNG data into the work folder under the name,
    // whole or not at all, replacing an earlier copy. Answers its path;
    // none, with the reason, when it could not be written.
    static std::optional<QString> writeToWorkFolder(const QImage &picture, const QString &fileName,
                                                    QString *reason = nullptr);
    // The one alert of a command that added nothing because its sample
    // pictures could not be written.
    static void alertWriteFailure(DialogService &dialogs, const QString &reason);
};
