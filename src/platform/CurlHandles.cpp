/*
 * Wraps libcurl's constructors in owning pointers and collects what a transfer receives in a
 * bounded buffer.
 */
#include "CurlHandles.h"

namespace {
void initialiseOnce()
{
    // A local static is initialised once even when several threads arrive together; later calls
    // pass straight through.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(initialised);
}
} // namespace

CurlHandles::Easy CurlHandles::easy()
{
    initialiseOnce();
    return Easy(curl_easy_init());
}

CurlHandles::Multi CurlHandles::multi()
{
    initialiseOnce();
    return Multi(curl_multi_init());
}

CurlHandles::List CurlHandles::list(const QByteArrayList &lines)
{
    curl_slist *list = nullptr;
    for (const QByteArray &line : lines) {
        curl_slist *longer = curl_slist_append(list, line.constData());
        // On failure curl_slist_append() leaves the old list as it was, so it must be freed here.
        if (!longer) {
            curl_slist_free_all(list);
            return {};
        }
        list = longer;
    }
    return List(list);
}

size_t CurlHandles::receive(char *data, size_t size, size_t count, void *received)
{
    auto *target = static_cast<Received *>(received);
    const size_t length = size * count;
    // Tested before appending, so data never grows past the limit: with 90 bytes held and a limit
    // of 100, a block of 20 is refused whole.
    if (target->data.size() + qsizetype(length) > target->limit)
        return 0;
    target->data.append(data, qsizetype(length));
    return length;
}
