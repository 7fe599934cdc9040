/*
 * Reads and changes the settings that a page file carries as marker text. Functions given a path
 * read the file afresh, so nothing is cached between calls. Getters mostly treat an unreadable
 * file as empty text and answer their default, while the setters go through rewrite and answer
 * false when reading or writing fails. Flags, title and publishing extension are changed outside
 * the field blocks, so that user values containing similar text survive.
 */
#include "DataCentre.h"

#include "PageMarkers.h"
#include "PageTextCodec.h"
#include "PageTrailer.h"
#include "editions/EditionSettings.h"
#include "platform/HtmlEscape.h"

namespace {

// A title consisting of just this text is treated as no title.
constexpr QLatin1String kNullText{"(null)"};

// An unreadable file and an empty one look the same to callers; grabSourceCode is the one that
// keeps them apart.
QString pageText(const QString &path) { return PageTextCodec::readFile(path).value_or(QString()); }

// Searches only what PageTrailer::markerText picks out, so the same text elsewhere in the page
// does not set the flag.
int holdsMarker(const QString &path, QLatin1String marker)
{
    return PageMarkers::holdsFlagMarker(PageTrailer::markerText(pageText(path)), marker) ? 1 : 0;
}

QString headLineValue(const QString &path, QLatin1String marker, int closingLength)
{
    return PageMarkers::headLineValue(PageMarkers::lines(pageText(path)), marker, closingLength).value_or(QString());
}

// Reads the file, lets change turn its text into the new one, writes that.
template <typename Change>
bool rewrite(const QString &path, Change change)
{
    const std::optional<QString> text = PageTextCodec::readFile(path);
    // Leaving here keeps an unreadable file from being overwritten with the result of changing an
    // empty text.
    if (!text)
        return false;
    return PageTextCodec::writeFile(path, change(*text)).succeeded();
}

// Only 1 sets the flag, by appending the marker on a line of its own without looking for an
// earlier one. Any other value clears it by removing each occurrence outside the field blocks, so
// one clearing also undoes repeated setting.
bool applyFlagMarker(const QString &path, int flag, QLatin1String marker)
{
    return rewrite(path, [flag, marker](QString text) {
        if (flag == 1)
            return text + u'\n' + marker;
        // The page's content and the field values keep what they hold.
        return PageTrailer::rewriteOutsideBlocks(text, [marker](QStringList &stretches) {
            for (QString &stretch : stretches)
                stretch.remove(marker);
        });
    });
}

// Rewrites the lines of the page trailer outside its field blocks, as the
// lines of each stretch between them; the page before the trailer and the
// field values stay as they are.
template <typename Change>
QString withTrailerLines(const QString &text, Change change)
{
    return PageTrailer::rewriteOutsideBlocks(text, [&change](QStringList &stretches) {
        QList<QStringList> lines;
        for (const QString &stretch : std::as_const(stretches))
            lines.append(PageMarkers::lines(stretch));
        // change may add, drop or edit lines within a stretch but must keep the number of
        // stretches, because they are written back by index.
        change(lines);
        for (qsizetype i = 0; i < stretches.size(); ++i)
            stretches[i] = lines.at(i).join(u'\n');
    });
}

QString nullAsEmpty(const QString &text) { return text == kNullText ? QString() : text; }

} // namespace

std::optional<QString> DataCentre::grabSourceCode(const QString &path) { return PageTextCodec::readFile(path); }

// A page without a charset line, or one that cannot be read, counts as having the default
// encoding.
QString DataCentre::grabEncodingType(const QString &path)
{
    const std::optional<QString> value = PageMarkers::headLineValue(
        PageMarkers::lines(pageText(path)), PageMarkers::CharsetMarker, PageMarkers::CharsetClosingLength);
    return value.value_or(QString(PageMarkers::DefaultEncoding));
}

QString DataCentre::grabMetaKeywords(const QString &path)
{
    return headLineValue(path, PageMarkers::KeywordsMarker, PageMarkers::MetaClosingLength);
}

QString DataCentre::grabMetaDescription(const QString &path)
{
    return headLineValue(path, PageMarkers::DescriptionMarker, PageMarkers::MetaClosingLength);
}

QString DataCentre::grabCustomHeaderCode(const QString &path)
{
    return PageMarkers::customHeaderCode(PageMarkers::lines(pageText(path)), PageMarkers::CustomHeaderCodePrefix).code;
}

QString DataCentre::grabPublishExt(const QString &path) { return PageTrailer::publishExtension(pageText(path)); }

// Looks through the whole page text, not just the trailer.
bool DataCentre::isBootStrapBeingUsed(const QString &path)
{
    return pageText(path).contains(PageMarkers::BootstrapStylesheet);
}

int DataCentre::grabBaseTemplateStatusFlag(const QString &path) { return holdsMarker(path, PageMarkers::UseBaseTemplate); }

int DataCentre::grabInheritMetadataFlag(const QString &path) { return holdsMarker(path, PageMarkers::InheritMetadata); }

int DataCentre::grabInheritCustomHeadercodeFlag(const QString &path)
{
    return holdsMarker(path, PageMarkers::InheritCustomHeader);
}

int DataCentre::grabDuplicateBaseTemplateStatusFlag(const QString &path)
{
    return holdsMarker(path, PageMarkers::BaseTemplateDuplicated);
}

int DataCentre::grabRotateCanvas90Flag(const QString &path) { return holdsMarker(path, PageMarkers::RotateCanvas90); }

// Replaces the last title line in the trailer, or appends one when there is none. The title is
// encoded as a comment value, which grabPageTitle undoes.
bool DataCentre::applyPageTitle(const QString &path, const QString &title)
{
    return rewrite(path, [&title](const QString &text) {
        return withTrailerLines(text, [&title](QList<QStringList> &stretches) {
            const QString titleLine =
                PageMarkers::PageTitleStart + PageMarkers::encodeCommentValue(title) + PageMarkers::PageTitleEnd;
            // Walks backwards through stretches and lines, so the first hit is the last title
            // line; earlier ones stay as they are.
            for (qsizetype s = stretches.size() - 1; s >= 0; --s) {
                QStringList &lines = stretches[s];
                for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                    if (lines.at(i).startsWith(PageMarkers::PageTitleStart)) {
                        lines[i] = titleLine;
                        // Leaves only the inner callback; the changed lines are still joined and
                        // written.
                        return;
                    }
                }
            }
            // last() needs a non-empty list, so this relies on rewriteOutsideBlocks passing at
            // least one stretch.
            stretches.last().append(titleLine);
        });
    });
}

// A line holding the marker is replaced as a whole. When there is none, no line is added, and the
// call still succeeds if the file can be written.
bool DataCentre::applyPublishingExt(const QString &path, const QString &extension)
{
    return rewrite(path, [&extension](const QString &text) {
        return withTrailerLines(text, [&extension](QList<QStringList> &stretches) {
            for (QStringList &lines : stretches) {
                for (QString &line : lines) {
                    if (line.contains(PageMarkers::PublishExtStart))
                        line = PageMarkers::PublishExtStart + extension + PageMarkers::PublishExtEnd;
                }
            }
        });
    });
}

bool DataCentre::applyBaseTemplate(const QString &path, int flag)
{
    return applyFlagMarker(path, flag, PageMarkers::UseBaseTemplate);
}

bool DataCentre::applyInheritMetadata(const QString &path, int flag)
{
    return applyFlagMarker(path, flag, PageMarkers::InheritMetadata);
}

bool DataCentre::applyInheritCustomHeaderCode(const QString &path, int flag)
{
    return applyFlagMarker(path, flag, PageMarkers::InheritCustomHeader);
}

bool DataCentre::applyDuplicateBaseTemplateFlag(const QString &path, int flag)
{
    return applyFlagMarker(path, flag, PageMarkers::BaseTemplateDuplicated);
}

bool DataCentre::appendStringToFile(const QString &path, const QString &text)
{
    return rewrite(path, [&text](const QString &old) { return old + QStringLiteral("\n\n") + text; });
}

// Takes the page's text, not its path. The title marker is tried first, then a comment on the
// first scanned line. Editions without HTML page titles get an empty string.
QString DataCentre::grabPageTitle(const QString &pageText)
{
    if (!gHtmlPageTitles)
        return QString();
    const QString title = PageMarkers::wholeLineValue(PageTrailer::markerText(pageText), PageMarkers::PageTitleStart,
                                                      PageMarkers::PageTitleEnd)
                              .value_or(QString());
    // A title marker with an empty value falls through to the first-line comment, just like a
    // missing one.
    if (!title.isEmpty())
        return nullAsEmpty(PageMarkers::decodeCommentValue(HtmlEscape::decodeSpecialCharacters(title)));
    const QStringList lines = PageMarkers::scannedLines(pageText);
    if (lines.isEmpty() || !lines.first().startsWith(PageMarkers::CommentStart))
        return QString();
    const QString &first = lines.first();
    // What is left between the comment's delimiters. Zero or less means the line is too short to
    // hold a title, and sliced() must not be given a negative length.
    const qsizetype length = first.size() - PageMarkers::CommentStart.size() - PageMarkers::CommentEnd.size();
    return length > 0 ? nullAsEmpty(first.sliced(PageMarkers::CommentStart.size(), length)) : QString();
}

QString DataCentre::generateStartString(const QString &key) { return QString(PageMarkers::FieldStartFormat).arg(key); }

QString DataCentre::generateEndString(const QString &key) { return QString(PageMarkers::FieldEndFormat).arg(key); }

// The value is joined on after the key has been filled in, so a "%1" inside it stays literal.
QString DataCentre::generateFullString(const QString &value, const QString &key)
{
    return generateStartString(key) + value + generateEndString(key);
}

// Answers the text between the first start and the first end. With a start of 3 characters found
// at 0 and the end at 5, from is 3 and 2 characters are answered. An absent delimiter, an end
// before the start and an empty value all give an empty string.
QString DataCentre::grabMiddleString(const QString &start, const QString &end, const QString &text)
{
    // Without its start the end need not be looked for in the whole text.
    const qsizetype startAt = PageMarkers::indexOf(text, start);
    if (startAt < 0)
        return QString();
    const qsizetype endAt = PageMarkers::indexOf(text, end);
    if (endAt < 0)
        return QString();
    const qsizetype from = startAt + start.size();
    return endAt > from ? text.sliced(from, endAt - from) : QString();
}
