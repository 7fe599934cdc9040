#pragma once

#include "WindowCommandFamily.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The editor window's commands on the masks of the selected pictures
// (ImageMasks): the grid of the bundle's masks with "Use My Own" in the
// shared popover, a mask picked from it or from the user's PNG files, and
// the "Apply Mask" switch. A file that cannot be read is reported and
// changes nothing; the others apply, as one undo step.
class ImageMaskCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit ImageMaskCommands(SKTWindowController &window);

    // The grid of the bundle's masks with "Use My Own".
    QWidget *setup_image_masks();
    // Shows the mask grid in the shared popover, closing what it showed:
    // to the left of the "Mask Shape" button of the last shown Image Mask
    // panel, else at the canvas area.
    Q_INVOKABLE void selectMaskImage();
    // The mask of the tile's image path on the selected image elements.
    Q_INVOKABLE void applyMaskFilter(QObject *sender);
    // The PNG files the user picks, one after the other: the last one stays.
    Q_INVOKABLE void selectCustomImageAsMask();
    // The "Apply Mask" check box (the sender, or a checkable item): on gives
    // the selected image elements the default round mask, off none. The
    // item is ticked while a selected picture has a mask.
    Q_INVOKABLE void adjustMaskFilter(QObject *sender);

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;

private:
    // Whether the file gave the selection its mask.
    bool applyMaskFile(const QString &path);
    void reportUnreadableMasks(const QStringList &paths);
};
