#pragma once

#include "model/records/RecordPictures.h"

#include <QWidget>

// The strip of a slideshow view: its slides side by side, each painted at its
// record's frame.
class SlideStripView : public QWidget {
    Q_OBJECT

public:
    explicit SlideStripView(QWidget *parent = nullptr);

    const TransformViewList &slides() const { return slides_; }
    void setSlides(const TransformViewList &slides);
    void removeSlide(const TransformViewPointer &slide);
    // Repaints the whole strip.
    void refreshMe() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TransformViewList slides_;
};
