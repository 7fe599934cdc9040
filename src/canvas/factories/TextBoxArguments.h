#pragma once

#include "FactoryProperties.h"

#include "document/TextTypes.h"
#include "model/core/SKTGraphic.h"

#include <QRectF>
#include <QString>

#include <optional>

// What a text box is made of: the values every caller of the text box
// factory gives. Colours are six-digit hex texts, "CLEAR0" the clear colour.
// What a caller leaves alone are the text-box defaults of palette drops: a
// clear box with grey text, no border, left aligned, in no group.
struct TextBoxArguments {
    QString text;
    // None becomes the empty link.
    std::optional<QString> link = QString();
    QRectF frame;
    int groupNumber = SKTGraphic::NoMembership;
    QString backgroundColor = SKTGraphic::ClearColorToken;
    QString textColor = FactoryProperties::GreyText;
    QString fontFamily;
    double fontSize = 0;
    int cornerRadius = 0;
    float opacity = 1;
    QString hoverColor;
    QString hoverTextColor;
    QString linkType;
    // "none", "solid", "dashed" ...
    QString borderStyle = FactoryProperties::NoBorder;
    int borderWidth = 0;
    QString borderColor = FactoryProperties::BlackHex;
    // "left", "center" or "right"; anything else is justified.
    QString alignment = FactoryProperties::LeftAlignment;
    // "Text", "HTMLSnippet", "handleBar" ...
    QString textType = TextTypes::Text;
    // Spans the page: no paddings, wide side margins.
    bool fullWidth = false;
    // Grown down, where its font asks, until a line of its text fits whole.
    bool showsOneLine = false;
};
