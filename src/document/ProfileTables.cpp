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
constexpr QStringView kBackgroundColor = u"background-color";

int intOf(const FlattenedRule &rule, QStringView name)
{
    return TextForms::intValue(rule.value(name).value_or(QStringView()));
}

QString textOf(const FlattenedRule &rule, QStringView name) { return rule.value(name).value_or(QStringView()).toString(); }

TableGridViewPointer profileTable(const FlattenedRule &rule)
{
    auto table = std::make_shared<TableGridView>(
        QRectF(intOf(rule, u"left"), intOf(rule, u"top"), intOf(rule, u"width"), intOf(rule, u"height")));
    table->setTag(intOf(rule, u"z-index"));
    table->setNumOfRows(std::min(intOf(rule, u"numOfRows"), ElementRules::MaxCount));
    table->setNumOfColumns(std::min(intOf(rule, u"numOfColumns"), ElementRules::MaxCount));
    table->setTableNumber(intOf(rule, u"tableNumber"));
    const double fixed = RuleValue::read(RuleValue::Kind::Float, rule.value(u"fixed").value_or(QStringView())).number;
    table->setMoveLock(fixed == 1 ? 1 : 0);
    return table;
}

myTextViewPointer profileCell(const FlattenedRule &rule)
{
    auto cell = std::make_shared<myTextView>();
    cell->setPartOfTableFlag(true);
    cell->setBackgroundColor(Qt::transparent);
    if (rule.hasComponent(kBackgroundColor)) {
        const QString hex = textOf(rule, kBackgroundColor);
        cell->textView().setBackgroundColor(DataCentre::colorWithHexString(hex));
        cell->setColorString(hex);
    } else {
        cell->textView().setBackgroundColor(Qt::transparent);
    }
    cell->setTableNumber(intOf(rule, u"tableNumber"));
    cell->setRowSpot(intOf(rule, u"rowNumber"));
    cell->setColumnSpot(intOf(rule, u"columnNumber"));
    cell->textView().setFontName(textOf(rule, u"font-family"));
    cell->textView().setFontSize(intOf(rule, u"font-size"));
    const QString color = textOf(rule, u"color");
    cell->textView().setTextColor(DataCentre::colorWithHexString(color));
    cell->setTextColorString(color);
    cell->setTextType(QString(kTextType));
    cell->textView().setBorderLine(textOf(rule, u"border-style"));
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
        const QString marker = kCellMarker + QString::number(next) + u'>';
        if (!line.startsWith(marker))
            continue;
        QString text = line.sliced(marker.size());
        text.remove(kDivEnd);
        text.replace(kLineBreak, QLatin1String("\n"));
        text.remove(kAnchorEnd);
        cells_.at(next)->textView().setString(text);
        ++next;
    }
}
