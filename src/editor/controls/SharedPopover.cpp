/*
 * Closes the old popover before making the next; the guarded pointer forgets a deleted one.
 */
#include "SharedPopover.h"

QuibPopover *SharedPopover::replace(QWidget *content, QWidget *window, QuibPopover::Behavior behavior)
{
    close();
    popover_ = new QuibPopover(content, window, behavior);
    return popover_;
}

void SharedPopover::close()
{
    if (popover_)
        popover_->close();
}
