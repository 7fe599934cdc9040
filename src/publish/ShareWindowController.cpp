/*
 * Builds the share dialog and its grid of tile buttons. The constructor makes a hidden button for
 * each tile and then lists in shareButtons_ those that the edition shows and that can act on this
 * system. The buttons appear once layoutTiles() has moved the listed ones into mainView_. A click
 * is passed on as tileClicked with its tile. Edition name and service availability are read during
 * construction, so later changes do not alter the list.
 */
#include "ShareWindowController.h"

#include "editions/EditionSettings.h"
#include "platform/SharingService.h"

#include <QFont>
#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kTileFontFamily = QStringLiteral("Heiti TC");
constexpr int kTileFontSize = 10;
const QString kCloseTitle = QStringLiteral("Close");

// The sharing service behind a tile, if it has one.
std::optional<SharingService::Name> serviceOf(ShareTiles::Tile tile)
{
    switch (tile) {
    case ShareTiles::shareOnFacebookButton:
        return SharingService::Name::PostOnFacebook;
    case ShareTiles::shareOnTwitterButton:
        return SharingService::Name::PostOnTwitter;
    case ShareTiles::shareOnMessageButton:
        return SharingService::Name::ComposeMessage;
    case ShareTiles::sendToEmailButton:
        return SharingService::Name::ComposeEmail;
    case ShareTiles::sendToAirdropButton:
        return SharingService::Name::SendViaAirDrop;
    default:
        // No value means that the tile needs no sharing service, not that its service is
        // unavailable.
        return std::nullopt;
    }
}

} // namespace

ShareWindowController::ShareWindowController(QWidget *parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    mainView_ = new QWidget(this);
    labelTextField_ = new QLabel(this);
    labelTextField_->setWordWrap(true);
    labelTextField_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton_ = new QPushButton(kCloseTitle, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labelTextField_);
    layout->addWidget(mainView_, 1);
    layout->addWidget(closeButton_, 0, Qt::AlignRight);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    windowDidLoad();
}

// A title wider than its tile is set smaller rather than clipped.
QFont ShareWindowController::fittingFont(QFont font, const QString &title)
{
    // The limit is 100 - 12 = 88 pixels. The size falls from 10 points one at a time and stops at
    // 6, even if the title is still too wide.
    while (QFontMetrics(font).horizontalAdvance(title) > TileSize - TileTextMargin &&
           font.pointSize() > MinimumTileFontSize)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void ShareWindowController::windowDidLoad()
{
    QFont font(kTileFontFamily);
    font.setPointSize(kTileFontSize);
    for (int i = 0; i < ShareTiles::Count; ++i) {
        const auto tile = ShareTiles::Tile(i);
        auto *button = new QToolButton(this);
        // The picture name serves as object name, so tiles that share a picture, such as the PDF
        // ones, share the object name too.
        button->setObjectName(QLatin1String(ShareTiles::row(tile).imageName));
        button->setText(ShareTiles::title(tile, gAppDisplayName));
        button->setFont(fittingFont(font, button->text()));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({TileImageSize, TileImageSize});
        button->setGeometry(0, 0, TileSize, TileSize);
        connect(button, &QToolButton::clicked, this, [this, tile] { emit tileClicked(tile); });
        // Without an explicit hide, the buttons would appear together with the dialog, including
        // those the edition does not list.
        button->hide();
        tiles_[i] = button;
    }
    for (ShareTiles::Tile tile : ShareTiles::tilesForDisplayName(gAppDisplayName))
        if (canAct(tile))
            shareButtons_.append(tile);
}

bool ShareWindowController::canAct(ShareTiles::Tile tile)
{
    // Tested first because this tile has no sharing service and would pass the general check below
    // even without a rating address.
    if (tile == ShareTiles::rateAppButton)
        return !gRateAppUrl.isEmpty();
    const std::optional<SharingService::Name> service = serviceOf(tile);
    return !service || SharingService::current().isAvailable(*service);
}

void ShareWindowController::layoutTiles()
{
    int minimumHeight = 0;
    for (qsizetype i = 0; i < shareButtons_.size(); ++i) {
        QToolButton *button = tiles_[shareButtons_[i]];
        const int column = int(i % TilesPerRow);
        const int row = int(i / TilesPerRow);
        // setParent() hides a widget and resets its position, so the move and the show have to
        // come after it.
        if (button->parentWidget() != mainView_)
            button->setParent(mainView_);
        // For 100-pixel tiles the step is 130: the sixth tile (i = 5) is in column 1, row 1, at
        // (130, 130).
        button->move(column * (button->width() + TileGap), row * (button->height() + TileGap));
        button->show();
        // bottom() is the last pixel row inside the button, hence the 1. The last tile is in the
        // lowest row, so its value is the one that counts.
        minimumHeight = button->geometry().bottom() + 1;
    }
    // The width is 4 * 130 - 30 = 490, whatever the number of tiles. Ten tiles fill three rows and
    // need a height of 360; an empty list gives 0.
    mainView_->setMinimumSize(TilesPerRow * (TileSize + TileGap) - TileGap, minimumHeight);
}
