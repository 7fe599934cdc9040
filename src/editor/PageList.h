#pragma once

#include "ThumbnailCache.h"

#include "document/SitePage.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

class EditorWindowLayout;
class ListingIconView;
class PageListingClipView;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class QuibNSButton;

// The site's page list at the side of the editor window: a tile per page
// (thumbnail, title, file name, time) in one or more columns, filled top to
// bottom and then left to right, filtered by the search field, under a top
// bar with the options button, the search field and a summary of the site.
// Tiles (button and labels) are made anew for every listing of the site;
// a layout, which runs on every keystroke in the search field, only places
// them and shows or hides them. A tile's picture is read once it comes near
// the list's visible part.
class PageList : public QObject {
    Q_OBJECT

public:
    static inline const QString kColumnsKey = QStringLiteral("numOfColumnListings");
    static inline const QString kLabelFontFamily = QStringLiteral("Heiti TC");
    static constexpr int LabelHeight = 18;
    static constexpr int TitleFontSize = 12;
    static constexpr int NameFontSize = 10;
    // Lists narrower than this are laid out as if they were this wide.
    static constexpr int MinimumListWidth = 50;
    // The thumbnail's square is this share of a tile's width.
    static constexpr double ImageShare = 0.8;
    static constexpr int FirstTileY = 10;
    static constexpr int ButtonY = 5;
    static constexpr int TileGap = 5;

    PageList(EditorWindowLayout &layout, QLineEdit *searchField, QObject *parent = nullptr);
    ~PageList() override;

    // Makes the buttons and labels of the pages, shows or hides the list,
    // sets up the top bar and lays the tiles out for the search field's
    // text. The page whose button was framed keeps its frame.
    void refreshPageListingDisplay(const QList<SitePage> &pages, const QString &siteFolderPath);
    // Lays out the tiles of the pages the search text finds.
    void refreshPageIcons(const QString &searchText);
    // "numOfColumnListings", else the edition's number, else 1.
    int columns() const;
    // Stores the number of columns and shows every page.
    void adjustViewColumn(int n);
    void resetAllButtons();
    // The page's tile shows the page as it was saved last: its title, the
    // time now and its thumbnail read again.
    void updatePageButton(QuibNSButton *button, const QString &title);
    // The button's thumbnail, read now when the list has not shown it yet.
    QImage thumbnail(QuibNSButton *button);

    // Buttons in display order; those the search shows; tiles in layout
    // order.
    const QList<QuibNSButton *> &siteIconArray() const { return buttons_; }
    const QList<QuibNSButton *> &siteIconArrayLocal() const { return shown_; }
    const QList<ListingIconView *> &pageIconButtons() const { return tiles_; }
    QuibNSButton *buttonWithDocumentName(const QString &documentName) const;
    // The tile whose frame holds the point of the clip view, the last in
    // layout order when several do.
    ListingIconView *grabPageClicked(const QPointF &point) const;

    PageListingClipView *clipView() const { return clipView_; }
    QLabel *websiteSummaryLabel() const { return summaryLabel_; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A page's button was clicked.
    void pageChosen(QuibNSButton *button);

private:
    // Reads the pictures of the tiles in or near the list's visible part.
    void readSeenPictures();
    // The page's tile with its button and labels, hidden until laid out.
    ListingIconView *makeTile(const SitePage &page);
    QLabel *makeLabel(ListingIconView *tile, const QString &text, int pointSize, bool highlighted);
    void discardTiles();
    void placeTopBar(bool hasPages);
    // Places the label under the one above (at y) in its tile; a label the
    // edition collapses is hidden and takes no room. Answers its height.
    static int placeLabel(QLabel *label, int y, int width, bool shown);
    // The file name under a tile, with its extension where the edition
    // shows them.
    static QString publishName(const SitePage &page);
    // What the name label reads for the k-th page shown; not shown when
    // the edition's own labels have none for it.
    static QString nameLabelText(const SitePage &page, int index, bool &shown);

    EditorWindowLayout &layout_;
    QLineEdit *searchField_;
    PageListingClipView *clipView_ = nullptr;
    QLabel *summaryLabel_ = nullptr;
    QToolButton *menuButton_ = nullptr;
    // Per page in display order: its button, its tile and the folded text
    // the search looks in.
    QList<QuibNSButton *> buttons_;
    QList<ListingIconView *> buttonTiles_;
    QList<QString> searchTexts_;
    QList<QuibNSButton *> shown_;
    QList<ListingIconView *> tiles_;
    ThumbnailCache thumbnails_;
};
