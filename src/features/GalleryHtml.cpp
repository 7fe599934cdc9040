/*
 * Builds the shared opening of a generated page, turns paths and names into forms that HTML can
 * hold, and saves finished pages. A caller puts the head frame first, passes file paths through
 * the link or text escaper depending on where they land, and hands the whole page over for
 * writing. No state is kept between calls.
 */
#include "GalleryHtml.h"

#include "platform/AtomicFile.h"
#include "platform/HtmlEscape.h"


QString GalleryHtml::headFrame(const QString &title)
{
    // The %1 is the one place marker here, so a per cent sign followed by a digit must not be
    // added to the literal. The title is escaped before it goes in.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                          "<meta name=\"description\" content=\"\">\n"
                          "<meta name=\"author\" content=\"\">\n"
                          "<title>%1</title>\n"
                          "<link rel=\"stylesheet\" "
                          "href=\"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/css/bootstrap.min.css\">\n"
                          "<script src=\"https://ajax.googleapis.com/ajax/libs/jquery/1.11.1/jquery.min.js\"></script>\n"
                          "<script src=\"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/js/bootstrap.min.js\"></script>\n")
        .arg(text(title));
}

QString GalleryHtml::link(const QString &path)
{
    // What a path spells literally but a link reads as an escape, a query
    // or a fragment; the rest is the links' one escaper's.
    static const QString pathOnly = QStringLiteral("%#?&");
    // Only the four listed characters are rewritten in this pass: 50%.jpg becomes 50%25.jpg and
    // a#1.jpg becomes a%231.jpg before the escaper sees them.
    QString literal;
    literal.reserve(path.size());
    for (const QChar c : path) {
        if (pathOnly.contains(c))
            literal += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper();
        else
            literal += c;
    }
    return HtmlEscape::escapeUnquotedHref(literal);
}

QString GalleryHtml::text(const QString &value) { return HtmlEscape::escapeAttribute(value); }

bool GalleryHtml::write(const QString &path, const QString &text)
{
    return AtomicFile::write(path, text.toUtf8()).succeeded();
}
