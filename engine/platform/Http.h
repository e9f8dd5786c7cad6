// HTTP GET for the little the game fetches (the notifications feed). Transfers run on one engine worker
// thread over libcurl; their results reach the game only through Http::Poll(), which the frame loop calls
// once per frame on the main thread, so a request always completes in a later frame and game code never
// sees another thread. No host is built in: callers build the URL from a setting (JoinUrl helps).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 10000;
    // A body past this many bytes aborts the transfer and fails the request.
    std::size_t maxBodyBytes = 1024 * 1024;
    long maxRedirects = 5;
    // Plain http:// is refused unless this is set (loopback tests, a local development server): what the
    // game fetches goes over verified TLS.
    bool allowPlainHttp = false;
};

namespace detail {
struct HttpState;
}

// Handle of one request. Cheap to copy; copies share the request. Reads are main-thread only and change
// only inside Http::Poll(). Usable as a routine wait (keepWaiting).
class HttpRequest {
public:
    HttpRequest() = default;

    // False for a default handle or after Release(); such a handle reads as done with an error.
    bool valid() const { return state_ != nullptr; }
    bool isDone() const;
    // Done, and a 2xx answer with the whole body.
    bool succeeded() const;
    // Why it failed ("" while pending or on success): timeouts, refused connections, TLS problems,
    // oversize bodies, refused schemes, and non-2xx answers ("HTTP 404").
    const std::string& error() const;
    // The HTTP status, 0 when no answer came.
    long responseCode() const;
    // The body (kept for non-2xx answers too; empty when the transfer failed).
    const std::string& body() const;
    const std::string& url() const;
    bool keepWaiting() const { return !isDone(); }

    // Gives the request up: a transfer still running is cancelled and this handle becomes invalid
    // (copies of it keep reading as pending until they are released too).
    void Release();

private:
    friend class Http;
    explicit HttpRequest(std::shared_ptr<detail::HttpState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::HttpState> state_;
};

class Http {
public:
    // Starts a GET. Only https:// URLs are accepted (and http:// with allowPlainHttp); TLS peer and host verification are on,
    // redirects (at most maxRedirects) only to https, no proxy, no headers beyond libcurl's defaults.
    // Never completes inside the call: even a refused URL fails at the next Poll().
    static HttpRequest Get(std::string_view url, const HttpOptions& options = {});

    // Frame loop, main thread, once per frame (early in the frame): hands every result that finished
    // since the last call to its request.
    static void Poll();

    // Cancels everything in flight (those requests end with an error), stops the worker thread and
    // delivers what was pending. A later Get starts the worker again. Called on exit at the latest.
    static void Shutdown();

    // Requests started and not yet delivered by Poll(), and results waiting for the next Poll().
    static std::size_t pendingCount();
    static std::size_t readyCount();

    // "https://" + host + path from a host setting: a host without a scheme gets https; "http://" and
    // "https://" hosts are kept; one '/' joins them. Empty (and a warning) for an empty host, another
    // scheme, or characters that have no place in a URL (spaces, control characters).
    static std::string JoinUrl(std::string_view host, std::string_view path);
};

}  // namespace eng
