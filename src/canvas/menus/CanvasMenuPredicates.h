#pragma once

#include "CanvasHeldReferences.h"
#include "CanvasMenuState.h"

#include <QLatin1String>
#include <QPoint>

#include <optional>

// The questions the canvas's menu validation asks of the selection: each
// answers false when nothing fits, and those that find the element a
// command will work on hold it as they answer. Each answer is worked out
// anew on every call, since validation runs before every opening.
class CanvasMenuPredicates {
public:
    static constexpr QLatin1String NavbarFixedTopGridType{"navbar_fixed_top"};

    CanvasMenuPredicates(const CanvasMenuState &state, CanvasHeldReferences &held) : state_(state), held_(held) {}

    const CanvasMenuState &state() const { return state_; }
    const CanvasHeldReferences &held() const { return held_; }
    // The command's own predicate, as the canvas answers it.
    bool answers(CommandPredicate predicate) const;

    bool shouldPasteBeShown() const;
    bool shouldShowLayerArrangement() const;
    bool shouldShowAlignArrangement() const;
    bool abilityToCopyShown() const;
    bool duplicateShown() const;
    bool enlargeShown() const;
    bool anyCanMakeNaturalSize() const;
    // The held picture: the selected image.
    bool cropShown();
    // The held gallery: the selected gallery.
    bool galleryConfigurationControlShown() { return holdSoleGallery(); }
    bool galleryAddImageControlShown() { return holdSoleGallery(); }
    bool galleryControlShown() { return holdSoleGallery(); }
    // The held gallery has a picture under the touch point.
    bool galleryImageEditControlShown() const;
    bool tableMultiControlShown() const;
    // The held table: the selected table, also when it is a kind the table
    // structure commands leave alone.
    bool tableControlShown();
    bool tableAddImageControlShown();
    // The held table, no gallery's, has a picture in its cell under the
    // touch point.
    bool tableDeleteImageShown() const;
    bool shouldDisplayOfTableContents() const;
    // The held snippet: the selected HTML snippet.
    bool codeEditorShown();
    // The held text box: the selected text that is no form field.
    bool savedTextShown();
    bool applyHTMLSnippetFormattingShown() const;
    bool removeHTMLSnippetFormattingShown() const;
    // The held picture's click-to-enlarge flag is 1.
    bool isItAlreadyEnlarged() const { return isItAlreadyEnlarged(held_); }
    static bool isItAlreadyEnlarged(const CanvasHeldReferences &held);

    bool somethingSelected() const { return !state_.selection.isEmpty(); }
    int selectedCount() const { return int(state_.selection.size()); }

    // Whether the held element is still on the page.
    bool onPage(const SKTGraphic *graphic) const;

private:
    bool holdSoleGallery();
    // The one selected element as that kind; none.
    template <typename Kind>
    Kind *soleSelected() const;
    // Some selected HTML snippet has the formatting flag.
    bool anySnippetWithFormatting(bool flag) const;
    // The cell of the table under the touch point, by rows and columns.
    std::optional<QPoint> currentCell(const SKTTable &table) const;

    const CanvasMenuState &state_;
    CanvasHeldReferences &held_;
};
