#pragma once

#include <QImage>
#include <QLatin1String>
#include <QtGlobal>

#include <optional>

class DialogService;
class SKTDocument;

// The page's own background picture, chosen by the user: it becomes the
// page's background (tiled behind every element), its original is kept in
// the page folder as "backgroundo.PNG" or ".JPG" in place of the earlier
// background's files, and the page generator writes the published file
// from it. A new background and its removal are each one undo step, which
// gives back the page's settings with the folder's background files.
class PageBackgroundImage {
public:
    static constexpr QLatin1String SelectPrompt{"Select"};
    // What backgroundImageFlag is while the page has a background picture.
    static constexpr int HasBackgroundImage = 2;
    // The Undo items of a new background and of its removal.
    static constexpr char NewBackgroundUndoName[] = QT_TRANSLATE_NOOP("UndoStrings", "Background Image");
    static constexpr char RemoveBackgroundUndoName[] = QT_TRANSLATE_NOOP("UndoStrings", "Remove Background");

    PageBackgroundImage(SKTDocument &document, DialogService &dialogs) : document_(document), dialogs_(dialogs) {}

    // Hides the page's panels and asks for a picture file; the chosen
    // picture becomes the page's background. Answers the picture; none when
    // the user cancels or the file is no picture that can be read (then the
    // user is told, and the page keeps its background).
    std::optional<QImage> newBackground();
    // The page goes back to plain white and its background files go.
    void removeBackground();

private:
    SKTDocument &document_;
    DialogService &dialogs_;
};
