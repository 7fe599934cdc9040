#pragma once

#include <QList>
#include <QString>

// The share panel's tiles, in the order they are made, and which of them
// each edition shows, in display order, under which titles. Pure data.
class ShareTiles {
public:
    enum Tile {
        saveAsPNGButton,
        saveAsJPEGButton,
        saveAsPDFButton,
        saveAllPDFPagesButton,
        saveAllPDFPagesFastButton,
        sendToClipBoardButton,
        sendImageToClipBoardButton,
        shareOnFacebookButton,
        shareOnTwitterButton,
        shareOnMessageButton,
        rateAppButton,
        launchInSafariButton,
        sendToEmailButton,
        sendToAirdropButton,
    };
    static constexpr int Count = sendToAirdropButton + 1;

    struct Row {
        Tile tile;
        const char *title;
        const char *imageName;
        const char *action;
    };

    ShareTiles() = delete;

    // The fourteen tiles in order (row i is tile i).
    static const Row &row(Tile tile);
    // The tiles an edition shows, first matching row of the editions' table;
    // none for a name that matches no row.
    static QList<Tile> tilesForDisplayName(const QString &displayName);
    // A tile's title in an edition (some editions rename tiles).
    static QString title(Tile tile, const QString &displayName);
};
