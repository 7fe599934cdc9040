/*
 * Runs the chooser window: a column of categories on the left and, on the right, either a grid of
 * page templates or a list of site templates. displayTemplate keeps the table and icons it is
 * given, and refreshTemplate builds the grid anew from them at each change of category.
 * showSiteTemplates fills the same pane with site tiles instead. Both hand their new view to
 * installTemplateView, which replaces the old one. A choice leaves the window as a signal,
 * templateChosen or siteTemplateChosen.
 */
#include "TemplateWindowController.h"

#include "TemplateGrid.h"
#include "TemplateIconButton.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "editor/controls/SegmentedControl.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LiteralTitle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr char kFont[] = "Heiti TC";
constexpr int kCategoryWidth = 230;
constexpr int kCategoryHeight = 50;
// The height holds 12 buttons of 50, as many as the longest edition table has. The column does not
// grow with the table, so a longer one needs more height here.
constexpr QSize kCategoryColumn{200, 600};
constexpr QSize kHeading{800, 40};
constexpr int kTextLeft = 100;
// Both offsets count from the top of a band and lie below its 200-point thumbnails.
constexpr int kTitleOffset = 210;
constexpr int kDescriptionOffset = 250;

// Only marked for translation here; the lookup happens in text(), whose context must be the same
// as the one named here.
constexpr char kBaseTemplateTip[] = QT_TRANSLATE_NOOP(
    "TemplateWindowController", "Each website may contain one base template, designed for common components such as "
                                "headers and menus that you wish to appear consistently on multiple pages.");

QString text(const char *source) { return QCoreApplication::translate("TemplateWindowController", source); }

// A plain child widget does not paint its palette's window colour unless it is told to fill its
// background.
void paintBackground(QWidget *view, const QColor &color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setAutoFillBackground(true);
}

// Takes the colour without "#", the form in which the same constant is also given to
// DataCentre::colorWithHexString.
QString buttonStyle(const char *hex)
{
    return QStringLiteral("QPushButton { text-align: left; border: none; background-color: #%1; }")
        .arg(QLatin1String(hex));
}

// The parent owns the label. Mouse events pass through it, so a click on the text reaches the tile
// beneath.
QLabel *whiteLabel(const QString &shown, int pointSize, const QRect &frame, QWidget *parent)
{
    auto *label = new QLabel(shown, parent);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(QLatin1String(kFont), pointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The content keeps the size its builder gave it and is scrolled, not stretched. The vertical bar
// is always there, so the usable width does not depend on the number of rows; there is no
// horizontal bar, which is why fitTemplateGrid widens the window instead.
QScrollArea *flippedScrollView(QWidget *parent)
{
    auto *view = new QScrollArea(parent);
    view->setWidgetResizable(false);
    view->setFrameShape(QFrame::Box);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return view;
}

} // namespace

TemplateWindowController::TemplateWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), categoryScrollView_(flippedScrollView(this)), scrollView_(flippedScrollView(this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)), selectButton_(new QPushButton(tr("Select"), this)),
      openButton_(new QPushButton(tr("Open..."), this)),
      baseTemplateCheckbox_(new QCheckBox(tr("Use as base template"), this)),
      editorTypeSegmentedControl_(new SegmentedControl(this))
{
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(categoryScrollView_);
    split->addWidget(scrollView_);
    split->setHandleWidth(1);
    // Extra width goes to the template pane, so widening the window makes room for the grid.
    split->setStretchFactor(1, 1);
    // Handle 1 is the divider between the two panes; disabled, it cannot be dragged.
    split->handle(1)->setEnabled(false);
    categoryScrollView_->setMinimumWidth(kCategoryWidth);
    paintBackground(categoryScrollView_->viewport(), DataCentre::colorWithHexString(QLatin1String(kCategoryColor)));
    paintBackground(scrollView_->viewport(), Qt::black);

    editorTypeSegmentedControl_->setSegmentCount(2);
    editorTypeSegmentedControl_->setLabel(0, tr("Single Document"));
    editorTypeSegmentedControl_->setLabel(1, tr("Website"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(editorTypeSegmentedControl_);
    buttons->addWidget(baseTemplateCheckbox_);
    buttons->addStretch();
    buttons->addWidget(openButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(selectButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    baseTemplateCheckbox_->setToolTip(text(kBaseTemplateTip));
    openButton_->setHidden(gTemplatePackMode);
    editorTypeSegmentedControl_->setVisible(gEditorTypeChoice);
    selectButton_->setDefault(true);
    resize(1000, 700);
    // Comes after resize so that 1000 x 700 remains when no usable geometry has been stored.
    restoreGeometry(UserDefaults::standard().objectForKey(QLatin1String(kFrameName)).toByteArray());
}

// Null until a first view has been installed.
QWidget *TemplateWindowController::templateView() const { return scrollView_->widget(); }

// May be called again with other templates: the column and the grid are both rebuilt. The count in
// the title covers all icons given, not just those of the category shown.
void TemplateWindowController::displayTemplate(const TemplateCategoryTable &table, const QList<TemplateIcon> &icons)
{
    // Kept because a later tap on a category filters the icons again and looks its folder up in
    // the table.
    table_ = table;
    icons_ = icons;
    categoryFolder_ = table.shownFirst;
    setWindowTitle(QStringLiteral("%1 (%2)").arg(tr("Choose a Template")).arg(icons.size()));

    auto *column = new QWidget;
    column->resize(kCategoryColumn);
    categoryButtons_.clear();
    for (int index = 0; index < table.categories.size(); ++index) {
        auto *button = new QPushButton(LiteralTitle::of(table.categories[index].categoryDescription), column);
        button->setGeometry(0, kCategoryHeight * index, kCategoryWidth, kCategoryHeight);
        button->setFont(QFont(QLatin1String(kFont), 13));
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; }"));
        // The index is captured by value and serves for both categoryButtons_ and
        // table_.categories, so the two must keep the same order.
        connect(button, &QPushButton::clicked, this, [this, index] { categoryButtonTapped(index); });
        categoryButtons_.append(button);
    }
    // The scroll area takes ownership of the column and deletes the previous one together with its
    // buttons.
    categoryScrollView_->setWidget(column);
    refreshTemplate();
}

// Makes new buttons for the icons of categoryFolder_. The category column is left alone, so the
// button whose click led here survives.
void TemplateWindowController::refreshTemplate()
{
    auto *view = new QWidget;
    paintBackground(view, Qt::black);
    // Both lists point into the view about to be replaced, so they are emptied before that view is
    // deleted. An empty siteTiles_ also tells fitTemplateGrid that a grid is shown.
    iconButtons_.clear();
    siteTiles_.clear();
    QList<QSize> sizes;
    for (const TemplateIcon &icon : std::as_const(icons_)) {
        // "all" is no folder of any icon but a wish for no filter.
        if (categoryFolder_ != TemplateCategory::kAllFolder && icon.categoryFolder != categoryFolder_)
            continue;
        auto *button = new TemplateIconButton(icon.fileName, icon.categoryFolder, icon.image, view);
        connect(button, &QAbstractButton::clicked, this, [this, button] { templateSelected(button); });
        iconButtons_.append(button);
        // Grows in step with iconButtons_, so that index k means the same icon in the buttons, the
        // sizes and the grid's positions.
        sizes.append(icon.size);
    }
    const TemplateGrid grid = TemplateGrid::layout(sizes);
    view->resize(grid.documentSize);
    for (int k = 0; k < iconButtons_.size(); ++k)
        iconButtons_[k]->setGeometry(QRect(grid.positions[k], sizes[k]));
    installTemplateView(view);
    // Has to follow the installation, as it measures the view now in the scroll area.
    fitTemplateGrid();
}

void TemplateWindowController::categoryButtonTapped(int index)
{
    if (index < 0 || index >= categoryButtons_.size())
        return;
    // Every button is restyled, which takes the highlight off the one tapped before.
    for (int other = 0; other < categoryButtons_.size(); ++other)
        categoryButtons_[other]->setStyleSheet(buttonStyle(other == index ? kTappedCategoryColor : kCategoryColor));
    categoryFolder_ = table_.categories[index].categoryFolderName;
    refreshTemplate();
}

void TemplateWindowController::templateSelected(TemplateIconButton *icon)
{
    // Keeps at most one icon framed. The frame is set before the signal goes out, so a receiver
    // that clears the selection has the last word.
    for (TemplateIconButton *other : std::as_const(iconButtons_))
        other->setBorderFlag(other == icon);
    emit templateChosen(icon->categoryFolder(), icon->fileName());
}

// Affects the page icons only; site tiles carry no frame.
void TemplateWindowController::clearTemplateSelection()
{
    for (TemplateIconButton *icon : std::as_const(iconButtons_))
        icon->setBorderFlag(false);
}

// Shows one clickable band per site under a heading. The window is not widened for this list.
void TemplateWindowController::showSiteTemplates(const QList<WebsiteObject> &sites)
{
    const int count = int(sites.size());
    setWindowTitle(tr("Please Choose Template (%1 Themes in Collection)").arg(count));
    auto *view = new QWidget;
    paintBackground(view, Qt::black);
    view->resize(SiteTemplateGrid::documentSize(count));
    iconButtons_.clear();
    siteTiles_.clear();
    whiteLabel(tr("%1 Themes in Collection").arg(count), 30, QRect(QPoint(kTextLeft, 0), kHeading), view);
    for (int i = 0; i < count; ++i) {
        // For i = 1 the band runs from 350 to 650: thumbnails from 350 to 550, title from 560 to
        // 590, description from 600 to 650.
        const int top = SiteTemplateGrid::bandTop(i);
        // Created before the pictures and labels of its band, so it lies beneath them; they let
        // the mouse through, and the whole band acts as one button.
        auto *tile = new QPushButton(view);
        tile->setFlat(true);
        tile->setGeometry(0, top, SiteTemplateGrid::kWidth, SiteTemplateGrid::kBand);
        // The signal carries the position in the list passed in, so the receiver must look it up
        // in that same list.
        connect(tile, &QPushButton::clicked, this, [this, i] { emit siteTemplateChosen(i); });
        siteTiles_.append(tile);
        const QList<QImage> &thumbnails = sites[i].pageIconArray;
        // Thumbnails stand side by side without a gap; five of 200 fill the width of 1000.
        for (int j = 0; j < thumbnails.size(); ++j) {
            auto *image = new QLabel(view);
            image->setGeometry(SiteTemplateGrid::kThumbnail * j, top, SiteTemplateGrid::kThumbnail,
                               SiteTemplateGrid::kThumbnail);
            image->setPixmap(QPixmap::fromImage(thumbnails[j].scaled(image->size(), Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation)));
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        whiteLabel(sites[i].websiteTitle, 20, QRect(kTextLeft, top + kTitleOffset, 800, 30), view);
        whiteLabel(sites[i].websiteDescription, 12, QRect(kTextLeft, top + kDescriptionOffset, 800, 50), view)
            ->setWordWrap(true);
    }
    installTemplateView(view);
}

// The last step of both builders. By now iconButtons_ holds the new view's buttons or none, so no
// deleted button is touched, and setWidget deletes the old view with all its children.
void TemplateWindowController::installTemplateView(QWidget *view)
{
    clearTemplateSelection();
    scrollView_->setWidget(view);
}

// Reached by presses that no child accepted, such as those between the icons. It posts the
// notification and changes no frame itself.
void TemplateWindowController::mousePressEvent(QMouseEvent *event)
{
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::clearTemplateSelection), this);
    QWidget::mousePressEvent(event);
}

// Widens the window until the grid's full width can be seen, and never narrows it.
void TemplateWindowController::fitTemplateGrid()
{
    const QWidget *view = templateView();
    // A hidden window is left for showEvent to fit, when the layout has given the viewport its
    // width.
    if (!isVisible() || !view || !siteTiles_.isEmpty())
        return;
    // With icons 200 wide the grid is 3 * 200 + 90 = 690 wide; in a viewport of 640 the window
    // grows by 50.
    const int lacking = view->width() - scrollView_->viewport()->width();
    if (lacking > 0)
        resize(width() + lacking, height());
}

void TemplateWindowController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitTemplateGrid();
}

// Stores the geometry under the key the constructor reads, so the next window opens where this one
// was hidden.
void TemplateWindowController::hideEvent(QHideEvent *event)
{
    UserDefaults::standard().setObject(QLatin1String(kFrameName), saveGeometry());
    QWidget::hideEvent(event);
}
