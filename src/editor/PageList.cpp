/*
 * Keeps the side bar's tiles in step with the site's pages, the search text and the scroll
 * position. A new listing enters at refreshPageListingDisplay, which replaces the tiles and then
 * calls refreshPageIcons; that filters and places them and ends in readSeenPictures, which fills
 * in the pictures near the visible part. Search edits enter at refreshPageIcons, scrolling and
 * viewport resizes at readSeenPictures. buttons_, buttonTiles_ and searchTexts_ share one index
 * per page and must change together, while shown_ and tiles_ are rebuilt by every layout.
 * placeTopBar has to run before the layout, which reads the menu button's place.
 */
#include "PageList.h"

#include "ActionBinding.h"
#include "ElidedLabel.h"
#include "EditorWindowLayout.h"
#include "ListingIconView.h"
#include "PageListingClipView.h"
#include "PageListingScrollview.h"
#include "PageSearch.h"
#include "QuibNSButton.h"

#include "document/SiteFolder.h"
#include "document/SiteListing.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <cmath>

namespace {

// QT_TRANSLATE_NOOP only marks a string for the translation files; text() looks it up when it is
// shown. The macro's context has to equal kTextContext, or the look-up finds no translation.
constexpr char kTextContext[] = "PageList";
constexpr char kOneDocument[] = QT_TRANSLATE_NOOP("PageList", "%1 Document\n%2");
constexpr char kDocuments[] = QT_TRANSLATE_NOOP("PageList", "%1 Documents\n%2");
constexpr char kPageNumber[] = QT_TRANSLATE_NOOP("PageList", "Page %1");
constexpr char kHeaderAndFooter[] = QT_TRANSLATE_NOOP("PageList", "Header and Footer");
constexpr const char *kGreetingCardLabels[] = {QT_TRANSLATE_NOOP("PageList", "Front"),
                                               QT_TRANSLATE_NOOP("PageList", "Back"),
                                               QT_TRANSLATE_NOOP("PageList", "Inside 1"),
                                               QT_TRANSLATE_NOOP("PageList", "Inside 2")};
constexpr char kGreetingCardEdition[] = "Kestrane Greeting Card Zezuvavi";
constexpr char kBaseTemplatePageFile[] = "basetemplate.html";
constexpr char kShowWebsitePreferences[] = "showWebsitePreferences";

// A starting place: each layout sets y to kSummaryY and the width to the side bar's, so only x and
// the height last.
constexpr QRect kSummaryFrame{0, 28, 230, 50};
constexpr QRect kMenuButtonFrame{10, 3, 30, 30};
constexpr int kSearchFieldWidth = 300;
constexpr int kTopBarItemHeight = 30;
constexpr int kSearchFieldY = 3;
constexpr int kSummaryY = 40;

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

PageList::PageList(EditorWindowLayout &layout, QLineEdit *searchField, QObject *parent)
    : QObject(parent), layout_(layout), searchField_(searchField)
{
    QScrollArea *scrollView = layout_.pageListingView();
    // Always on, the bar takes the same width whether or not the list is long enough to scroll, so
    // tile widths do not depend on the list's height.
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setWidgetResizable(false);
    clipView_ = new PageListingClipView;
    scrollView->setWidget(clipView_);

    summaryLabel_ = new ElidedLabel(QString(), layout_.topSidebarView());
    summaryLabel_->setGeometry(kSummaryFrame);
    summaryLabel_->setAlignment(Qt::AlignCenter);
    summaryLabel_->setStyleSheet(QStringLiteral("color: darkgray; background: transparent;"));
    summaryLabel_->hide();

    menuButton_ = new QToolButton(layout_.topSidebarView());
    menuButton_->setObjectName(QStringLiteral("pageListingMenuButton"));
    auto *preferences = new QAction(menuButton_);
    ActionBinding::current().bind(preferences, QString::fromLatin1(kShowWebsitePreferences));
    menuButton_->setDefaultAction(preferences);
    menuButton_->hide();

    connect(searchField_, &QLineEdit::textChanged, this, &PageList::refreshPageIcons);
    connect(scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, &PageList::readSeenPictures);
    connect(scrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this, &PageList::readSeenPictures);
    scrollView->viewport()->installEventFilter(this);
}

PageList::~PageList() = default;

// --- Building the list's views ----------------------------------------------------

void PageList::refreshPageListingDisplay(const QList<SitePage> &pages, const QString &siteFolderPath)
{
    // Read before discardTiles empties buttons_. The frame is carried over by document name
    // because the buttons themselves are replaced; a page gone from the new listing loses it.
    QString framed;
    for (const QuibNSButton *button : std::as_const(buttons_)) {
        if (button->borderFlag())
            framed = button->documentName();
    }
    discardTiles();
    QSet<QString> thumbnails;
    for (const SitePage &page : pages)
        thumbnails.insert(page.imagePath);
    // Every listing unpacks into a new folder: the pictures of the last one
    // are not asked for again.
    thumbnails_.retainOnly(thumbnails);
    for (const SitePage &page : pages) {
        ListingIconView *tile = makeTile(page);
        tile->quibButton()->setBorderFlag(!framed.isEmpty() && page.documentName == framed);
        buttonTiles_.append(tile);
        buttons_.append(tile->quibButton());
        searchTexts_.append(PageSearch::searchText(page));
    }

    const bool hasPages = !pages.isEmpty();
    layout_.pageListingView()->setVisible(hasPages);
    layout_.sidebarSplitView()->setVisible(hasPages);

    const QString siteName = siteFolderPath.isEmpty() ? QString() : QDir(siteFolderPath).dirName();
    // The first arg fills %1 with the count and the second %2 with the folder's name; with the
    // name last, a percent sign in it is not taken for a place to fill. Three pages in
    // "/sites/shop" read "3 Documents" over "shop", and an empty site takes the plural too.
    summaryLabel_->setText(text(pages.size() == 1 ? kOneDocument : kDocuments).arg(pages.size()).arg(siteName));
    placeTopBar(hasPages);
    refreshPageIcons(searchField_->text());
}

ListingIconView *PageList::makeTile(const SitePage &page)
{
    auto *button = new QuibNSButton(page);
    auto *tile = new ListingIconView(button, clipView_);
    tile->hide();
    button->setParent(tile);
    connect(button, &QAbstractButton::clicked, this, [this, button] { emit pageChosen(button); });

    // Without the empty check, a page with an empty pageName would count as the base template when
    // none is set.
    const bool baseTemplate = !gBaseTemplateFileName.isEmpty() && page.pageName == gBaseTemplateFileName;
    const bool sharedPage =
        page.documentName == SiteFolder::kSharedHeaderName || page.documentName == SiteFolder::kSharedFooterName;
    button->setLabels(makeLabel(tile, page.pageTitle, TitleFontSize, sharedPage),
                      makeLabel(tile, publishName(page), NameFontSize, baseTemplate),
                      makeLabel(tile, page.fileTime, NameFontSize, false));
    return tile;
}

QLabel *PageList::makeLabel(ListingIconView *tile, const QString &labelText, int pointSize, bool highlighted)
{
    auto *label = new ElidedLabel(labelText, tile);
    label->hide();
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(kLabelFontFamily, pointSize));
    label->setStyleSheet(highlighted ? QStringLiteral("color: white; background: blue;")
                                     : QStringLiteral("color: darkgray; background: transparent;"));
    return label;
}

void PageList::placeTopBar(bool hasPages)
{
    QWidget *topBar = layout_.topSidebarView();
    if (!hasPages)
        return;
    if (gHidePageSearchField) {
        topBar->setFixedHeight(0);
        return;
    }
    topBar->setFixedHeight(EditorWindowLayout::TopSidebarHeight);
    searchField_->setParent(topBar);
    searchField_->show();
    summaryLabel_->show();
    if (gHideDeletePageCommand) {
        // The zero width matters as well as the hiding: the search field's place is worked out
        // from the button's x and width. With the button the field starts at 10 + 30 = 40, without
        // it at 10.
        menuButton_->setGeometry(QRect(kMenuButtonFrame.topLeft(), QSize(0, 0)));
        menuButton_->hide();
    } else {
        menuButton_->setGeometry(kMenuButtonFrame);
        menuButton_->show();
        // Bound before the site had pages, when its command was off.
        ActionBinding::current().validate(menuButton_->defaultAction());
    }
    searchField_->setGeometry(menuButton_->x() + menuButton_->width(), 0, kSearchFieldWidth, kTopBarItemHeight);
}

// Empties all five lists at once, so that no layout or scroll meets a pointer to a tile about to
// be deleted.
void PageList::discardTiles()
{
    for (ListingIconView *tile : std::as_const(buttonTiles_)) {
        tile->hide();
        // Its button may be the one whose click is being handled.
        tile->deleteLater();
    }
    buttonTiles_.clear();
    buttons_.clear();
    searchTexts_.clear();
    tiles_.clear();
    shown_.clear();
}

// --- Laying out the tiles -----------------------------------------------------------

int PageList::columns() const
{
    // A stored 0 or less counts as not set. The answer is at least 1, which refreshPageIcons needs
    // because it divides by it.
    int n = UserDefaults::standard().integerForKey(kColumnsKey);
    if (n <= 0)
        n = gPageListColumns;
    return n > 0 ? n : 1;
}

void PageList::refreshPageIcons(const QString &searchText)
{
    tiles_.clear();
    shown_.clear();
    const QString search = PageSearch::folded(searchText);
    QList<ListingIconView *> shownTiles;
    QList<bool> isShown(buttons_.size(), false);
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        if (PageSearch::matches(searchTexts_.at(i), search)) {
            shown_.append(buttons_.at(i));
            shownTiles.append(buttonTiles_.at(i));
            isShown[i] = true;
        }
    }
    // The tiles are laid out by their pictures' sizes; the pictures are read
    // where the list is seen (a merge's thousands of pages are not read to
    // show a screenful), those read before kept while their files stay.
    QList<QSize> pictureSizes;
    // cacheKey tells whether the cache's picture is the one the button holds, without comparing
    // pixels, so a keystroke sets only what changed.
    for (QuibNSButton *button : std::as_const(shown_)) {
        const QString &path = button->page().imagePath;
        pictureSizes << thumbnails_.fittedSize(path);
        const QImage read = thumbnails_.readSoFar(path);
        if (read.cacheKey() != button->image().cacheKey())
            button->setImage(read);
    }

    const int columnCount = columns();
    // Rounds up, so the last column may be short: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows
    // and columns of 3, 3 and 1. With 4 tiles there are 2 rows, and the third column stays empty.
    const qsizetype rows = (shown_.size() + columnCount - 1) / columnCount;
    QScrollArea *scrollView = layout_.pageListingView();
    // The tiles share what the list's own scroll bar leaves; the top bar
    // above it spans the side bar.
    const int sideBarWidth = scrollView->width();
    const int listWidth = scrollView->maximumViewportSize().width();
    const int tileWidth = std::max(listWidth, MinimumListWidth) / columnCount;
    const int imageSide = int(ImageShare * tileWidth);
    const bool greetingCards = gAppDisplayName == QLatin1String(kGreetingCardEdition);

    int listHeight = 0;
    qsizetype k = 0;
    for (int column = 0; k < shown_.size(); ++column) {
        int y = FirstTileY;
        for (qsizetype row = 0; row < rows && k < shown_.size(); ++row, ++k) {
            QuibNSButton *button = shown_.at(k);
            ListingIconView *tile = shownTiles.at(k);

            QSize imageSize;
            if (pictureSizes.at(k).isValid())
                imageSize = DataCentre::returnNewSizeWithWidth(pictureSizes.at(k), imageSide).toSize();
            button->setGeometry(int((tileWidth - imageSize.width()) * 0.5), ButtonY, imageSize.width(),
                                imageSize.height());

            // Rows past the fourth fall back to the page's title. The text is set in every layout
            // because a search can move a page to another row.
            const bool cardSide = greetingCards && row < qsizetype(std::size(kGreetingCardLabels));
            button->pageTitleLabel()->setText(cardSide ? text(kGreetingCardLabels[row]) : button->page().pageTitle);
            bool nameShown = true;
            const QString name = nameLabelText(button->page(), int(k), nameShown);
            if (nameShown)
                button->pageNameLabel()->setText(name);

            // Read back from the button, since a widget may bound the size it is given. Each
            // placeLabel answers the room it took, so hidden labels leave no gap: a button 80 high
            // and three labels make a tile of 5 + 80 + 3 * 18 = 139, and below a first tile the
            // next starts at 10 + 139 + 5 = 154.
            int labelY = button->y() + button->height();
            labelY += placeLabel(button->pageTitleLabel(), labelY, tileWidth, !gHidePageTitleLabel);
            labelY += placeLabel(button->pageNameLabel(), labelY, tileWidth, nameShown);
            labelY += placeLabel(button->fileTimeLabel(), labelY, tileWidth, !gHidePageFileTime);

            tile->setGeometry(column * tileWidth, y, tileWidth, labelY);
            tile->show();
            tiles_.append(tile);
            y = int(std::floor(y + labelY + TileGap));
            listHeight = std::max(listHeight, y);
        }
    }
    for (qsizetype i = 0; i < buttonTiles_.size(); ++i) {
        if (!isShown.at(i))
            buttonTiles_.at(i)->hide();
    }

    // The height is the tallest column's. The scroll bars follow the clip view's size, so it is
    // set before readSeenPictures goes by their values.
    clipView_->setGeometry(0, scrollView->y(), listWidth, listHeight);
    // In a side bar of 230 the field gets 230 - 30 - 2 * 10 = 180 beside the button, from x 40 to
    // 220, which leaves the button's margin of 10 on the right as well.
    searchField_->setGeometry(searchField_->x(), kSearchFieldY,
                              sideBarWidth - menuButton_->width() - 2 * menuButton_->x(), kTopBarItemHeight);
    summaryLabel_->setGeometry(summaryLabel_->x(), kSummaryY, sideBarWidth, summaryLabel_->height());
    readSeenPictures();
}

void PageList::readSeenPictures()
{
    QScrollArea *scrollView = layout_.pageListingView();
    // Tiles are children of the clip view, so the scroll bars' values give the seen part in the
    // tiles' own coordinates. Scrolled to 500 with 400 in view, near runs from 100 to 1300.
    const QSize seen = scrollView->viewport()->size();
    // A screenful above and below as well: a short scroll finds them read.
    const QRect near(scrollView->horizontalScrollBar()->value(), scrollView->verticalScrollBar()->value() - seen.height(),
                     seen.width(), 3 * seen.height());
    QList<QuibNSButton *> unread;
    QStringList paths;
    for (ListingIconView *tile : std::as_const(tiles_)) {
        QuibNSButton *button = tile->quibButton();
        // A button that has its picture is left alone; one whose picture came back null is asked
        // for again on the next call.
        if (button->image().isNull() && tile->geometry().intersects(near)) {
            unread << button;
            paths << button->page().imagePath;
        }
    }
    const QList<QImage> pictures = thumbnails_.images(paths);
    for (qsizetype i = 0; i < unread.size(); ++i)
        unread.at(i)->setImage(pictures.at(i));
}

QImage PageList::thumbnail(QuibNSButton *button)
{
    if (button->image().isNull())
        button->setImage(thumbnails_.image(button->page().imagePath));
    return button->image();
}

bool PageList::eventFilter(QObject *watched, QEvent *event)
{
    // Only pictures are read here; the tiles keep their places. The event still goes on to the
    // viewport, as the base class answers false.
    if (event->type() == QEvent::Resize && watched == layout_.pageListingView()->viewport())
        readSeenPictures();
    return QObject::eventFilter(watched, event);
}

QString PageList::publishName(const SitePage &page)
{
    // completeBaseName drops only the last extension: "news.old.html" reads "news.old".
    return gShowPageFileExtensions ? page.pagePublishFileName : QFileInfo(page.pagePublishFileName).completeBaseName();
}

QString PageList::nameLabelText(const SitePage &page, int index, bool &shown)
{
    shown = true;
    if (!gCustomPageLabels)
        return publishName(page);
    // Tested before the numbers, so the base template keeps its own label when both settings are
    // on. index counts from 0 among the shown tiles: with the base template first, the next page
    // reads "Page 1".
    if (gHeaderFooterPageLabel && page.pageLocalFileName == QLatin1String(kBaseTemplatePageFile))
        return text(kHeaderAndFooter);
    if (gNumberedPageLabels)
        return text(kPageNumber).arg(index);
    shown = false;
    return QString();
}

int PageList::placeLabel(QLabel *label, int y, int width, bool shown)
{
    if (!shown) {
        label->hide();
        label->setGeometry(0, y, 0, 0);
        return 0;
    }
    label->setGeometry(0, y, width, LabelHeight);
    label->show();
    return LabelHeight;
}

void PageList::adjustViewColumn(int n)
{
    // Stored first, because the layout reads the number back through columns(). The empty text
    // shows every page and leaves the search field's own text as it is.
    UserDefaults::standard().setObject(kColumnsKey, n);
    SettingsAlert::saveNow();
    refreshPageIcons(QString());
}

void PageList::resetAllButtons()
{
    for (QuibNSButton *button : std::as_const(buttons_))
        button->setBorderFlag(false);
}

void PageList::updatePageButton(QuibNSButton *button, const QString &title)
{
    // Kept in the page's record as well as in the label, since the next layout sets the label from
    // the record.
    button->page().pageTitle = title;
    button->pageTitleLabel()->setText(title);
    const QString time = QLocale().toString(QDateTime::currentDateTime(), SiteListing::kFileTimeFormat);
    button->page().fileTime = time;
    button->fileTimeLabel()->setText(time);
    button->setImage(thumbnails_.image(button->page().imagePath));
}

// --- Look-ups ----------------------------------------------------------------------

QuibNSButton *PageList::buttonWithDocumentName(const QString &documentName) const
{
    for (auto it = buttons_.crbegin(); it != buttons_.crend(); ++it) {
        if ((*it)->documentName() == documentName)
            return *it;
    }
    return nullptr;
}

ListingIconView *PageList::grabPageClicked(const QPointF &point) const
{
    // tiles_ holds only the tiles shown, so a page the search left out is not found at the place
    // it last had.
    for (auto it = tiles_.crbegin(); it != tiles_.crend(); ++it) {
        if (QRectF((*it)->geometry()).contains(point))
            return *it;
    }
    return nullptr;
}
