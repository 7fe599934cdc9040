#pragma once

#include "platform/RecordEdit.h"
#include "platform/UndoManager.h"

#include <QPointer>
#include <QString>

#include <functional>

class SKTDocument;

// A canvas command's change of what the page writes about its canvas (the
// e-mail width and its type, the print turn) as one undo step: the
// command's undo group stays open for the object's life, and at its end a
// change is registered, so the page is edited and Undo brings the settings
// back with the canvas they give. Named as the canvas sizes are, by none of
// its own. apply lays the canvas out for the page's settings; undo and redo
// call it. A command that changes only the view registers nothing.
class PageCanvasEdit {
public:
    using Apply = std::function<void(SKTDocument &page)>;

    PageCanvasEdit(SKTDocument &page, Apply apply);
    ~PageCanvasEdit();
    PageCanvasEdit(const PageCanvasEdit &) = delete;
    PageCanvasEdit &operator=(const PageCanvasEdit &) = delete;

    struct Settings {
        int mailCanvasWidth = 0;
        QString mailCanvasSizeType;
        int canvasRotation = 0;
        bool operator==(const Settings &) const = default;
    };

private:
    QPointer<SKTDocument> page_;
    UndoGroup group_;
    RecordEdit<Settings> edit_;
};
