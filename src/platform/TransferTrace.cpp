/*
 * Splits each chunk into trimmed lines, marks them by direction and drops the oldest once the
 * limit is passed.
 */
#include "TransferTrace.h"

#include <QByteArrayList>

bool TransferTrace::carriesSecret(QByteArrayView line)
{
    const QByteArray command = line.toByteArray().split(' ').constFirst().toUpper();
    return command == "PASS" || command == "AUTH";
}

void TransferTrace::add(Kind kind, QByteArrayView text)
{
    const char *prefix = kind == Kind::Sent ? "> " : kind == Kind::Received ? "< " : "* ";
    for (const QByteArray &line : text.toByteArray().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || (kind == Kind::Sent && carriesSecret(trimmed)))
            continue;
        lines_ += prefix + trimmed + '\n';
    }
    if (lines_.size() > limit_) {
        // Cuts at a line end: with limit 10 and 25 bytes held, the search starts at 15, and a
        // newline at 18 removes 19 bytes.
        const qsizetype cut = lines_.indexOf('\n', lines_.size() - limit_);
        lines_.remove(0, cut < 0 ? lines_.size() : cut + 1);
    }
}
