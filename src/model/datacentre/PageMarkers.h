#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

// The marker comments and head lines through which a page file carries its
// settings, and the line forms in which they are read and written. Every
// reader and writer of page files splits and scans lines through here, so
// a CR LF pair is one line break everywhere.
class PageMarkers {
public:
    PageMarkers() = delete;

    // Head lines: the marker starts the line; the value follows it and ends
    // the given number of closing characters before the line's end.
    static constexpr QLatin1String CharsetMarker{"<meta http-equiv=\"Content-Type\" content=\"text/html; charset="};
    static constexpr int CharsetClosingLength = 4;
    static constexpr QLatin1String KeywordsMarker{"<meta name=\"keywords\" content=\""};
    static constexpr QLatin1String DescriptionMarker{"<meta name=\"description\" content=\""};
    static constexpr int MetaClosingLength = 2;
    // "<meta name='viewport' content='width=%d'>": the page's width.
    static constexpr QLatin1String ViewportMarker{"<meta name='viewport' content='width="};
    static constexpr int ViewportClosingLength = 2;
    static constexpr QLatin1String DefaultEncoding{"UTF-8"};

    // "<!--Custom Header Code:%d-->", followed by that many lines of code;
    // the base template's code is written before it the same way.
    static constexpr QLatin1String CustomHeaderCodePrefix{"<!--Custom Header Code:"};
    static constexpr QLatin1String BaseTemplateHeaderCodePrefix{"<!--Base Template Header Code:"};
    static constexpr QLatin1String CommentEnd{"-->"};

    static constexpr QLatin1String PublishExtStart{"<!--PUBLISHEXTSTART=="};
    static constexpr QLatin1String PublishExtEnd{"==PUBLISHEXTEND-->"};
    static constexpr QLatin1String PageTitleStart{"<!--PAGETITLESTART=="};
    static constexpr QLatin1String PageTitleEnd{"==PAGETITLEEND-->"};
    static constexpr QLatin1String CommentStart{"<!--"};

    // Flags: each holds when its marker stands on a line of its own
    // (holdsFlagMarker) of the page trailer, outside its field blocks.
    static constexpr QLatin1String UseBaseTemplate{"<!--USE BASE TEMPLATE-->"};
    static constexpr QLatin1String InheritMetadata{"<!--INHERIT METADATA-->"};
    static constexpr QLatin1String InheritCustomHeader{"<!--INHERIT CUSTOM HEADER-->"};
    static constexpr QLatin1String BaseTemplateDuplicated{"<!--BASE TEMPLATE DUPLICATED-->"};
    static constexpr QLatin1String RotateCanvas90{"<!--ROTATE CANVAS:90-->"};
    // Found anywhere in the text.
    static constexpr QLatin1String BootstrapStylesheet{"bootstrap.min.css"};
    static constexpr QStringView CentredContent = u"#content{position:relative;width:";
    static constexpr QStringView ManualViewport = u"<!---manual view port calculation--->";

    // Named-field blocks: "<!====%@STARTSTRING--" value "--%@ENDSTRING====>".
    static constexpr QLatin1String FieldStartFormat{"<!====%1STARTSTRING--"};
    static constexpr QLatin1String FieldEndFormat{"--%1ENDSTRING====>"};

    // Where the generator writes the markers. A page's content (a snippet's
    // code, a text, a value) stands between them and is never read as one:
    // - the head lines (meta lines, header code counts) stand before the
    //   page's style block, which begins at the last line beginning with
    //   "<style" before the first line that holds "</style></head>" (the
    //   code the user gave the head may hold style blocks of its own);
    // - the page's settings (flags, publish extension, title, background,
    //   label and canvas markers, named-field blocks) stand after the page's
    //   last "</body></html>", the page trailer (PageTrailer), and there
    //   outside the named-field blocks. The marker writers of older
    //   versions appended theirs at the end, which is there too.
    // A text without "</style></head>" has its head lines anywhere, one
    // without "</body></html>" its trailer throughout: so texts of other
    // forms read as they always did.
    static constexpr QLatin1String StyleBlockStart{"<style"};
    static constexpr QLatin1String HeadEnd{"</style></head>"};
    static constexpr QLatin1String BodyEnd{"</body></html>"};
    // How many of the lines stand before the page's style block.
    static qsizetype headSettingsLineCount(const QStringList &lines);
    // The same for the lines of a head that ends before its last line:
    // the last of them that begins with "<style" (leading blanks skipped);
    // all of them when none does.
    static qsizetype headSettingsLineCountOfHead(const QStringList &headLines);
    // The value of the first of the head's setting lines (scanned: leading
    // blanks skipped) that begins with the marker, as lineValue gives it.
    // The generator writes each once, before any code the user gave.
    static std::optional<QString> headLineValue(const QStringList &lines, QLatin1String marker, int closingLength);
    // Where in the text headLineValue finds that value, so that a writer
    // replaces it there and nowhere else; the value of a line shorter than
    // the marker and its closing characters is the empty stretch after the
    // marker.
    struct Place {
        qsizetype position = 0;
        qsizetype length = 0;
    };
    static std::optional<Place> headLineValuePlace(const QString &text, QLatin1String marker, int closingLength);

    // The first position of the marker in the text, -1 when none. Page
    // texts run to megabytes and markers stand near their end; this passes
    // over the text eight places at a time where the marker's first two
    // characters do not stand.
    static qsizetype indexOf(QStringView text, QStringView marker);
    // The first place of every marker in the text, -1 for one it lacks, all
    // found in one pass: a page's markers are found together rather than
    // each in a pass over megabytes of its own.
    static QList<qsizetype> firstPlaces(QStringView text, const QList<QStringView> &markers);
    // The value between a pair of start and end markers first found at
    // those places, as DataCentre::grabMiddleString gives it.
    struct Delimiters {
        QStringView start;
        QStringView end;
    };
    static QString delimitedValue(QStringView text, const Delimiters &delimiters, qsizetype start, qsizetype end);

    // The lines of a text, split at every line break (LF, CR, a CR LF pair,
    // and the other line and paragraph separators). lineFeedsOnly, when
    // given, tells whether every break was a line feed (so the lines joined
    // by line feeds are the text again).
    static QStringList lines(const QString &text, bool *lineFeedsOnly = nullptr);
    // The number of the line that holds the position of the lines joined by
    // line feeds (which is how many line feeds stand before it), found by
    // their lengths rather than by reading the joined text.
    static qsizetype lineAt(const QStringList &lines, qsizetype position);
    // The lines as a scanner walks them: leading blanks skipped, lines that
    // hold nothing else left out.
    static QStringList scannedLines(const QString &text);
    static QStringList scannedLines(const QStringList &lines);
    // The text without the spaces and tabs around it (line breaks stay).
    static QString trimmedOfBlanks(const QString &text);

    // The value of a head line that holds the marker: the line from the
    // marker's length on, less the closing characters; "" when the line is
    // shorter than that, none when the marker is not in the line.
    static std::optional<QString> lineValue(const QString &line, QLatin1String marker, int closingLength);
    // The value of the last scanned line that holds the marker.
    static std::optional<QString> lastLineValue(const QStringList &scannedLines, QLatin1String marker,
                                                int closingLength);

    // The custom header code of a page's lines, under the marker prefix
    // given ("<!--Custom Header Code:" or a form page's).
    struct HeaderCode {
        // The code lines joined with "\n"; "" for a count below 1.
        QString code;
        // The count read from the last line that begins with the prefix.
        int count = 0;
        // The last line that equals the full marker with that count; 0 when
        // none does.
        int markerLine = 0;
    };
    // The count N comes from the first line beginning with the prefix among
    // the head's setting lines after the base template's code (its count
    // line and as many lines as it gives); the code is the N lines after that
    // line when it is the full marker (lines 1 to N when it is not, as older
    // readers took them), fewer when the text ends first. The code the user
    // gave, a snippet's code or any other content of the page cannot stand
    // in for the count line.
    static HeaderCode customHeaderCode(const QStringList &lines, QLatin1String prefix);

    // A marker value written inside a one-line comment of a script or of a
    // PHP block: "&", "<", ">", CR, LF and the line and paragraph
    // separators as "&amp;", "&lt;", "&gt;", "&#13;", "&#10;", "&#8232;" and
    // "&#8233;", so no value can end the comment, the script or the PHP
    // block. The reader decodes exactly these seven in one pass, so writing
    // a value read back gives the same bytes.
    static QString encodeCommentValue(const QString &value);
    static QString decodeCommentValue(const QString &value);
    // The same for a value between a start and an end marker that hold no
    // "<" or ">" of their own ("//====LABEL_BRAND_START==%@==LABEL_BRAND_END"):
    // "=" is written as "&#61;" too, so no value can end the marker early.
    static QString encodeMarkerValue(const QString &value);
    static QString decodeMarkerValue(const QString &value);

    // Whether the flag marker stands where the generator writes it: on a
    // line of its own, blanks around it allowed. A marker inside another
    // line (a value, a text of the page) sets nothing.
    static bool holdsFlagMarker(QStringView text, QLatin1String marker);
    // The value of the first line that is the start marker, a value and the
    // end marker, as written; none when no line is.
    static std::optional<QString> wholeLineValue(QStringView text, QLatin1String start, QLatin1String end);
};
