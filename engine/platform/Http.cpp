// The HTTP worker: one thread driving libcurl's multi interface, a queue in, a queue out, and Poll()
// moving finished results onto their handles on the main thread.
#include "engine/platform/Http.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

namespace detail {
// The record shared by the handles of a request and the worker. `url` and `options` are filled in
// before the state is queued and only read afterwards, so the worker reads them without a lock;
// the result fields belong to the main thread.
struct HttpState {
    std::string url;
    HttpOptions options;
    // Atomic because Release sets it on the main thread while the worker reads it during a
    // transfer.
    std::atomic<bool> cancelled{false};
    // Main-thread side, written only by Poll().
    bool done = false;
    long code = 0;
    std::string error;
    std::string body;
};
}  // namespace detail

namespace {

using StatePtr = std::shared_ptr<detail::HttpState>;

// The accessors return references, so a handle without state needs strings that outlive the call.
const std::string kEmpty;
const std::string kNoRequest = "no request";

// Carries an outcome from the worker to Poll. Its shared pointer keeps the state alive even when
// every handle has let go in the meantime.
struct Result {
    StatePtr state;
    long code = 0;
    std::string error;
    std::string body;
};

// Worker-side data of one running transfer. libcurl holds raw pointers to this object and its
// error buffer, so it must stay at one address until End has cleaned up the easy handle.
struct Transfer {
    StatePtr state;
    CURL* easy = nullptr;
    std::string body;
    // Tells an oversize body apart from other write errors, since OnBody stops the transfer in the
    // same way for a cancelled request.
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

bool HasHttpScheme(std::string_view url, bool& isHttps) {
    auto startsNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    isHttps = startsNoCase("https://");
    return isHttps || startsNoCase("http://");
}

// libcurl's write callback, run on the worker inside curl_multi_perform. Returning anything other
// than the byte count aborts the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->state->cancelled.load(std::memory_order_relaxed)) return 0;
    // Tested before appending, so the buffer never grows past the cap. With the default 1048576,
    // holding 1048000 bytes and receiving 600 more gives 1048600 and aborts; a body of exactly
    // 1048576 passes.
    if (transfer->body.size() + bytes > transfer->state->options.maxBodyBytes) {
        transfer->overflow = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

class Worker {
public:
    // A std::thread destroyed while still joinable terminates the program, so the worker is joined
    // first.
    ~Worker() { Shutdown(); }

    // Starts the thread on first use, or again after a Shutdown. The wakeup cuts short a wait in
    // curl_multi_poll, so the new request need not sit out the timeout.
    void Submit(StatePtr state) {
        // Counted before the state is queued, so the matching decrement in Poll cannot come first
        // and wrap the unsigned count.
        ++pending_;
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) Start();
        incoming_.push_back(std::move(state));
        if (multi_) curl_multi_wakeup(multi_);
    }

    // Failures known before anything is sent still travel through the queue so they land at a Poll.
    void FailLater(StatePtr state, std::string error) {
        ++pending_;
        std::lock_guard lock(mutex_);
        ready_.push_back(Result{std::move(state), 0, std::move(error), {}});
    }

    void Wake() {
        std::lock_guard lock(mutex_);
        if (multi_) curl_multi_wakeup(multi_);
    }

    void Poll() {
        std::vector<Result> results;
        {
            // The lock covers only the swap; the worker can go on delivering while the results are
            // handed out.
            std::lock_guard lock(mutex_);
            results.swap(ready_);
        }
        for (Result& result : results) {
            --pending_;
            detail::HttpState& state = *result.state;
            // A cancelled request still lowers the pending count, but its result is dropped,
            // whatever it was.
            if (state.cancelled) continue;
            state.done = true;
            state.code = result.code;
            state.error = std::move(result.error);
            state.body = std::move(result.body);
        }
    }

    void Shutdown() {
        std::thread thread;
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) return;
            stop_ = true;
            if (multi_) curl_multi_wakeup(multi_);
            // Moving the thread out leaves thread_ not joinable, so a second Shutdown returns
            // early and a later Submit starts a new thread.
            thread = std::move(thread_);
        }
        // Joined without holding mutex_, because Run needs that mutex to see stop_ and to clean
        // up; holding it here would deadlock.
        thread.join();
        // Run has queued a result for every request it still held, and this hands those errors to
        // their handles.
        Poll();
    }

    std::size_t pending() const { return pending_; }
    std::size_t ready() {
        std::lock_guard lock(mutex_);
        return ready_.size();
    }

private:
    // Called with mutex_ held.
    void Start() {
        static std::once_flag globalInit;
        // libcurl's global setup runs once per process, even when the worker is stopped and
        // started again.
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // An earlier Shutdown leaves this true, which would make the new thread quit on its first
        // pass.
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
    }

    // Each pass takes in new requests, drives the transfers, delivers the finished ones, sweeps
    // out the cancelled ones and then sleeps. Every request taken in ends in exactly one Deliver,
    // which keeps the pending count balanced.
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<StatePtr> fresh;
            bool stopping;
            {
                std::lock_guard lock(mutex_);
                // The stop flag and the queue are read under one lock, so a request queued before
                // the stop is seen in the same pass and answered below.
                stopping = stop_;
                fresh.swap(incoming_);
            }
            for (StatePtr& state : fresh) {
                if (stopping) {
                    Deliver(Result{std::move(state), 0, "cancelled: HTTP was shut down", {}});
                    continue;
                }
                auto transfer = std::make_unique<Transfer>();
                transfer->state = std::move(state);
                if (!Begin(*transfer)) {
                    Deliver(Result{transfer->state, 0, "could not start the transfer", {}});
                    continue;
                }
                CURL* easy = transfer->easy;
                // Only the pointer moves into the map; the Transfer stays where libcurl's
                // callbacks expect it.
                transfers.emplace(easy, std::move(transfer));
            }
            if (stopping) {
                for (auto& [easy, transfer] : transfers) {
                    End(*transfer);
                    Deliver(Result{transfer->state, 0, "cancelled: HTTP was shut down", {}});
                }
                transfers.clear();
                break;
            }

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = transfers.find(message->easy_handle);
                if (it == transfers.end()) continue;
                // Finish comes before End because it queries the easy handle, and the message
                // itself is no longer valid once that handle is removed.
                Deliver(Finish(*it->second, message->data.result));
                End(*it->second);
                transfers.erase(it);
            }
            // Catches cancelled transfers that receive no data, for which OnBody never gets to see
            // the flag.
            for (auto it = transfers.begin(); it != transfers.end();) {
                if (it->second->state->cancelled) {
                    End(*it->second);
                    Deliver(Result{it->second->state, 0, "cancelled", {}});
                    it = transfers.erase(it);
                } else {
                    ++it;
                }
            }
            // Sleeps until there is socket activity, a wakeup or a libcurl timer, for 100 ms at
            // most.
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        // Cleanup and reset share the lock with Wake and Submit, so neither can signal a multi
        // handle that has been freed.
        std::lock_guard lock(mutex_);
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }

    bool Begin(Transfer& transfer) {
        const HttpOptions& options = transfer.state->options;
        CURL* easy = curl_easy_init();
        if (!easy) return false;
        transfer.easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.state->url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
        // Holds even with allowPlainHttp: a local http server that redirects to another http URL
        // makes the request fail.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // With 0 or less, redirects are not followed, and a 302 comes back as the error "HTTP
        // 302".
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        // Keeps libcurl from using signals for timeouts, which is not suitable in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never route through a proxy from the environment
        // Lets libcurl refuse early when the server announces a larger size; OnBody enforces the
        // cap when no size is announced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            // Cleared so that a later End on this transfer does nothing.
            transfer.easy = nullptr;
            return false;
        }
        return true;
    }

    void End(Transfer& transfer) {
        if (!transfer.easy) return;
        curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    // Turns libcurl's outcome into a Result. The status is kept on failure too, so an oversize 200
    // answer has code 200 together with an error.
    Result Finish(Transfer& transfer, CURLcode code) {
        Result result{transfer.state, 0, {}, {}};
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        result.code = status;
        const std::size_t cap = transfer.state->options.maxBodyBytes;
        // Checked first, because an overflow stopped by OnBody arrives as a plain write error.
        if (transfer.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = "response body larger than " + std::to_string(cap) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result.error = std::string("timed out: ") + transfer.errorBuffer;
        } else if (code != CURLE_OK) {
            result.error = curl_easy_strerror(code);
            if (transfer.errorBuffer[0] != '\0') result.error += std::string(": ") + transfer.errorBuffer;
        } else {
            result.body = std::move(transfer.body);
            if (status < 200 || status >= 300) result.error = "HTTP " + std::to_string(status);
        }
        return result;
    }

    // Takes mutex_ itself, so it must not be called with the lock held.
    void Deliver(Result result) {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(result));
    }

    std::mutex mutex_;
    std::thread thread_;
    CURLM* multi_ = nullptr;
    bool stop_ = false;
    std::vector<StatePtr> incoming_;
    std::vector<Result> ready_;
    std::atomic<std::size_t> pending_{0};
};

// Built on first use; the thread itself waits for the first Submit, so refused URLs alone never
// start it.
Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

bool HttpRequest::isDone() const { return !state_ || state_->done; }
bool HttpRequest::succeeded() const { return state_ && state_->done && state_->error.empty(); }
const std::string& HttpRequest::error() const { return state_ ? state_->error : kNoRequest; }
long HttpRequest::responseCode() const { return state_ ? state_->code : 0; }
const std::string& HttpRequest::body() const { return state_ ? state_->body : kEmpty; }
const std::string& HttpRequest::url() const { return state_ ? state_->url : kEmpty; }

// Sets the flag before waking the worker, so the pass that follows finds it. A request already
// done has nothing to cancel.
void HttpRequest::Release() {
    if (!state_) return;
    if (!state_->done) {
        state_->cancelled = true;
        TheWorker().Wake();
    }
    state_.reset();
}

HttpRequest Http::Get(std::string_view url, const HttpOptions& options) {
    auto state = std::make_shared<detail::HttpState>();
    state->url = std::string(url);
    state->options = options;
    bool isHttps = false;
    if (!HasHttpScheme(url, isHttps)) {
        Log::Warning("Http: refused \"" + std::string(url.substr(0, 80)) + "\": only http and https URLs");
        TheWorker().FailLater(state, "unsupported URL scheme (only http and https)");
    } else if (!isHttps && !options.allowPlainHttp) {
        Log::Warning("Http: refused \"" + std::string(url.substr(0, 80)) + "\": plain http is not allowed");
        TheWorker().FailLater(state, "plain http URL scheme not allowed (https only)");
    } else {
        TheWorker().Submit(state);
    }
    return HttpRequest(state);
}

void Http::Poll() { TheWorker().Poll(); }
void Http::Shutdown() { TheWorker().Shutdown(); }
std::size_t Http::pendingCount() { return TheWorker().pending(); }
std::size_t Http::readyCount() { return TheWorker().ready(); }

std::string Http::JoinUrl(std::string_view host, std::string_view path) {
    for (char c : host) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
        // rejected as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            Log::Warning("Http: the host setting holds a space or control character");
            return {};
        }
    }
    for (char c : path) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            Log::Warning("Http: the path holds a space or control character");
            return {};
        }
    }
    if (host.empty()) {
        Log::Warning("Http: no host set");
        return {};
    }
    std::string url;
    bool isHttps = false;
    if (HasHttpScheme(host, isHttps)) {
        url = std::string(host);
    } else if (host.find("://") != std::string_view::npos) {
        Log::Warning("Http: the host setting names a scheme other than http or https");
        return {};
    } else {
        url = "https://" + std::string(host);
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    url += '/';
    url += path;
    return url;
}

}  // namespace eng
