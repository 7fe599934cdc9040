/*
 * Reads the first count weights and returns them only when they can share a width. Each refusal
 * logs one warning through the same lambda and returns no list.
 */
#include "ColumnWeights.h"

#include "platform/TextForms.h"

#include <QDebug>

std::optional<QList<int>> ColumnWeights::read(const QStringList &weights, int count, QLatin1String factory)
{
    const auto refuse = [&](const char *reason) -> std::optional<QList<int>> {
        qWarning().noquote() << QStringLiteral("%1: nothing added, %2 (%3 columns, weights %4).")
                                    .arg(factory, QLatin1String(reason), QString::number(count),
                                         weights.join(QLatin1Char(',')));
        return std::nullopt;
    };
    if (count < 1)
        return refuse("no column");
    // Extra weights are ignored: with count 2, "4,8,3" is read as 4 and 8.
    if (weights.size() < count)
        return refuse("fewer weights than columns");
    QList<int> read;
    // Wider than int, so that large weights cannot overflow the sum.
    qint64 sum = 0;
    for (int column = 0; column < count; ++column) {
        read.append(TextForms::intValue(weights[column]));
        sum += read.last();
    }
    // A single 0 passes: 0 and 6 add up to 6, while 0 and 0 are refused.
    if (sum <= 0)
        return refuse("the weights add up to nothing");
    return read;
}
