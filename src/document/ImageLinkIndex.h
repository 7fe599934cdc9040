#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// Where the page body gives pictures their titles, links and targets. A
// body line belongs to the picture named N when it holds "<div class=" N
// followed by a space, begins with "<a class=" N followed by a space, or
// holds "class=" N in double quotes, alone or first of a class list (a
// slide's picture is also "img-responsive"); with divPrefixes also when it
// holds "<div class=" N followed by anything that cannot go on a name (the
// Bootstrap blocks write "<div class=image1>"), never by more of a longer
// name: "image10" is not a line of "image1". Every body line is indexed
// once by the names it can hold, so finding a picture's lines costs no
// search of the body.
class ImageLinkIndex {
public:
    // What the lines of one picture give, each from the last line giving it:
    // the title (entities decoded), the link (none for the enlarge-on-click
    // pop-up, "#popup_image") and the target ("_self", "_blank" or "_parent").
    struct Links {
        std::optional<QString> title;
        std::optional<QString> link;
        std::optional<QString> target;
    };

    // longestName: the longest picture name asked for later; longer names
    // in the body are not indexed. The lines must outlive the index.
    ImageLinkIndex(const QStringList &bodyLines, qsizetype longestName, bool divPrefixes);

    Links linksOf(const QString &imageName) const;

private:
    void indexLine(const QStringList &bodyLines, int line, qsizetype longestName, bool divPrefixes);

    // The names each line can hold, as views into the lines.
    QHash<QStringView, QList<int>> exactNames_;
    // Text after "<div class=", cut one character past the longest name,
    // sorted.
    std::vector<std::pair<QStringView, int>> prefixNames_;
    // What each indexed line gives.
    QHash<int, Links> lineLinks_;
};
