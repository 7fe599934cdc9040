#pragma once

#include <QString>

// What a slideshow view asks of the view that holds it: the next free image
// name and the page folder, as the canvas answers them, and the automatic
// play flag, as a slideshow record keeps it.
class SlideShowHost {
public:
    virtual ~SlideShowHost() = default;

    virtual QString getNextImageName() const = 0;
    virtual QString getCurrentDocPath() const = 0;
    virtual int slideShowAutomaticFlag() const = 0;
    virtual void setSlideShowAutomaticFlag(int flag) = 0;
};
