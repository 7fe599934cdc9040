/*
 * Builds the inspector column: position fields, lock and page switch on top, and one of three
 * pages below. createInspectorPanel() clears the column, adds the common elements, builds the
 * pages on a hidden shelf and ends in switchInspectorView(), which moves the chosen page into the
 * column. The pages switch in the same way after each edit of the page switch. Controls belong to
 * the window and are only lent to these views, so they are reclaimed before a view is retired;
 * views made here are listed in madeViews_, which tells retire() what it may delete.
 */
#include "TabbedInspector.h"

#include "FlippedNSView.h"
#include "InspectorBindings.h"
#include "InspectorControls.h"
#include "Localizable.h"

#include "editions/EditionSettings.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

// The rows stack without overlap: captions from 5 to 25, fields to 50, lock to 90, page switch to
// 120, separator at 130 and the page from 140. Moving one means checking its neighbours.
const QRect kPageSwitchFrame(0, 90, 255, 30);
const QRect kSeparatorFrame(0, 130, gInspectorWidth, 1);
const QRect kLockFrame(0, 50, 255, 40);
// Three segments of 83 make 249 and two lock segments of 125 make 250, both within the frames'
// 255.
constexpr int kPageSwitchSegmentWidth = 83;
constexpr int kLockSegmentWidth = 125;
constexpr int kFieldY = 25;
constexpr int kFieldWidth = 60;
constexpr int kFieldHeight = 25;
constexpr int kLabelY = 5;
constexpr int kLabelHeight = 20;
// Font sizes are in the points of the frames, which are pixels here.
constexpr int kLabelFontSize = 12;
// Left edges of the X, Y, width and height columns, in the order of the fields and captions
// arrays.
constexpr int kFieldX[] = {10, 70, 140, 200};
// Where every page sits in the column; only its top 400 points show.
const QRect kPageFrame(0, 140, gInspectorWidth, gInspectorHeight);
// Sizes the pages have while they are built; switchInspectorView() then gives all three
// kPageFrame.
const QRect kStylePageFrame(0, 0, 280, 400);
const QRect kOtherPageFrame(0, 0, 300, 500);

// Values are segment numbers and also indexes into the pages array, so titles, pages and this enum
// must keep one order.
enum Page { StylePage, ColorPage, EffectsPage };

} // namespace

template <typename View, typename... Args>
View *TabbedInspector::makeView(Args &&...args)
{
    auto *view = new View(std::forward<Args>(args)...);
    // Null entries are dropped here, so the list does not grow with each rebuild.
    madeViews_.removeAll(nullptr);
    madeViews_.append(view);
    return view;
}

TabbedInspector::TabbedInspector(QWidget *inspectorView, InspectorControls &controls, InspectorBindings &bindings,
                                 InspectorColors &colors, QObject *parent)
    : QObject(parent), inspectorView_(inspectorView), controls_(controls), bindings_(bindings),
      pages_(controls, bindings, colors), shelf_(std::make_unique<QWidget>())
{
    // Pages parented to the hidden shelf stay invisible, whatever their own state.
    shelf_->hide();
}

// Must happen in the body, since shelf_ is destroyed right after it and takes its children along.
// A page shown in the column is left to inspectorView_.
TabbedInspector::~TabbedInspector()
{
    // The pages on the shelf go with it; their controls stay the window's.
    for (QWidget *page : {fontView_.data(), colorView_.data(), effectsView_.data()})
        if (page && page->parentWidget() == shelf_.get())
            controls_.reclaim(page);
}

void TabbedInspector::setSwitchSideBarView(std::function<void()> switchSideBarView)
{
    switchSideBarView_ = std::move(switchSideBarView);
}

void TabbedInspector::createInspectorPanel()
{
    if (!inspectorView_)
        return;
    inspectorView_->setGeometry(QRect(inspectorView_->pos(), QSize(gInspectorWidth, gInspectorHeight)));
    // The order matters: old views leave before new ones are added, or separators and captions
    // would pile up. In sidebar palette mode nothing is built here and the final call goes to the
    // callback.
    if (!gSidebarPaletteMode) {
        removeAllInspectorSubViews();
        clearInspectorComponentViews();
        setupInspectorViewCommonElements();
        createInspectorPanel_noDrag();
    }
    switchInspectorView();
}

void TabbedInspector::setupInspectorViewCommonElements()
{
    if (!inspectorView_)
        return;

    if (SegmentedControl *pageSwitch = controls_.inspectorPanelSegmentedControl) {
        // Changing a widget's parent hides it in Qt, hence the show() after each setParent() in
        // this class.
        pageSwitch->setParent(inspectorView_);
        pageSwitch->setGeometry(kPageSwitchFrame);
        pageSwitch->setSegmentCount(3);
        const QString titles[] = {Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Style")),
                                  Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Color")),
                                  Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Effects"))};
        for (int segment = 0; segment < 3; ++segment) {
            pageSwitch->setLabel(segment, titles[segment]);
            pageSwitch->setSegmentWidth(segment, kPageSwitchSegmentWidth);
        }
        pageSwitch->setSelectedSegment(StylePage);
        pageSwitch->show();
        // A rebuild reuses the same control; without this, each one would add another call of
        // switchInspectorView() per edit.
        disconnect(pageSwitchAction_);
        pageSwitchAction_ = connect(pageSwitch->editSignals(), &EditSignals::edited, this,
                                    &TabbedInspector::switchInspectorView);
    }

    auto *separator = makeView<QFrame>(inspectorView_.data());
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(kSeparatorFrame);
    separator->show();

    // The lock has no action: its binding writes the lock state.
    if (SegmentedControl *lock = controls_.lockSegmentedControl) {
        lock->setParent(inspectorView_);
        lock->setGeometry(kLockFrame);
        lock->setSegmentCount(2);
        lock->setLabel(0, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Unlock")));
        lock->setLabel(1, Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Lock")));
        lock->setSegmentWidth(0, kLockSegmentWidth);
        lock->setSegmentWidth(1, kLockSegmentWidth);
        lock->show();
        bindings_.bindControl(lock);
    }

    NumberField *fields[] = {controls_.originXTextField, controls_.originYTextField, controls_.widthTextField,
                             controls_.heightTextField};
    const QString captions[] = {QStringLiteral("X"), QStringLiteral("Y"),
                                Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Width")),
                                Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Height"))};
    for (int i = 0; i < 4; ++i) {
        // A missing field leaves its column empty, though the caption is still made below.
        NumberField *field = fields[i];
        if (!field)
            continue;
        field->setAlignment(Qt::AlignCenter);
        field->setFormat(NumberField::Format::Integer);
        field->setParent(inspectorView_);
        field->setGeometry(kFieldX[i], kFieldY, kFieldWidth, kFieldHeight);
        field->show();
        bindings_.bindControl(field);
    }
    for (int i = 0; i < 4; ++i) {
        auto *label = makeView<QLabel>(captions[i], inspectorView_.data());
        QFont font = label->font();
        font.setPixelSize(kLabelFontSize);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        label->setPalette(palette);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(kFieldX[i], kLabelY, kFieldWidth, kLabelHeight);
        label->show();
    }
}

void TabbedInspector::switchInspectorView()
{
    if (gSidebarPaletteMode) {
        if (switchSideBarView_)
            switchSideBarView_();
        return;
    }
    if (!inspectorView_)
        return;
    SegmentedControl *pageSwitch = controls_.inspectorPanelSegmentedControl;
    // No selected segment counts as the first page.
    if (pageSwitch && pageSwitch->selectedSegment() < 0)
        pageSwitch->setSelectedSegment(StylePage);

    FlippedNSView *pages[] = {fontView_, colorView_, effectsView_};
    // Shelving comes before the search for stale pages, which would otherwise find the current
    // page in the column and retire it.
    for (FlippedNSView *page : pages)
        if (page)
            shelve(page);
    // Pages of an earlier build that are still in the column.
    for (FlippedNSView *stale : inspectorView_->findChildren<FlippedNSView *>(Qt::FindDirectChildrenOnly))
        retire(stale);

    // Without a page switch the segment is -1 and no page is shown; the range check also guards
    // the array index.
    const int segment = pageSwitch ? pageSwitch->selectedSegment() : -1;
    if (segment >= StylePage && segment <= EffectsPage && pages[segment]) {
        pages[segment]->setParent(inspectorView_);
        pages[segment]->show();
    }
    // Shelved pages get the frame too, so it replaces the size they were built with.
    for (FlippedNSView *page : pages)
        if (page)
            page->setGeometry(kPageFrame);
    inspectorView_->update();
}

void TabbedInspector::removeAllInspectorSubViews()
{
    if (!inspectorView_)
        return;
    // Reclaimed before the children are listed, so that the window's controls are handed back
    // before anything is retired.
    controls_.reclaim(inspectorView_);
    for (QWidget *child : inspectorView_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != sidebarSwitch_)
            retire(child);
}

void TabbedInspector::clearInspectorComponentViews()
{
    for (FlippedNSView *page : {fontView_.data(), colorView_.data(), effectsView_.data()}) {
        if (!page)
            continue;
        // Empties the pages only; createInspectorPanel_noDrag() retires the pages themselves.
        controls_.reclaim(page);
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            retire(child);
    }
}

void TabbedInspector::createInspectorPanel_noDrag()
{
    // On the first build these are null, which retire() accepts.
    for (FlippedNSView *page : {fontView_.data(), colorView_.data(), effectsView_.data()})
        retire(page);
    fontView_ = makeView<FlippedNSView>(kStylePageFrame, shelf_.get());
    colorView_ = makeView<FlippedNSView>(kOtherPageFrame, shelf_.get());
    effectsView_ = makeView<FlippedNSView>(kOtherPageFrame, shelf_.get());
    // The pages are filled while still on the shelf and appear only with the next
    // switchInspectorView().
    pages_.build(inspectorView_, fontView_, colorView_, effectsView_);
}

void TabbedInspector::retire(QWidget *view)
{
    if (!view)
        return;
    // First, so that no lent control is deleted along with the view.
    controls_.reclaim(view);
    view->hide();
    // Views made elsewhere are only hidden, and keep their parent.
    if (!madeViews_.contains(view))
        return;
    madeViews_.removeAll(view);
    // Leaves its parent at once, so later child searches miss it, while deletion waits for the
    // event loop in case the view is still handling an event.
    view->setParent(nullptr);
    view->deleteLater();
}

void TabbedInspector::shelve(QWidget *page)
{
    page->setParent(shelf_.get());
}

// Centres horizontally in whole steps but keeps the fraction of x; y and size stay. For a
// container 255 wide and a frame at x 10, 60 wide: half is 127, halfWidth 30, and the new left is
// 127 - 10 - 30 + 10 = 97. With x 10.5 it is 97.5.
QRectF TabbedInspector::centeredFrame(std::optional<double> containerWidth, const QRectF &frame)
{
    const double half = containerWidth ? std::trunc(*containerWidth * 0.5) : 0;
    const double left = std::trunc(frame.x());
    const double right = std::trunc(frame.x() + frame.width());
    const double halfWidth = std::trunc((right - left) / 2);
    QRectF centered = frame;
    centered.moveLeft(half - left - halfWidth + frame.x());
    return centered;
}

void TabbedInspector::centerInView(const QWidget *container, QWidget *view)
{
    if (!view)
        return;
    // Without a container the half width is 0, so the view is centred on x 0: one 60 wide starts
    // at -30.
    const std::optional<double> width = container ? std::optional<double>(container->width()) : std::nullopt;
    view->setGeometry(centeredFrame(width, view->geometry()).toRect());
}
