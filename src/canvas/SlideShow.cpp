/*
 * Shows one slide at a time by shifting a strip, as wide as all slides together, behind the view's
 * own area. slideNumber_ is the index in view and scrollPosition_ the matching pixel offset. A
 * command that changes imageArray_ then calls reAlignImageSize, which sets each slide's frame and
 * hands the list to the strip, and afterwards scrolls with moveSlide, which also refreshes caption
 * and arrows. The strip holds a list of its own that shares the slide records, so a change to
 * imageArray_ shows only after that hand-over. New slides come from the open panel through
 * createNewSlideshowImage, which also passes the original picture on for storage.
 */
#include "SlideShow.h"

#include "SlideShowHost.h"
#include "SlideStripView.h"

#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/PictureFile.h"
#include "model/datacentre/DataCentre.h"
#include "model/drawing/SlideshowArtwork.h"
#include "platform/DialogService.h"
#include "platform/TextForms.h"
#include "platform/UserDefaults.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

constexpr QLatin1String kCaptionFormat{"Right click to edit slideshow (%1/%2)"};
constexpr QLatin1String kMenuTitle{"Menu"};
constexpr QLatin1String kAddImage{"Add Image"};
constexpr QLatin1String kDeleteImage{"Delete Image"};
constexpr QLatin1String kReplaceImage{"Replace Image"};
constexpr QLatin1String kSetAutomatic{"Set Automatic"};
constexpr QLatin1String kOpenPanelPrompt{"Add New"};
constexpr QLatin1String kNoSlidingNote{"it's slidenumber=0, do not slide"};
constexpr QLatin1String kNextTitle{">"};
constexpr QLatin1String kPreviousTitle{"<"};
constexpr QLatin1String kButtonFont{"Helvetica Neue"};
constexpr int kButtonFontSize = 40;
constexpr QLatin1String kCaptionFont{"Heiti TC"};
constexpr int kCaptionFontSize = 15;
constexpr int kCaptionHeight = 30;
constexpr qreal kButtonOpacity = 0.6;
constexpr qreal kCaptionOpacity = 0.5;
constexpr QLatin1String kNoBorder{"none"};
constexpr QLatin1String kEmpty{""};

// The widget owns its effect and holds just one, so a second call replaces the earlier opacity
// instead of adding to it.
void setOpacity(QWidget *widget, qreal opacity)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(opacity);
    widget->setGraphicsEffect(effect);
}

} // namespace

SlideShow::SlideShow(const QRect &frame, SlideShowHost *host, QWidget *parent)
    : QWidget(parent), host_(host), slideshowSize_(frame)
{
    setGeometry(frame);
    // The strip is created before the arrows and the caption because later siblings stack above
    // earlier ones; created after them, it would cover them.
    contentView_ = new SlideStripView(this);
    nextButton_ = makeArrowButton(kNextTitle);
    previousButton_ = makeArrowButton(kPreviousTitle);
    connect(nextButton_, &QPushButton::clicked, this, &SlideShow::showNext);
    connect(previousButton_, &QPushButton::clicked, this, &SlideShow::showPrevious);
    placeButtons();
    buildMenu();
    adjustButtons();
    // This layout pass runs while textView_ is still null, which adjustTextView allows for. The
    // caption gets its first text from the explicit call at the end of the constructor.
    reAlignImageSize();

    textView_ = new QLabel(this);
    textView_->setGeometry(0, 0, width(), kCaptionHeight);
    textView_->setAlignment(Qt::AlignCenter);
    textView_->setFont(QFont(kCaptionFont, kCaptionFontSize));
    textView_->setStyleSheet(QStringLiteral("QLabel { background-color: black; color: white; }"));
    textView_->setTextInteractionFlags(Qt::NoTextInteraction);
    setOpacity(textView_, kCaptionOpacity);
    adjustTextView();
}

QPushButton *SlideShow::makeArrowButton(const QString &title)
{
    auto *button = new QPushButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    setButtonTitleFor(button, title, Qt::white);
    setOpacity(button, kButtonOpacity);
    return button;
}

void SlideShow::setButtonTitleFor(QPushButton *button, const QString &title, const QColor &color)
{
    button->setText(title);
    button->setFont(QFont(kButtonFont, kButtonFontSize));
    // Only the text colour varies: name() gives it as #rrggbb, so white becomes #ffffff and any
    // transparency in the colour is dropped.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: black; border: none; color: %1; text-align: center; }")
            .arg(color.name()));
}

void SlideShow::placeButtons()
{
    // The arrows' top edge, not their centre, lies at half height. In a view of 400 by 300 the
    // next arrow starts at x 360, y 150 and the previous one at x 0, y 150.
    nextButton_->setGeometry(width() - ArrowWidth, height() / 2, ArrowWidth, ArrowHeight);
    previousButton_->setGeometry(0, height() / 2, ArrowWidth, ArrowHeight);
}

void SlideShow::buildMenu()
{
    slideshowMenu_ = new QMenu(kMenuTitle, this);
    slideshowMenu_->addAction(kAddImage, this, &SlideShow::addNewSlide);
    slideshowMenu_->addAction(kDeleteImage, this, &SlideShow::deleteCurrentSlide);
    slideshowMenu_->addAction(kReplaceImage, this, &SlideShow::replaceCurrentSlide);
    slideshowMenu_->addAction(kSetAutomatic, this, &SlideShow::switchSlideshowAsAutomatic);
}

// popup returns at once, so the chosen command runs later from the event loop, through the actions
// connected in buildMenu.
void SlideShow::contextMenuEvent(QContextMenuEvent *event) { slideshowMenu_->popup(event->globalPos()); }

// --- Stepping and layout ---------------------------------------------------------

void SlideShow::showNext()
{
    // There is no upper bound here. The button path stays in range because adjustButtons hides the
    // next arrow on the last slide; any other caller must check first.
    ++slideNumber_;
    moveSlide(true);
}

void SlideShow::showPrevious()
{
    if (slideNumber_ <= 0)
        return;
    --slideNumber_;
    moveSlide(false);
}

void SlideShow::moveSlide(bool forward)
{
    adjustTextView();
    // With a width of 400, slide 2 gives x 800, and the strip moves to -800 so that this slide's
    // slot fills the view.
    const double x = double(slideNumber_) * width();
    scrollPosition_ = TextForms::truncateToInt(forward ? x : std::max(0.0, x));
    contentView_->move(-scrollPosition_, 0);
    contentView_->refreshMe();
    adjustButtons();
    update();
}

void SlideShow::adjustButtons()
{
    const qsizetype count = imageArray_.size();
    // The count test comes first because in an empty show count - 1 is -1, which index 0 differs
    // from, so the next arrow would appear.
    nextButton_->setVisible(count > 0 && slideNumber_ != count - 1);
    previousButton_->setVisible(count > 0 && slideNumber_ != 0);
}

void SlideShow::adjustTextView()
{
    if (!textView_)
        return;
    const int count = int(imageArray_.size());
    // The number shown counts from 1 and is capped at the count. An empty show reads 0/0, and
    // right after the last of three slides is removed, while the index is still 2, the caption
    // reads 2/2 and not 3/2.
    textView_->setText(QString(kCaptionFormat).arg(std::min(slideNumber_ + 1, count)).arg(count));
    textView_->update();
}

void SlideShow::showEmptyImage(bool show)
{
    // The placeholder is made on first need and then kept, only shown or hidden. Placed under the
    // next button, it lies above the strip without covering the arrows.
    if (show && !emptyImageView_) {
        emptyImageView_ = new QLabel(this);
        emptyImageView_->setPixmap(QPixmap::fromImage(SlideshowArtwork::clear()));
        emptyImageView_->setScaledContents(true);
        emptyImageView_->stackUnder(nextButton_);
    }
    if (emptyImageView_) {
        emptyImageView_->setGeometry(rect());
        emptyImageView_->setVisible(show);
    }
}

void SlideShow::reAlignImageSize()
{
    const QRect b = rect();
    const int count = int(imageArray_.size());
    showEmptyImage(count == 0);
    adjustButtons();
    adjustTextView();
    placeButtons();
    contentView_->setGeometry(-scrollPosition_, 0, count * b.width(), b.height());
    // Needed while a deletion is under way: with the second of two slides just removed, the index
    // is still 1 and the count 1, so adjustButtons alone would show both arrows.
    if (count == 1) {
        nextButton_->hide();
        previousButton_->hide();
    }
    for (int i = 0; i < count; ++i) {
        TransformView &slide = *imageArray_[i];
        const QSizeF size = DataCentre::returnNewSizeWithWidth(slide.image().deviceIndependentSize(), b.width());
        // The modification date moves only when the displayed size really changes, so laying out
        // again at the same width leaves it alone.
        if (size != slide.frame().size())
            slide.setImageLastModDate(QDateTime::currentDateTime());
        // Slides are centred in slots one view width apart. At 400 by 300, a 380 by 200 picture at
        // index 2 gets dx 10 and dy 50, so its frame starts at 810, 50. dy may be negative,
        // cropping a tall picture equally at top and bottom, while dx stops at 0 to keep the slide
        // from starting inside its left neighbour's slot.
        const int dy = TextForms::truncateToInt((b.height() - size.height()) / 2);
        const int dx = std::max(0, TextForms::truncateToInt((b.width() - size.width()) / 2));
        slide.setFrame(QRectF(dx + i * b.width(), dy, size.width(), size.height()));
    }
    contentView_->setSlides(imageArray_);
    update();
}

// --- Commands ----------------------------------------------------------------------

QList<TransformViewPointer> SlideShow::slidesFromOpenPanel()
{
    OpenPanelRequest request;
    request.title = kOpenPanelPrompt;
    request.allowedExtensions = PictureFile::extensions();
    request.allowsMultipleSelection = true;
    const std::optional<QStringList> paths = DialogService::current().runOpenPanel(request);
    QList<TransformViewPointer> slides;
    // A panel that returns no paths yields an empty list, so the calling command changes nothing.
    for (const QString &path : paths.value_or(QStringList())) {
        const QUrl url = QUrl::fromLocalFile(path);
        if (!url.isValid() || url.isEmpty())
            continue;
        // A file that cannot be read still becomes a slide, with a null picture that the strip
        // does not draw.
        slides.append(createNewSlideshowImage(PictureFile::read(url.toLocalFile()).value_or(QImage()),
                                              PictureFile::pictureType(path)));
    }
    return slides;
}

void SlideShow::addNewSlide()
{
    for (const TransformViewPointer &slide : slidesFromOpenPanel()) {
        // Taken before the append, the old count is the new slide's index. With several files
        // chosen, each is shown in turn and the last stays in view.
        slideNumber_ = int(imageArray_.size());
        slide->setSlideNumber(slideNumber_);
        imageArray_.append(slide);
        reAlignImageSize();
        moveSlide(true);
    }
}

// Guard: with no slide in view there is nothing to replace.
void SlideShow::replaceCurrentSlide()
{
    // With several files chosen, each takes the place of the one before, so the last one remains.
    for (const TransformViewPointer &slide : slidesFromOpenPanel()) {
        const TransformViewPointer old = currentSlide();
        if (!old)
            return;
        contentView_->removeSlide(old);
        slide->setSlideNumber(slideNumber_);
        imageArray_[slideNumber_] = slide;
        reAlignImageSize();
        moveSlide(true);
    }
}

void SlideShow::deleteCurrentSlide()
{
    const TransformViewPointer slide = currentSlide();
    if (!slide)
        return;
    // The local pointer keeps the record alive after this removal, so the strip can still find and
    // drop it.
    imageArray_.removeAt(slideNumber_);
    contentView_->removeSlide(slide);
    reAlignImageSize();
    // Moves to the slide before the deleted one: deleting B from A, B, C shows A. At index 0 this
    // returns at once, and the layout above has already put the following slide into the first
    // slot.
    showPrevious();
}

void SlideShow::switchSlideshowAsAutomatic()
{
    // The flag lives in the host alone; any value other than 0 counts as on and turns into 0.
    if (host_)
        host_->setSlideShowAutomaticFlag(host_->slideShowAutomaticFlag() == 0 ? 1 : 0);
}

TransformViewPointer SlideShow::currentSlide() const
{
    return slideNumber_ >= 0 && slideNumber_ < imageArray_.size() ? imageArray_[slideNumber_] : nullptr;
}

TransformViewPointer SlideShow::grabSlide(int number) const
{
    // Compares the number stored in each record, not the position in the list.
    const auto found = std::find_if(imageArray_.begin(), imageArray_.end(),
                                    [number](const TransformViewPointer &slide) { return slide->slideNumber() == number; });
    return found != imageArray_.end() ? *found : nullptr;
}

// --- New slides ----------------------------------------------------------------------

TransformViewPointer SlideShow::createNewSlideshowImage(const QImage &picture, const QString &type)
{
    const QSizeF size = picture.deviceIndependentSize();
    UserDefaults &defaults = UserDefaults::standard();
    // Guard: without a size limit (none set, or not a positive number) the
    // original keeps its own width instead of dividing by zero.
    const int maxSize = defaults.integerForKey(DataCentre::kMaxImageSizeKey);
    const bool reduced = maxSize > 0 && size.width() > maxSize;
    // The ratio scales the height along with the width: 2000 by 1000 with a limit of 500 gives
    // ratio 4 and a stored size of 500 by 250. The slide itself keeps the full picture, and its
    // frame follows the view's width, not the stored size.
    const double ratio = reduced ? size.width() / maxSize : 1.0;
    const double storedWidth = reduced ? double(maxSize) : size.width();
    const QString imageName = host_ ? host_->getNextImageName() : QString();

    auto slide = std::make_shared<TransformView>();
    slide->setImage(picture);
    slide->setImageName(imageName);
    slide->setFrame(QRectF(QPointF(0, 0), DataCentre::returnNewSizeWithWidth(size, width())));
    slide->setImageType(type);
    slide->setBorderStyle(QString(kNoBorder));
    slide->setLink(QString(kEmpty));
    slide->setRetinaFlag(defaults.integerForKey(DataCentre::kRetinaFlagKey) != 0);
    slide->setAlpha(1);
    slide->setShadowRadius(0);
    slide->setShadowHorizontalOffset(0);
    slide->setShadowVerticalOffset(0);
    slide->setScrollFlag(0);
    slide->setMoveLock(false);

    // The new slide is not in imageArray_ yet, so this scrolls to the slide already in view; the
    // caller adds the new one afterwards.
    if (imageArray_.size() >= 2)
        moveSlide(true);
    else
        qDebug().noquote() << kNoSlidingNote;

    writeOriginal(picture, imageName, type, QSizeF(storedWidth, size.height() / ratio));
    return slide;
}

void SlideShow::writeOriginal(const QImage &picture, const QString &imageName, const QString &type,
                              const QSizeF &size) const
{
    // The store is made anew for each picture, so it uses the folder the host names at that
    // moment.
    OriginalImageStore(host_ ? host_->getCurrentDocPath() : QString()).writeOriginal(picture, imageName, type, size);
}
