#pragma once

#include "AttributeValue.h"
#include "SKTGraphic.h"

// What a style value read from pasted element data, a script or a page file
// may hold before an element takes it: a value that cannot be what it names
// is refused (unset) or normalised, so what the page generator writes of it
// is a plain name, keyword, colour or amount, and no text it writes into a
// style declaration can end the declaration or its rule.
class StyleValues {
public:
    StyleValues() = delete;

    // A font family without the characters no family name holds (controls,
    // line breaks, quotes, back slash, angle brackets, braces, semicolons)
    // and the blanks around it; refused when nothing is left.
    static OptionalText fontFamily(const OptionalText &family);
    // A colour's text: letters and digits (hex digits, "CLEAR0",
    // "transparent"), at most sixteen, a leading "#" dropped; the empty text
    // stays ("no colour"); anything else is refused.
    static OptionalText colour(const OptionalText &colour);
    // A CSS border style keyword or "(null)"; anything else reads as "none".
    static OptionalText borderStyle(const OptionalText &style);
    // A picture's name (its files' base name and its class): letters,
    // digits, "_" and "-", at most 64; anything else is refused.
    static OptionalText pictureName(const OptionalText &name);
    // A picture's type (its files' extension): "JPG" for jpg or jpeg in any
    // letter case, "PNG" for any other text, so that the files written of
    // it are those the page reader looks for.
    static OptionalText pictureType(const OptionalText &type);

    // A word of a closed vocabulary (a link type, a unit, a form type, a
    // bubble shape (a shape with an outline), a flag text): one of the words
    // the editor writes (or
    // "(null)" or the empty text, as an unset word is read back); anything
    // else is refused.
    static OptionalText linkType(const OptionalText &type);
    static OptionalText boxUnit(const OptionalText &unit);
    static OptionalText formType(const OptionalText &type);
    static OptionalText bubbleShape(const OptionalText &shape);
    static OptionalText yesNoFlag(const OptionalText &flag);
    static OptionalText scrollEffect(const OptionalText &effect);
    // A free text written into a style declaration (a show or hide name, a
    // template name, a section identifier, a caption or carousel style, a
    // video's file name, a level): without what could end the declaration
    // (HtmlEscape::declarationValue).
    static OptionalText declarationText(const OptionalText &text);

    // A border's width within what a page can show (0 to 10,000 pixels),
    // so no rectangle worked out from it overflows.
    static int borderWidth(int width);

    // The value as the attribute takes it: through the rule above for the
    // attributes they name, as it is for any other; a word its vocabulary
    // refuses reads as the attribute does when element data leaves it out
    // (absent).
    static QVariant asRead(SKTGraphic::Attribute attribute, const QVariant &value, const QVariant &absent);
};
