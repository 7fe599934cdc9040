/*
 * Decides, from an element's kind and a key, whether the inspector may read or write that key
 * there. The link and link target rules come first, then two key sets built from SKTGraphic's
 * attribute table.
 */
#include "KeptKeys.h"

#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QSet>

#include <initializer_list>

namespace {

using A = SKTGraphic::Attribute;

QSet<QString> keysOf(std::initializer_list<A> attributes)
{
    QSet<QString> keys;
    for (A attribute : attributes)
        keys.insert(SKTGraphic::attributeInfo(attribute).key);
    return keys;
}

// Kept by texts and tables alone.
const QSet<QString> &textStyleKeys()
{
    // Built once, at the first call, and shared by later ones.
    static const QSet<QString> keys =
        keysOf({A::FontFamily, A::FontSize, A::FontAlignment, A::CornerRadius, A::LineSpacing});
    return keys;
}

// Kept by pictures alone.
const QSet<QString> &pictureKeys()
{
    static const QSet<QString> keys = keysOf({A::Reflection, A::AltText});
    return keys;
}

} // namespace

// A key in neither set falls through to true, and a kind matched by none of the casts keeps both
// sets. A slideshow, for example, answers true for the link, false for the link target and false
// for the font size.
bool KeptKeys::keeps(const SKTGraphic &graphic, const QString &key)
{
    const bool gallery = qobject_cast<const SKTGalleryGrid *>(&graphic);
    const bool slideshowOrGallery = gallery || qobject_cast<const SKTSlideshow *>(&graphic);
    if (key == SKTGraphic::attributeInfo(A::Link).key)
        return !gallery;
    if (key == SKTGraphic::attributeInfo(A::LinkOption).key)
        return !slideshowOrGallery;
    if (textStyleKeys().contains(key))
        return !slideshowOrGallery && !qobject_cast<const SKTImage *>(&graphic);
    if (pictureKeys().contains(key))
        return !slideshowOrGallery && !qobject_cast<const SKTText *>(&graphic)
               && !qobject_cast<const SKTTable *>(&graphic);
    return true;
}
