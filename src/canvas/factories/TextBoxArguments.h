#pragma once

#include "model/core/SKTGraphic.h"

#include <QRectF>
#include <QString>

#include <optional>

// What a text box is made of: the values every caller of the text box
// factory gives. Colours are six-digit hex texts, "CLEAR0" the clear colour.
struct TextBoxArguments {
    QString text;
    // None becomes the empty link.
    std::optional<QString> link;
    QRectF frame;
    int groupNumber = SKTGraphic::NoMembership;
    QString backgroundColor;
    QString textColor;
    QString fontFamily;
    double fontSize = 0;
    int cornerRadius = 0;
    float opacity = 1;
    QString hoverColor;
    QString hoverTextColor;
    QString linkType;
    // "none", "solid", "dashed" ...
    QString borderStyle;
    int borderWidth = 0;
    QString borderColor;
    // "left", "center" or "right"; anything else is justified.
    QString alignment;
    // "Text", "HTMLSnippet", "handleBar" ...
    QString textType;
    // Spans the page: no paddings, wide side margins.
    bool fullWidth = false;
};
