/*
 * Reads a profile page's tables and cells from its head rules, then the cells' text from its body
 * lines. The constructor has to see the head first, since readCellBodies fills the cells it
 * collected, in the same order. A cell's index in that list is the number its body marker must
 * carry, whatever number its rule has. The cells are held by pointer, so a const method can set
 * their text.
 */
#include "ProfileTables.h"

#include "ElementRules.h"
#include "FlattenedRule.h"
#include "RuleDeclaration.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"

#include <algorithm>

namespace {

constexpr QLatin1String kProfileExtensions[] = {QLatin1String("vrelprofile"), QLatin1String("profile")};
constexpr QLatin1String kTablePrefix{".table"};
constexpr QLatin1String kGridName{"tableGrid"};
constexpr QLatin1String kCellPrefix{".ttext"};
constexpr QLatin1String kPositionDeclaration{"{position:"};
constexpr QLatin1String kCellMarker{"<div class=ttext"};
constexpr QLatin1String kDivEnd{"</div>"};
constexpr QLatin1String kAnchorEnd{"</a>"};
constexpr QLatin1String kLineBreak{"<br>"};
constexpr QLatin1String kTextType{"Text"};
constexpr FlattenedRule::Name kBackgroundColor{u"background-color"};

TableGridViewPointer profileTable(const FlattenedRule &rule)
{
    auto table = std::make_shared<TableGridView>(
        QRectF(rule.intValue(u"left"), rule.intValue(u"top"), rule.intValue(u"width"), rule.intValue(u"height")));
    table->setTag(rule.intValue(u"z-index"));
    // A count above MaxCount in the page is cut to it; smaller ones pass as read.
    table->setNumOfRows(std::min(rule.intValue(u"numOfRows"), ElementRules::MaxCount));
    table->setNumOfColumns(std::min(rule.intValue(u"numOfColumns"), ElementRules::MaxCount));
    table->setTableNumber(rule.intValue(u"tableNumber"));
    // Only a value read as exactly 1 locks the table; 0.5 or 2 leaves it movable.
    const double fixed = RuleValue::read(RuleValue::Kind::Float, rule.value(u"fixed").value_or(QStringView())).number;
    table->setMoveLock(fixed == 1 ? 1 : 0);
    return table;
}

myTextViewPointer profileCell(const FlattenedRule &rule)
{
    auto cell = std::make_shared<myTextView>();
    cell->setPartOfTableFlag(true);
    cell->setBackgroundColor(Qt::transparent);
    // The colour is kept twice, as the view's colour and as the text it was read from; without the
    // declaration no text is set.
    if (rule.hasComponent(kBackgroundColor)) {
        const QString hex = rule.textValue(kBackgroundColor);
        cell->textView().setBackgroundColor(DataCentre::colorWithHexString(hex));
        cell->setColorString(hex);
    } else {
        cell->textView().setBackgroundColor(Qt::transparent);
    }
    cell->setTableNumber(rule.intValue(u"tableNumber"));
    cell->setRowSpot(rule.intValue(u"rowNumber"));
    cell->setColumnSpot(rule.intValue(u"columnNumber"));
    cell->textView().setFontName(rule.textValue(u"font-family"));
    cell->textView().setFontSize(rule.intValue(u"font-size"));
    const QString color = rule.textValue(u"color");
    cell->textView().setTextColor(DataCentre::colorWithHexString(color));
    cell->setTextColorString(color);
    cell->setTextType(QString(kTextType));
    cell->textView().setBorderLine(rule.textValue(u"border-style"));
    return cell;
}

} // namespace

bool ProfileTables::isProfileEdition()
{
    return std::find(std::begin(kProfileExtensions), std::end(kProfileExtensions), gDocumentExtension) !=
           std::end(kProfileExtensions);
}

ProfileTables::ProfileTables(const QStringList &scannedHeadLines)
{
    for (const QString &line : scannedHeadLines) {
        if (!line.contains(kPositionDeclaration))
            continue;
        // A ".tableGrid" rule begins with ".table" as well and would be taken for a profile table
        // without the second test.
        if (line.startsWith(kTablePrefix) && !line.contains(kGridName))
            tables_.append(profileTable(FlattenedRule(line)));
        else if (line.startsWith(kCellPrefix))
            cells_.append(profileCell(FlattenedRule(line)));
    }
}

void ProfileTables::readCellBodies(const QStringList &bodyLines) const
{
    qsizetype next = 0;
    for (const QString &line : bodyLines) {
        if (next == cells_.size())
            break;
        // The closing bracket belongs to the marker: without it, cell 1 would also match the line
        // of cell 10.
        const QString marker = kCellMarker + QString::number(next) + u'>';
        if (!line.startsWith(marker))
            continue;
        // "<div class=ttext0>Rex<br>Max</div>" leaves Rex and Max on two lines.
        QString text = line.sliced(marker.size());
        text.remove(kDivEnd);
        text.replace(kLineBreak, QLatin1String("\n"));
        text.remove(kAnchorEnd);
        cells_.at(next)->textView().setString(text);
        ++next;
    }
}
