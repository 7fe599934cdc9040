#pragma once

#include "QuibPopover.h"

#include <QPointer>

// A window's one shared popover (quibPopOver): the colour grid, the mask
// picker and the other popovers of the window take turns in it. Each opener
// closes the popover shown and puts its content into a new one.
class SharedPopover {
public:
    QuibPopover *quibPopOver() const { return popover_; }
    // Closes the popover shown, then makes a new one of the content for the
    // window (not yet shown).
    QuibPopover *replace(QWidget *content, QWidget *window,
                         QuibPopover::Behavior behavior = QuibPopover::Behavior::Transient);
    void close();

private:
    QPointer<QuibPopover> popover_;
};
