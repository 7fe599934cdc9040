#pragma once

#include "ShareTiles.h"

#include <QDialog>
#include <QFont>
#include <QList>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

// The share panel: a window-modal sheet with a message line, a close button
// and a grid of picture buttons (tiles). All fourteen tiles are made at
// once; the edition's tiles that can act here form `shareButtons`: a
// sharing service the system lacks, and "Rate App" without a rating page,
// are left out. Clicks are reported; the document's side acts on them.
class ShareWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int TileSize = 100;
    static constexpr int TileGap = 30;
    static constexpr int TilesPerRow = 4;
    static constexpr int TileImageSize = 70;
    // The room a tile's title leaves at its sides, and the smallest size
    // a long title is set in.
    static constexpr int TileTextMargin = 12;
    static constexpr int MinimumTileFontSize = 6;

    explicit ShareWindowController(QWidget *parent = nullptr);

    QWidget *mainView() const { return mainView_; }
    QLabel *labelTextField() const { return labelTextField_; }
    QPushButton *closeButton() const { return closeButton_; }
    QToolButton *button(ShareTiles::Tile tile) const { return tiles_[tile]; }
    const QList<ShareTiles::Tile> &shareButtons() const { return shareButtons_; }

    // Places the listed tiles into the main view, four to a row from the
    // top left; tiles already there only move.
    void layoutTiles();

signals:
    void tileClicked(ShareTiles::Tile tile);

private:
    // windowDidLoad
    void windowDidLoad();
    static bool canAct(ShareTiles::Tile tile);
    static QFont fittingFont(QFont font, const QString &title);

    QWidget *mainView_ = nullptr;
    QLabel *labelTextField_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    std::array<QToolButton *, ShareTiles::Count> tiles_{};
    QList<ShareTiles::Tile> shareButtons_;
};
