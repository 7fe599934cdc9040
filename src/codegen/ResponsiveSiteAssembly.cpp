/*
 * Rebuilds published pages from their fragment files after the shared header or footer changed.
 * The constructor reads the shared parts once; rebuildIfDue then asks isDue, lets assembledPage
 * put the shared parts around the page's own, and writes the result over the published file. The
 * title comes from the SitePage, while description, keywords and the password line are read from
 * the page's design form. Shared fragments that change after construction are seen by isDue but
 * not by assembledPage, so they need a new object.
 */
#include "ResponsiveSiteAssembly.h"

#include "DesignFormTemplates.h"
#include "FrameworkLinks.h"
#include "PublishForm.h"
#include "PublishFormTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageFileNames.h"
#include "codegen/responsive/FragmentFiles.h"
#include "document/FormMailPassword.h"
#include "document/SiteFolder.h"
#include "document/SitePage.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/HtmlEscape.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <iterator>

namespace F = PageFileNames;
namespace T = PublishFormTemplates;
namespace D = DesignFormTemplates;

namespace {

// doctype, metas, title, framework links, web-font link, page rules,
// clear-fix rules, page script, custom header code
const QString rebuiltHead = QStringLiteral(
    "%@\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n%@\n<title>%@</title>\n%@\n%@\n"
    "<style type=text/css>\n%@\n%@\n</style>\n%@\n%@\n\n</head>");
const QString notWrittenMessage = QStringLiteral("A rebuilt page could not be written:");
const QString unreadableMessage = QStringLiteral("A fragment file is neither ASCII nor UTF-16 and counts as empty:");

// The shared pages' parts whose change makes every page due.
constexpr QStringView dueParts[] = {F::fragmentHeader, F::fragmentBody};

// The five parts in the order of PageFileNames::fragmentParts.
using Parts = std::array<QString, std::size(F::fragmentParts)>;
// Indexes into Parts, so the order has to match PageFileNames::fragmentParts. Header stands for
// the page's rules, which go into the style element, not for markup.
enum Part { Header, Body, Font, CustomHeaderCode, Javascript };

// The page's name without its extension.
QString pageBase(const SitePage &page) { return QFileInfo(page.pageName).completeBaseName(); }

bool isSharedPage(const QString &base) { return base == F::sharedHeaderPage || base == F::sharedFooterPage; }

// A missing file and an unreadable one both give no text, but only the unreadable one is logged.
std::optional<QString> readPart(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<QString> text = FragmentFiles::readFragment(path);
    if (!text)
        qWarning().noquote() << unreadableMessage << path;
    return text;
}

} // namespace

// siteFolder_ must stay declared ahead of header_ and footer_: members are initialised in the
// order of their declaration, and readSharedParts already uses the folder while these two are
// being set.
ResponsiveSiteAssembly::ResponsiveSiteAssembly(const QString &siteFolder)
    : siteFolder_(siteFolder), header_(readSharedParts(F::sharedHeaderPage)),
      footer_(readSharedParts(F::sharedFooterPage)), frameworkLinks_(FrameworkLinks::frameworkLinks(false))
{
}

ResponsiveSiteAssembly::SharedParts ResponsiveSiteAssembly::readSharedParts(const QString &sharedPage) const
{
    SharedParts parts;
    if (siteFolder_.isEmpty())
        return parts;
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i] = readPart(FragmentFiles::fragmentPath(siteFolder_, sharedPage, F::fragmentParts[i]));
    return parts;
}

bool ResponsiveSiteAssembly::isDue(const SitePage &page, Timing timing) const
{
    // The names become parts of paths below the site folder, so a page without plain file names is
    // turned away before a path is built from them.
    if (siteFolder_.isEmpty() || !DataCentre::isPlainFileName(pageBase(page))
        || !DataCentre::isPlainFileName(page.pagePublishFileName))
        return false;
    const QString published = QDir(siteFolder_).filePath(page.pagePublishFileName);
    if (!QFileInfo::exists(published))
        return false;
    for (const QString &shared : {F::sharedHeaderPage, F::sharedFooterPage}) {
        for (QStringView part : dueParts) {
            const QString fragment = FragmentFiles::fragmentPath(siteFolder_, shared, part);
            // One hit among four fragments, the rules and body of header and footer, is enough.
            // For PublishedBeforeListing mere existence counts, so such a page is due at every
            // call while one of them is there.
            if (timing == Timing::PublishedBeforeListing ? QFileInfo::exists(fragment)
                                                         : SiteFolder::isFirstFileNewer(fragment, published))
                return true;
        }
    }
    return false;
}

// Does not check the folder or the names itself; rebuildIfDue calls it only after isDue has done
// so.
QString ResponsiveSiteAssembly::assembledPage(const SitePage &page) const
{
    const QString base = pageBase(page);
    Parts parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (const std::optional<QString> text = readPart(FragmentFiles::fragmentPath(siteFolder_, base, F::fragmentParts[i])))
            parts[i] = *text + u'\n';
    }
    // A shared page showing itself would repeat its own content.
    if (!isSharedPage(base)) {
        // With header H, own body B and footer F the body becomes H, B, a blank line, then F,
        // because the own part already ends in a line break and the footer brings another. A page
        // that lacks a part still gets the shared ones.
        for (size_t i = 0; i < parts.size(); ++i) {
            if (header_[i])
                parts[i] = *header_[i] + u'\n' + parts[i];
            if (footer_[i])
                parts[i] += u'\n' + *footer_[i];
        }
    }

    // The design form keeps them escaped for its attributes.
    const QString designForm = QDir(siteFolder_).filePath(base + u'/' + page.pagePublishFileName);
    // A design form that cannot be read counts as empty text and does not stop the rebuild.
    const QStringList lines = PageMarkers::lines(PageTextCodec::readFile(designForm).value_or(QString()));
    // Decoded first because the metas below escape the value again; taking the stored text as it
    // is would escape it twice.
    const QString description = HtmlEscape::decodeAttribute(
        PageMarkers::headLineValue(lines, PageMarkers::DescriptionMarker, PageMarkers::MetaClosingLength).value_or(QString()));
    const QString keywords = HtmlEscape::decodeAttribute(
        PageMarkers::headLineValue(lines, PageMarkers::KeywordsMarker, PageMarkers::MetaClosingLength).value_or(QString()));
    const QString metas = CodeFormat::format(
        T::metas, {HtmlEscape::escapeAttribute(description), HtmlEscape::escapeAttribute(keywords)});
    // A form page's mailer takes its password from the line that opens the
    // page, as the generator wrote it.
    QString rebuilt = !lines.isEmpty() && lines.first() == FormMailPassword::placeholderLine
                          ? FormMailPassword::placeholderLine + u'\n'
                          : QString();
    // The values follow the template's slots, not the order of Part: the font link precedes the
    // rules, and the script precedes the custom header code.
    rebuilt += CodeFormat::format(
        rebuiltHead, {T::doctype, metas, HtmlEscape::escapeAttribute(page.pageTitle), frameworkLinks_,
                      parts[Font], parts[Header], PublishForm::clearFixRules(), parts[Javascript], parts[CustomHeaderCode]});

    // No document is open here to ask whether this is a form page, so the extension of the
    // published file decides.
    if (QFileInfo(page.pagePublishFileName).suffix() != D::formActionExtension) {
        CodeFormat::appendFormat(rebuilt, T::pageAfterHead, {T::bodyOpening, parts[Body], T::bodyClosing});
        return rebuilt;
    }
    const QString formOpening =
        CodeFormat::format(D::formStart, {base, CodeFormat::format(D::formAction, {base, D::formActionExtension})});
    CodeFormat::appendFormat(rebuilt, T::formPageAfterHead,
                             {T::bodyOpening, formOpening, parts[Body], CodeFormat::format(D::formEnd, {D::formEndFieldName}),
                              T::bodyClosing});
    return rebuilt;
}

// isDue has already found the published file, so a rebuild replaces a page and is not meant to add
// one to the folder. A failed write is logged and reported as its own outcome.
ResponsiveSiteAssembly::Outcome ResponsiveSiteAssembly::rebuildIfDue(const SitePage &page, Timing timing) const
{
    if (!isDue(page, timing))
        return Outcome::NotDue;
    const QString published = QDir(siteFolder_).filePath(page.pagePublishFileName);
    if (!PageTextCodec::writeFile(published, assembledPage(page))) {
        qWarning().noquote() << notWrittenMessage << published;
        return Outcome::NotWritten;
    }
    return Outcome::Rebuilt;
}
