/*
 * Reads each body line holding a class attribute once, files its number under the names it can
 * hold, and parses the title, link and target it gives. linksOf then gathers the lines filed under
 * one name and keeps each value from the highest line number. The names are views into the body's
 * strings, not copies, so those strings must stay alive and unchanged. The prefix list has to be
 * sorted before a lookup, which the constructor does last.
 */
#include "ImageLinkIndex.h"

#include "platform/HtmlEscape.h"

#include <algorithm>

namespace {

constexpr QLatin1String kClassAttribute{"class="};
constexpr QLatin1String kDivClass{"<div class="};
constexpr QLatin1String kAnchorClass{"<a class="};
constexpr QLatin1String kQuotedClass{"class=\""};
constexpr QLatin1String kTitle{"title="};
// The title's value starts after its opening quote.
constexpr qsizetype kTitleValueOffset = kTitle.size() + 1;
constexpr QLatin1String kHref{"href="};
constexpr QLatin1String kTarget{"target="};
constexpr QLatin1String kPopupLink{"#popup_image"};
constexpr QLatin1String kSelfTarget{"_self"};
constexpr QLatin1String kTargets[] = {kSelfTarget, QLatin1String("_blank"), QLatin1String("_parent")};

// For every position of the text, the next position holding the character
// (the text's size when none follows).
std::vector<qsizetype> nextPositions(QStringView text, QChar character)
{
    // Filled from the end backwards, so one pass answers for every start position. For "a b" and a
    // space the entries are 1, 1, 3, 3, the last being the text's size for a start at its very
    // end.
    std::vector<qsizetype> next(size_t(text.size()) + 1);
    next[size_t(text.size())] = text.size();
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        next[size_t(i)] = text.at(i) == character ? i : next[size_t(i) + 1];
    return next;
}

// Whether the character can go on a picture's name: after a name it makes
// another name.
bool continuesName(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-'; }

// The text after the marker up to the first ">" or space.
QString attributeValue(const QString &line, qsizetype from)
{
    // Quotes do not end the value and stay part of it; a marker at the very end of the line gives
    // an empty value.
    qsizetype end = from;
    while (end < line.size() && line.at(end) != u'>' && line.at(end) != u' ')
        ++end;
    return line.sliced(std::min(from, line.size()), std::max<qsizetype>(0, end - from));
}

ImageLinkIndex::Links linksOfLine(const QString &line)
{
    ImageLinkIndex::Links links;
    // The first title of the line counts. In title="Sun" the value starts after the opening quote
    // and ends before the next one; without a closing quote it runs to the end of the line. The
    // minimum keeps the start inside a line that breaks off after the marker.
    if (const qsizetype title = line.indexOf(kTitle); title >= 0) {
        const qsizetype from = std::min(title + kTitleValueOffset, line.size());
        const qsizetype quote = line.indexOf(u'"', from);
        links.title = HtmlEscape::decodeAttribute(line.sliced(from, (quote < 0 ? line.size() : quote) - from));
    }
    // The last href of the line counts. A pop-up link leaves the field unset rather than empty, so
    // a link given by an earlier line still stands.
    if (const qsizetype href = line.lastIndexOf(kHref); href >= 0) {
        const QString link = attributeValue(line, href + kHref.size());
        if (!link.contains(kPopupLink))
            links.link = HtmlEscape::decodeUnquotedHref(link);
    }
    // A value outside the three known ones becomes "_self", so a target that is set is one of the
    // three. A line without the marker leaves it unset.
    if (const qsizetype target = line.indexOf(kTarget); target >= 0) {
        const QString value = attributeValue(line, target + kTarget.size());
        const bool known = std::find(std::begin(kTargets), std::end(kTargets), value) != std::end(kTargets);
        links.target = known ? value : QString(kSelfTarget);
    }
    return links;
}

} // namespace

ImageLinkIndex::ImageLinkIndex(const QStringList &bodyLines, qsizetype longestName, bool divPrefixes)
{
    for (int line = 0; line < bodyLines.size(); ++line) {
        // The markers indexLine looks for all contain this text, so skipping the other lines loses
        // no name.
        if (bodyLines.at(line).contains(kClassAttribute))
            indexLine(bodyLines, line, longestName, divPrefixes);
    }
    std::sort(prefixNames_.begin(), prefixNames_.end());
}

void ImageLinkIndex::indexLine(const QStringList &bodyLines, int line, qsizetype longestName, bool divPrefixes)
{
    const QString &text = bodyLines.at(line);
    const QStringView view(text);
    const std::vector<qsizetype> nextSpace = nextPositions(view, u' ');
    const std::vector<qsizetype> nextQuote = nextPositions(view, u'"');
    // A name ends where the next space or quote stands.
    const auto addExact = [&](qsizetype start, qsizetype end) {
        // A name that runs to the end of the line without a space or quote is not filed. In "<div
        // class=image1 " the name starts at 11 and the space stands at 17, which gives the six
        // characters "image1".
        if (end < text.size() && end - start <= longestName)
            exactNames_[view.sliced(start, end - start)].append(line);
    };
    for (qsizetype at = text.indexOf(kDivClass); at >= 0; at = text.indexOf(kDivClass, at + 1)) {
        const qsizetype start = at + kDivClass.size();
        addExact(start, nextSpace[size_t(start)]);
        // The one extra character lets linksOf see what follows even the longest name. With a
        // longest name of 6, "image10>" is kept as "image10", and the "0" shows that it is not
        // "image1".
        if (divPrefixes)
            prefixNames_.emplace_back(view.sliced(start, std::min(longestName + 1, text.size() - start)), line);
    }
    if (text.startsWith(kAnchorClass))
        addExact(kAnchorClass.size(), nextSpace[size_t(kAnchorClass.size())]);
    for (qsizetype at = text.indexOf(kQuotedClass); at >= 0; at = text.indexOf(kQuotedClass, at + 1)) {
        const qsizetype start = at + kQuotedClass.size();
        // Whichever comes first ends the name, so a class list such as "image1 img-responsive" is
        // filed under "image1".
        addExact(start, std::min(nextQuote[size_t(start)], nextSpace[size_t(start)]));
    }
    lineLinks_.insert(line, linksOfLine(text));
}

ImageLinkIndex::Links ImageLinkIndex::linksOf(const QString &imageName) const
{
    Links links;
    int titleLine = -1;
    int linkLine = -1;
    int targetLine = -1;
    // Lines may arrive out of order or twice, since prefix entries are sorted by text and one line
    // can be filed in several ways. Comparing line numbers for each value separately makes the
    // result independent of that order.
    const auto take = [&](int line) {
        const auto found = lineLinks_.constFind(line);
        if (found == lineLinks_.constEnd())
            return;
        const Links &given = *found;
        if (given.title && line > titleLine) {
            links.title = given.title;
            titleLine = line;
        }
        if (given.link && line > linkLine) {
            links.link = given.link;
            linkLine = line;
        }
        if (given.target && line > targetLine) {
            links.target = given.target;
            targetLine = line;
        }
    };
    for (int line : exactNames_.value(QStringView(imageName)))
        take(line);
    const QStringView name(imageName);
    // Line numbers start at 0, so the pair with -1 sorts before every entry that starts with the
    // name, and such entries stand together. For "image1" the loop takes "image1 " and "image1>",
    // passes over "image10" between them, and ends at the first entry with another start.
    for (auto it = std::lower_bound(prefixNames_.begin(), prefixNames_.end(), std::pair<QStringView, int>(name, -1));
         it != prefixNames_.end() && it->first.startsWith(name); ++it)
        if (it->first.size() == name.size() || !continuesName(it->first.at(name.size())))
            take(it->second);
    return links;
}
