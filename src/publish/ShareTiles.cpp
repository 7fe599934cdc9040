/*
 * Holds fixed tables that say which share tiles an edition shows, in which order and under which
 * titles. The edition is looked up by its display name: tilesForDisplayName() copies the tile list
 * of the first table entry with that name, and title() picks an edition's own wording before the
 * general one. Both treat the PDF author specially, one by adding a tile and the other by renaming
 * some. Nothing here changes at run time, so the calls may come in any order.
 */
#include "ShareTiles.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

using T = ShareTiles;

// Looked up with the tile's enum value as index, so the entries must stand in the order of the
// Tile enum. An entry too many does not compile, but a forgotten one leaves a row of null strings
// at the end. A new tile therefore needs its row at the same position here.
constexpr ShareTiles::Row kRows[ShareTiles::Count] = {
    {T::saveAsPNGButton, "Save As PNG", "png_icon", "exportPNGPageFromShare"},
    {T::saveAsJPEGButton, "Save As JPEG", "jpg_icon", "exportJPEGPageFromShare"},
    {T::saveAsPDFButton, "Save As PDF", "pdf_icon", "exportPDFPageFromShare"},
    {T::saveAllPDFPagesButton, "Save As PDF Book", "pdf_icon", "exportAllPDF"},
    {T::saveAllPDFPagesFastButton, "Fast Export", "pdf_icon", "exportAllPDFFast"},
    {T::sendToClipBoardButton, "Copy To Clipboard", "clipboard", "sendShareLinkToClipboard"},
    {T::sendImageToClipBoardButton, "Copy To Clipboard", "clipboard", "sendShareImageToClipboard"},
    {T::shareOnFacebookButton, "Facebook", "facebook", "shareOnFacebook"},
    {T::shareOnTwitterButton, "Twitter", "twitter", "shareOnTwitter"},
    {T::shareOnMessageButton, "Messages", "message", "shareOnMessages"},
    {T::rateAppButton, "Rate App", "review", "rateApp"},
    {T::launchInSafariButton, "Open in Browser", "launch_safari", "launchInSafari"},
    {T::sendToEmailButton, "Email", "mail_icon", "shareByEmail"},
    {T::sendToAirdropButton, "Air Drop", "airdrop", "shareOnAirDrop"},
};

// The lists refer to their elements without owning them. That works for the table below because
// its braces are written in place, so the elements live as long as the table; an EditionTiles
// built in a function and returned would be left dangling.
struct EditionTiles {
    std::initializer_list<const char *> names;
    std::initializer_list<ShareTiles::Tile> tiles;
};

// Shared by the edition table, the Fast Export insertion and the renamed titles, so that the three
// keep matching the same edition.
constexpr char kPdfAuthor[] = "Kestrane PDF Author";
// The PDF author's list gets Fast Export in third place.
constexpr int kFastExportIndex = 2;

// Names must match the display name exactly, including case. The order of the tiles is the display
// order and is independent of the enum. Fast Export appears in none of these lists, since
// tilesForDisplayName() adds it.
const EditionTiles kEditions[] = {
    {{"HTML Quib Pro", "Tarnel"},
     {T::launchInSafariButton, T::sendToClipBoardButton, T::sendToEmailButton, T::shareOnFacebookButton,
      T::shareOnTwitterButton, T::shareOnMessageButton, T::rateAppButton}},
    {{"Calvent Pro", "Calvent Pro 2"},
     {T::launchInSafariButton, T::sendToClipBoardButton, T::shareOnFacebookButton, T::shareOnTwitterButton,
      T::shareOnMessageButton, T::rateAppButton}},
    {{"Kestrane Markup", "Kestrane Markup Express", "Tivvy Image Notes", "Kestrane Flyer Maker Pro", "Pelloran Pro",
      "Pelloran Pro 2"},
     {T::saveAsPNGButton, T::saveAsJPEGButton, T::saveAsPDFButton, T::sendImageToClipBoardButton,
      T::shareOnFacebookButton, T::shareOnTwitterButton, T::shareOnMessageButton, T::sendToEmailButton,
      T::sendToAirdropButton, T::rateAppButton}},
    {{"Kestrane Label Maker"},
     {T::saveAsPNGButton, T::saveAsJPEGButton, T::saveAsPDFButton, T::sendImageToClipBoardButton,
      T::sendToEmailButton, T::sendToAirdropButton, T::rateAppButton}},
    {{kPdfAuthor},
     {T::saveAsJPEGButton, T::saveAsPDFButton, T::saveAllPDFPagesButton, T::sendImageToClipBoardButton,
      T::shareOnFacebookButton, T::shareOnTwitterButton, T::shareOnMessageButton, T::sendToEmailButton,
      T::rateAppButton}},
    {{"Vornet Quandle", "Dunmere Pro"},
     {T::saveAsPNGButton, T::sendImageToClipBoardButton, T::shareOnMessageButton, T::sendToAirdropButton,
      T::rateAppButton}},
    {{"Ashvane", "Ashvane 2"},
     {T::saveAsPDFButton, T::sendImageToClipBoardButton, T::shareOnMessageButton, T::sendToAirdropButton,
      T::rateAppButton}},
    {{"Corvale Business Card Zezuvavi"},
     {T::sendToEmailButton, T::saveAsPNGButton, T::saveAsJPEGButton, T::saveAsPDFButton,
      T::sendImageToClipBoardButton, T::shareOnMessageButton, T::sendToAirdropButton, T::rateAppButton}},
    {{"Corvale Envelope Zezuvavi"},
     {T::sendToEmailButton, T::saveAsPNGButton, T::sendImageToClipBoardButton, T::rateAppButton}},
    {{"Corvale eCard Templates", "Zantic Mails Express"},
     {T::saveAsPNGButton, T::saveAsJPEGButton, T::saveAsPDFButton, T::sendImageToClipBoardButton,
      T::shareOnFacebookButton, T::shareOnTwitterButton, T::shareOnMessageButton, T::sendToAirdropButton,
      T::rateAppButton}},
    {{"Zantic Mails Pro 2"},
     {T::saveAsPNGButton, T::sendImageToClipBoardButton, T::shareOnFacebookButton, T::shareOnTwitterButton,
      T::shareOnMessageButton, T::sendToAirdropButton, T::rateAppButton}},
    {{"Kestrane Greeting Card Zezuvavi"},
     {T::saveAsPNGButton, T::sendImageToClipBoardButton, T::sendToEmailButton, T::shareOnFacebookButton,
      T::shareOnTwitterButton, T::shareOnMessageButton, T::sendToAirdropButton, T::rateAppButton}},
    {{"Wenlock Viewer"}, {T::saveAsPDFButton, T::saveAsPNGButton}},
};

struct Retitle {
    ShareTiles::Tile tile;
    const char *title;
};

// Tiles without an entry keep their general title: in this edition those are "Save As PDF Book",
// "Fast Export" and "Rate App".
constexpr Retitle kPdfAuthorTitles[] = {
    {T::saveAsJPEGButton, "Save Page As JPG"},  {T::saveAsPDFButton, "Save Page As PDF"},
    {T::shareOnTwitterButton, "Tweet This Page"}, {T::shareOnFacebookButton, "Post Page on FB"},
    {T::sendToEmailButton, "Email Page"},        {T::shareOnMessageButton, "Message Page"},
    {T::sendImageToClipBoardButton, "Copy Page"},
};

} // namespace

// The index is not range-checked, so the tile must be a real enum value below Count.
const ShareTiles::Row &ShareTiles::row(Tile tile) { return kRows[tile]; }

QList<ShareTiles::Tile> ShareTiles::tilesForDisplayName(const QString &displayName)
{
    for (const EditionTiles &edition : kEditions) {
        // An entry is skipped when none of its names equals the display name; the first entry that
        // passes decides the result.
        if (std::none_of(edition.names.begin(), edition.names.end(),
                         [&](const char *name) { return displayName == QLatin1String(name); }))
            continue;
        QList<Tile> tiles(edition.tiles.begin(), edition.tiles.end());
        // The list starts with JPEG, PDF and PDF Book, so inserting at index 2 gives JPEG, PDF,
        // Fast Export, PDF Book and makes ten tiles out of nine. The entry must keep at least two
        // tiles for this index to be valid.
        if (displayName == QLatin1String(kPdfAuthor))
            tiles.insert(kFastExportIndex, saveAllPDFPagesFastButton);
        return tiles;
    }
    // An unknown edition gets an empty list, which leaves the share panel without tiles.
    return {};
}

// For the PDF author, shareOnTwitterButton gives "Tweet This Page"; for other names it gives
// "Twitter" from kRows.
QString ShareTiles::title(Tile tile, const QString &displayName)
{
    if (displayName == QLatin1String(kPdfAuthor)) {
        const auto *found = std::find_if(std::begin(kPdfAuthorTitles), std::end(kPdfAuthorTitles),
                                         [&](const Retitle &retitle) { return retitle.tile == tile; });
        if (found != std::end(kPdfAuthorTitles))
            return QString::fromLatin1(found->title);
    }
    // Reached for other editions and for PDF author tiles that have no title of their own.
    return QString::fromLatin1(kRows[tile].title);
}
