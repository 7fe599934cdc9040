#pragma once

#include "platform/Seam.h"

#include <QDateTime>

// The time that stamps in work-folder names and notes are made from. The
// clock of no installation is the real one; tests install a fixed one.
class Clock : public Seam<Clock> {
public:
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
