/*
 * Keeps one page buffer and one buffer per run part for each thread. Taking moves a buffer out and
 * leaves an empty text behind; giving back stores it again if it is worth keeping.
 */
#include "ScratchText.h"

#include <utility>

namespace {

thread_local QString keptPage;
thread_local DesignFormParts keptParts;

constexpr QString DesignFormParts::*partTexts[] = {
    &DesignFormParts::slideshowRules, &DesignFormParts::slideButtonRules, &DesignFormParts::slideshowScripts,
    &DesignFormParts::slideshowMarkup, &DesignFormParts::galleryRules, &DesignFormParts::tableRules,
    &DesignFormParts::snippetRules, &DesignFormParts::snippetMarkup, &DesignFormParts::lineRules,
    &DesignFormParts::imageRules, &DesignFormParts::highResolutionRules, &DesignFormParts::imageMarkup,
    &DesignFormParts::textRules, &DesignFormParts::textMarkup, &DesignFormParts::formCode,
};
// A text added to DesignFormParts but not to the table above changes the size and stops the build.
static_assert(sizeof partTexts / sizeof *partTexts * sizeof(QString) == sizeof(DesignFormParts),
              "every part is kept");

QString taken(QString &kept)
{
    QString text = std::exchange(kept, QString());
    // Drops the characters but not the room, which clear() would free.
    text.resize(0);
    return text;
}

void keep(QString &kept, QString &&text)
{
    // With room for 4000 kept, a text with room for 1000 is ignored and one with 9000 replaces it.
    if (!text.isDetached() || text.capacity() <= kept.capacity())
        return;
    kept = std::move(text);
}

} // namespace

QString ScratchText::take() { return taken(keptPage); }

void ScratchText::giveBack(QString &&text) { keep(keptPage, std::move(text)); }

DesignFormParts ScratchText::takeParts()
{
    DesignFormParts parts;
    for (QString DesignFormParts::*part : partTexts)
        parts.*part = taken(keptParts.*part);
    return parts;
}

void ScratchText::giveBack(DesignFormParts &&parts)
{
    for (QString DesignFormParts::*part : partTexts)
        keep(keptParts.*part, std::move(parts.*part));
}
