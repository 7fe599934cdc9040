#pragma once

#include "app/ContactViewController.h"

#include <QSignalSpy>

// The contacts sheet has finished every job it was given: the signal, not
// a deadline, ends the wait; the bound is for a machine under load.
inline bool settled(ContactViewController *sheet)
{
    QSignalSpy listed(sheet, &ContactViewController::contactsListed);
    while (!sheet->isIdle())
        if (!listed.wait(120000))
            return false;
    return true;
}
