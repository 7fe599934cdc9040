#pragma once

#include <curl/curl.h>

#include <QByteArrayList>

#include <memory>

// Owned libcurl handles. Every handle is made here, after the library's
// one-time set-up.
class CurlHandles {
    struct EasyDeleter {
        void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
    };
    struct MultiDeleter {
        void operator()(CURLM *handle) const { curl_multi_cleanup(handle); }
    };
    struct ListDeleter {
        void operator()(curl_slist *list) const { curl_slist_free_all(list); }
    };

public:
    using Easy = std::unique_ptr<CURL, EasyDeleter>;
    using Multi = std::unique_ptr<CURLM, MultiDeleter>;
    using List = std::unique_ptr<curl_slist, ListDeleter>;

    static Easy easy();
    static Multi multi();
    static List list(const QByteArrayList &lines);

    // What a transfer receives, kept up to a limit; past it the transfer ends
    // with a write error.
    struct Received {
        QByteArray data;
        qsizetype limit = 0;
    };
    // The write function that fills the Received given as its data.
    static size_t receive(char *data, size_t size, size_t count, void *received);
};
