#pragma once

#include <QLatin1String>

// The textType words of the text elements that the page document and the
// element factories make.
struct TextTypes {
    // Plain text boxes, tags and every form field.
    static constexpr QLatin1String Text{"Text"};
    static constexpr QLatin1String HTMLSnippet{"HTMLSnippet"};
};
