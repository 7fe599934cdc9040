#pragma once

#include <QString>

#include <functional>

class QImage;
class SKTDocument;
class SKTWindowController;
struct SitePage;

// A walk over the site's pages in page-list order that leaves out the base
// template, behind the progress window with the editor window hidden; both
// come back however the walk ends.
class SitePageWalk {
public:
    static inline const QString BaseTemplatePage = QStringLiteral("basetemplate.html");
    enum class Progress { Shown, None };

    explicit SitePageWalk(SKTWindowController &window);

    // Opens each page in the editor window (the page shown is saved first)
    // and hands its document to visit; the last one opened stays shown.
    // False, after naming it, at a page that could not be opened.
    bool openEachPage(const std::function<void(SKTDocument &)> &visit);
    // Hands each page's stored picture to visit, without opening the pages;
    // a double-size picture says so by its pixel ratio.
    // False, after naming them, when pictures could not be read.
    bool readEachPicture(Progress progress, const std::function<void(const QImage &)> &visit);

    static bool isBaseTemplate(const SitePage &page);

private:
    SKTWindowController &window_;
};
