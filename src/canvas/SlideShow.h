#pragma once

#include "canvas/factories/OriginalImageStore.h"

#include "model/records/RecordPictures.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QContextMenuEvent;
class QLabel;
class QMenu;
class QPushButton;
class SlideShowHost;
class SlideStripView;

// A slideshow as a view of its own: a strip of slides one view width apart
// scrolled to the slide in view, previous and next arrow buttons, a caption
// and a context menu to add, replace and delete slides and to switch
// automatic play. The slides are picture records; each new one's original
// picture is stored in the page folder the host names (OriginalImageStore).
class SlideShow : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1String PngType = OriginalImageStore::PngType;
    static constexpr QLatin1String JpgType = OriginalImageStore::JpgType;
    static constexpr int ArrowWidth = 40;
    static constexpr int ArrowHeight = 50;

    // initWithFrame: the view at the frame, without slides. The host (not
    // owned; none: no image names, no page folder, no automatic flag) must
    // outlive the view.
    SlideShow(const QRect &frame, SlideShowHost *host, QWidget *parent = nullptr);

    const TransformViewList &imageArray() const { return imageArray_; }
    // The slide in view, from 0.
    int slideNumber() const { return slideNumber_; }
    // The number of slides when the view was made (not kept up to date).
    int totalNumofSlides() const { return totalNumofSlides_; }
    QRect slideshowSize() const { return slideshowSize_; }
    SlideStripView *contentView() const { return contentView_; }
    QLabel *textView() const { return textView_; }
    QMenu *slideshowMenu() const { return slideshowMenu_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPushButton *previousButton() const { return previousButton_; }
    // How far the strip is scrolled to the left.
    int scrollPosition() const { return scrollPosition_; }

    // --- Stepping and layout ---------------------------------------------------
    void showNext();
    // Steps back unless the first slide is in view.
    void showPrevious();
    // Scrolls the strip to the slide in view (never before the start when
    // going back).
    void moveSlide(bool forward);
    // No slides: no arrows; otherwise the arrows that lead somewhere.
    void adjustButtons();
    void adjustTextView();
    // Lays the slides, the arrows and the strip out for the current size.
    void reAlignImageSize();

    // --- Commands ----------------------------------------------------------------
    void addNewSlide();
    void replaceCurrentSlide();
    void deleteCurrentSlide();
    void switchSlideshowAsAutomatic();

    // A slide record of the picture (type "PNG" or "JPG"), its original
    // written into the page folder as the next image name plus "o"; no file
    // when the host gives no folder or a name that is no plain file name.
    TransformViewPointer createNewSlideshowImage(const QImage &picture, const QString &type);
    // The first slide numbered so; none.
    TransformViewPointer grabSlide(int number) const;
    static void setButtonTitleFor(QPushButton *button, const QString &title, const QColor &color);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPushButton *makeArrowButton(const QString &title);
    void placeButtons();
    void buildMenu();
    void showEmptyImage(bool show);
    TransformViewPointer currentSlide() const;
    // The chosen files' pictures as new slide records, in order.
    QList<TransformViewPointer> slidesFromOpenPanel();
    void writeOriginal(const QImage &picture, const QString &imageName, const QString &type, const QSizeF &size) const;

    SlideShowHost *host_;
    TransformViewList imageArray_;
    int slideNumber_ = 0;
    int totalNumofSlides_ = 0;
    int scrollPosition_ = 0;
    QRect slideshowSize_;
    SlideStripView *contentView_ = nullptr;
    QLabel *textView_ = nullptr;
    QLabel *emptyImageView_ = nullptr;
    QMenu *slideshowMenu_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *previousButton_ = nullptr;
};
