#pragma once

#include "CanvasCommandFamily.h"
#include "CropImageDialog.h"
#include "VideoBackgroundWindowController.h"

#include "canvas/factories/PictureFile.h"

#include <QImage>
#include <QLatin1String>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class SKTImage;
class SKTTable;
struct OpenPanelRequest;

// The canvas's commands that bring pictures in from files: new pictures and
// PDF pages, a picture replaced or cropped, click-to-enlarge, the picture
// behind a section or table and a section's background video. Each opens
// the panel or window it needs, works as one undo step and tells the user
// once of what it could not do. The picture commands act on the canvas's
// selected image, the background commands on its selected table, each only
// while it is still on the page.
class ImageImportCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    static constexpr QLatin1String SelectPrompt{"Select"};
    static constexpr QLatin1String AddImageTitle{"Add image"};
    static constexpr QLatin1String AddImagesTitle{"Add one or multiple images"};
    static constexpr QLatin1String AddPdfTitle{"Add PDF file"};
    static constexpr QLatin1String SelectImageTitle{"Select image"};
    static constexpr QLatin1String SelectVideoTitle{"Select video"};
    static constexpr QLatin1String ImageMissingMessage{"Please select image"};
    static constexpr QLatin1String ImageMissingDetail{
        "Background image is displayed before video loads and on browsers that do not support video backgrounds."};
    static constexpr QLatin1String VideoMissingMessage{"Please select video"};
    static constexpr QLatin1String VideoMissingDetail{"Please select a video file in mp4 or mov format"};

    explicit ImageImportCommands(SKTGraphicView &canvas);
    ~ImageImportCommands() override;

    // --- New pictures ---------------------------------------------------------------
    // Several files at once only in the absolute layout.
    void addNewImage_drag(const QPointF &point);
    void addNewPDF_drag(const QPointF &point);

    // --- The selected picture ---------------------------------------------------------
    // The type is "PNG" or "JPG"; the picture comes prepared, its original
    // made.
    void replaceImage(const PictureFile::Prepared &picture, const QString &type);
    CropImageDialog *cropImageDialog() const { return cropImageDialog_; }
    // On the selected picture elements.
    void setClickToEnlarge(int backdrop);

    // --- Backgrounds ------------------------------------------------------------------
    // The selected section plays no video any more, then a picture panel.
    void addSectionBackgroundImage();
    void applySectionBackgroundImage(const QString &path);
    bool doesSelectedTableContainBackgroundPattern() const;

    // --- Background video -------------------------------------------------------------
    // The window, made once, emptied and shown for the selected section.
    void launchVideoBackgroundWindowController();
    VideoBackgroundWindowController *videoBackgroundWindowController() const { return videoWindow_; }
    // The window's buttons: the panels, and the save, which checks that
    // both files are chosen (the picture first), then stores the video,
    // applies the picture and closes the window.
    void addSectionBackgroundVideo();
    void addSectionBackgroundImageForVideo();
    void dismissVideoBackgroundWindowController();

public slots:
    void addNewImage();
    void launchReplaceImage();
    // The crop dialog on the selected picture; OK replaces it with the cut.
    void launchCropImagePanel();
    void setClickToEnlargeLight();
    void setClickToEnlargeDark();
    void setClickToEnlargeClear();
    void disableClickToEnlarge();
    void removeTableBackgroundImage();

private:
    SKTImage *image() const;
    SKTTable *table() const;
    std::optional<QStringList> choose(const OpenPanelRequest &request);
    void alert(const QString &message, const QString &detail);
    void alertUnreadable(const QString &path);

    QPointer<CropImageDialog> cropImageDialog_;
    QPointer<SKTImage> croppedImage_;
    QPointer<VideoBackgroundWindowController> videoWindow_;
    // The section the window was opened for.
    QPointer<SKTTable> videoSection_;
};
