/*
 * Builds undo steps from two kinds of closure: a snapshot reads a record's present values and
 * returns a restore, which writes those values back when the step runs.
 */
#include "RecordRestore.h"

#include "platform/UndoManager.h"

void RecordRestore::registerRestore(UndoManager &undo, const std::function<Restore()> &snapshot)
{
    // The snapshot runs here, at registration, so a command must register before it changes the
    // record.
    undo.registerUndo([&undo, snapshot, restore = snapshot()] {
        // This must come before the restore: registered afterwards, the opposite step would
        // capture the values just written back and change nothing.
        registerRestore(undo, snapshot);
        restore();
    });
}

RecordRestore::Restore RecordRestore::cellLink(const myTextViewPointer &cell)
{
    return [cell, link = cell->link(), option = cell->linkOption(), type = cell->linkType(),
            show = cell->onClickShowString(), hide = cell->onClickHideString()] {
        cell->setLink(link);
        cell->setLinkOption(option);
        cell->setLinkType(type);
        cell->setOnClickShowString(show);
        cell->setOnClickHideString(hide);
    };
}

RecordRestore::Restore RecordRestore::pictureLink(const TransformViewPointer &picture)
{
    return [picture, link = picture->link(), caption = picture->altText()] {
        picture->setLink(link);
        picture->setAltText(caption);
    };
}
