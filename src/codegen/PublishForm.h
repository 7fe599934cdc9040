#pragma once

#include "DesignHeadPieces.h"

#include <QString>

struct PageGenerationRun;

// The published page of the responsive editions: the sections arranged
// and joined with the other top-level blocks, its parts stored as the
// page's fragment files and merged with the site's shared header and
// footer, then the page: a Bootstrap head (on e-mail pages the older
// doctype, no metas, no clear-fix rules and the narrow-screen column style
// in place of the frameworks), the body (on e-mail pages inside a
// full-width table in the page's colour or picture) and, on a form page,
// the form that posts to the page's own PHP file.
//
// The title, description and keywords go into the head escaped; the page
// is written through the page pass (HtmlEscape::replaceSpecialCharacters).
class PublishForm {
public:
    PublishForm() = delete;

    static QString page(PageGenerationRun &run, const DesignHeadPieces &pieces, const QString &frameworkLinks);
    // The rules that let only the first column of each visual row clear
    // Bootstrap's floats, at the small, medium and large sizes.
    static const QString &clearFixRules();
};
