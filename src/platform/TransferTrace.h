#pragma once

#include <QByteArray>
#include <QString>

// The running account of one connection, kept for the "Raw Log" of failure
// reports: what the library did, what was sent and what came back. Login
// commands that carry secrets (PASS, AUTH) never enter it. Only the latest
// part is kept, so a long job does not grow it without bound.
class TransferTrace {
public:
    enum class Kind { Info, Sent, Received };

    explicit TransferTrace(qsizetype limit = 64 * 1024) : limit_(limit) {}

    void add(Kind kind, QByteArrayView text);
    QString text() const { return QString::fromUtf8(lines_); }

private:
    static bool carriesSecret(QByteArrayView line);

    qsizetype limit_;
    QByteArray lines_;
};
