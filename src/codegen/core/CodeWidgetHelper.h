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
    // The element's markup.
    QString bodyString;
    QString javaScriptString;
    // The element's rectangle on the canvas.
    QRectF rect;
    // The element's top edge, cut to whole pixels.
    int originY = 0;
    // A form field's PHP line that reads its value, and its part of the
    // mail's text.
    QString formResponseBody;
    QString formMessageBody;
    // The element is a cell of a table or widget.
    bool partOfTableFlag = false;
    int responsiveResizeFlag = 0;
    // The arrangement adds no margin around the block.
    bool noMarginAddOnFlag = false;
};
