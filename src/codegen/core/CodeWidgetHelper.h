#pragma once

#include <QRectF>
#include <QString>

// One element of the published page of the responsive editions: its rules,
// markup and script, where it sits on the canvas and what the form mailer
// takes from it. A new block is empty, with a zero rectangle and every
// number and flag zero.
struct CodeWidgetHelper {
    // The element's rules.
    QString headerString;
    // The rules a table or widget adds for its grid, put before its cell's
    // own when the cell is placed in a section.
    QString tableHeaderString;
    // The element's markup.
    QString bodyString;
    QString javaScriptString;
    // The element's rectangle on the canvas.
    QRectF rect;
    // The element's top edge, cut to whole pixels.
    int originY = 0;
    // The block has been placed into a section's column (once per run).
    bool addedToGrid = false;
    // A form field's PHP line that reads its value, and its part of the
    // mail's text.
    QString formResponseBody;
    QString formMessageBody;
    // The element is a cell of a table or widget.
    bool partOfTableFlag = false;
    int responsiveResizeFlag = 0;
    // The arrangement adds no margin around the block.
    bool noMarginAddOnFlag = false;
    // A shape: its rules give its size in pixels, no wider than its column,
    // and the arrangement keeps them while it puts in the block's gaps.
    bool keepsPixelSize = false;
    // A navigation bar fixed to the top of the window: it never counts as
    // lying above another element of its column.
    int fixedNavigationMenuFlag = 0;
    // The kind word a navigation bar gives its block ("dropdownmenu",
    // "menu"); no stage reads it.
    QString objectType;
};

// Each member is relocatable, so a growing list of blocks is moved as bytes.
Q_DECLARE_TYPEINFO(CodeWidgetHelper, Q_RELOCATABLE_TYPE);
