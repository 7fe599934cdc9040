#pragma once

#include <QByteArray>
#include <QString>

// A plain web GET that never answers from a cache: the checks of what a
// server really holds. Blocks the calling thread; run it off the main thread.
class HttpFetch {
public:
    static constexpr long timeoutSeconds = 60;
    // Bodies are read up to this size; a larger one fails.
    static constexpr qsizetype bodyLimit = 1024 * 1024;

    struct Response {
        bool transferred = false; // an answer arrived (of any status)
        long status = 0;
        QByteArray body;
        QString error;
        bool succeeded() const { return transferred && status >= 200 && status < 300; }
    };

    // http and https only, also when redirected. A body past the limit ends
    // the transfer as it arrives.
    static Response get(const QString &url, long timeout = timeoutSeconds, qsizetype limit = bodyLimit);
};
