/*
 * Performs one blocking libcurl transfer per call and reports everything through the returned
 * Response. A failed set-up or transfer leaves transferred false and fills error, while an answer
 * of any status counts as transferred, so a 404 comes back with its body and no error text.
 */
#include "HttpFetch.h"

#include "CurlHandles.h"

namespace {

constexpr long redirectLimit = 5;

} // namespace

HttpFetch::Response HttpFetch::get(const QString &url, long timeout, qsizetype limit)
{
    Response response;
    const CurlHandles::Easy easy = CurlHandles::easy();
    const CurlHandles::List headers = CurlHandles::list({"Cache-Control: no-cache", "Pragma: no-cache"});
    if (!easy) {
        response.error = QStringLiteral("The network library could not be set up.");
        return response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toUtf8();
    CURL *handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, redirectLimit);
    // In seconds, and for the whole transfer with its redirects, not for each request.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, timeout);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps only the pointer to the list, so headers has to live until the transfer is
    // over.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    CurlHandles::Received body{{}, limit};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlHandles::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(handle);
    // Taken before the result is checked, so a failed transfer also returns what body holds by
    // then.
    response.body = std::move(body.data);
    if (result != CURLE_OK) {
        response.error = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(result));
        return response;
    }
    response.transferred = true;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}
