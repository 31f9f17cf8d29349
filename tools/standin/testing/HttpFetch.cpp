/*
 * Runs one blocking HTTP transfer per call through libcurl and puts the outcome into a
 * FetchResult, so a transport failure comes back as data and not as an exception. get() and
 * postForm() just fill a FetchRequest for fetch(), which makes a fresh handle for each call.
 * postForm() takes its body from formEncode(), which escapes through a handle of its own.
 */
#include "tools/standin/testing/HttpFetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tools::standin::testing {

namespace {

// curl hands over the body in pieces, so this appends. Returning less than size * count would make
// curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void initOnce()
{
    static std::once_flag once;
    // curl's global set-up has to come before the first handle, and call_once keeps concurrent
    // first calls from running it twice.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string escape(CURL* curl, const std::string& text)
{
    // The escaped text is allocated by curl and has to be released with curl_free.
    std::unique_ptr<char, decltype(&curl_free)> out(
        curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), &curl_free);
    return out ? std::string(out.get()) : std::string();
}

} // namespace

FetchResult fetch(const FetchRequest& request)
{
    initOnce();
    FetchResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.transportError = -1;
        result.error = "cannot create a transfer";
        return result;
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L); // send "/../" as written
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.body);
    if (request.formBody) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying the body; `request` outlives the transfer, so it
        // stays valid.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.formBody->c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.formBody->size()));
    }
    auto start = std::chrono::steady_clock::now();
    CURLcode code = curl_easy_perform(c);
    result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Asked for even after a failure: a transfer that broke off in the body still has its status.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    result.transportError = static_cast<int>(code);
    if (code != CURLE_OK) result.error = curl_easy_strerror(code);
    result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    result.cutShort = code == CURLE_PARTIAL_FILE;
    result.refused = code == CURLE_COULDNT_CONNECT;
    return result;
}

FetchResult get(const std::string& url, std::chrono::milliseconds timeout)
{
    return fetch({url, std::nullopt, timeout});
}

FetchResult postForm(const std::string& url, const Fields& fields, std::chrono::milliseconds timeout)
{
    return fetch({url, formEncode(fields), timeout});
}

std::string formEncode(const Fields& fields)
{
    initOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::string out;
    for (const auto& [name, value] : fields) {
        // Pairs {a, "1 2"} and {b, "x"} give a=1%202&b=x.
        if (!out.empty()) out += '&';
        out += escape(curl.get(), name) + "=" + escape(curl.get(), value);
    }
    return out;
}

} // namespace tools::standin::testing
