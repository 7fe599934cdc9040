#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// What a page file holds after its page, the page trailer: everything after
// the page's last "</body></html>" (the whole text when it has none). The
// generator writes the page's settings there as marker lines, then, in the
// profile editions, one named-field block per field:
// "<!====" name "STARTSTRING--" value "--" name "ENDSTRING====>". A value is
// whatever was typed, marker lines too, and the marker writers append their
// markers at the end of the file, after the blocks. So the markers are read
// and rewritten only outside the blocks, and a value only inside its block.
class PageTrailer {
public:
    PageTrailer() = delete;

    // How a named-field block opens.
    static constexpr QStringView FieldOpening = u"<!====";

    // Where the trailer begins in the page text (0 when it is the whole).
    static qsizetype start(QStringView pageText);

    // A complete named-field block, by its place in the trailer it was
    // found in (a view of it, valid while that text is).
    struct FieldBlock {
        qsizetype start = 0;
        qsizetype end = 0;
        QStringView name;
        QStringView value;
    };
    struct FieldBlocks {
        QList<FieldBlock> blocks;
        // The reading stopped at a block begun and not ended, or at an
        // opening whose name the text ends in.
        bool unended = false;
    };
    // The complete blocks of a trailer, first to last. Each is passed over
    // whole, from its start to its own end, so nothing a value holds starts
    // a block; an opening whose name runs over a line break starts none.
    static FieldBlocks fieldBlocks(QStringView trailer);

    // The page text's trailer with every complete field block cut out:
    // where the readers of marker lines look.
    static QString markerText(const QString &pageText);
    // The value of the page text's first field block of the name; "" when
    // the trailer has none.
    static QString fieldValue(QStringView pageText, const QString &name);
    // The value of the line of the trailer's marker text that is the
    // publish extension marker; "" when it has none.
    static QString publishExtension(const QString &pageText);

    // The page text with its trailer's text outside the field blocks
    // rewritten: change gets the stretches between the blocks (before the
    // first, between each two, after the last: one more than there are
    // blocks) and may change them, not their number; the page before the trailer and the
    // blocks stay as they were.
    static QString rewriteOutsideBlocks(const QString &pageText, const std::function<void(QStringList &)> &change);
};
