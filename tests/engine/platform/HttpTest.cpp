// HTTP GET against a tiny server on 127.0.0.1 run by the test itself: results arrive only through
// Http::Poll(), and oversize bodies, timeouts, refused connections and bad schemes end as clear failures.
#include "engine/platform/Http.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using eng::Http;
using eng::HttpOptions;
using eng::HttpRequest;

// A real server thread answers over loopback sockets while the test thread plays the game's frame
// loop. LoopbackServer listens on a port chosen by the system, takes one connection at a time,
// reads the request up to its blank line and sends the reply picked by this enum. On the other
// side a test calls Http::Get and then drives Http::Poll, directly or through RunFramesUntilDone,
// until the request is done. The two threads share only the stop flag and the served counter once
// the server runs, and both are atomic.
enum class Reply { Ok, NotFound, HugeWithLength, HugeWithoutLength, Silent };

// Serves one reply kind to every connection until destroyed.
class LoopbackServer {
public:
    // The socket is already listening when this returns, so url() works at once and an early
    // client waits in the backlog until Serve accepts it.
    explicit LoopbackServer(Reply reply, std::string body = "hello") : reply_(reply), body_(std::move(body)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below, so no
        // fixed port can collide with another process.
        addr.sin_port = 0;
        EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(listen_, 4), 0);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: the thread reads reply_, body_ and listen_ without a lock, so they must be
        // set before it exists.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters. The flag lets Serve leave its loops, the join waits for that, and only
    // then is the descriptor closed; closed earlier, its number could be reused while the thread
    // still polls it.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    std::string url(const std::string& path = "/feed.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int served() const { return served_; }

private:
    // Waits in slices of 20 ms so that a stop is noticed soon. It also returns true when the peer
    // hangs up, so callers must check what recv returns.
    bool WaitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }
    // Clients are served one after another. With Silent, the first holds the loop and a second
    // stays in the backlog.
    void Serve() {
        while (WaitReadable(listen_)) {
            int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // The header can arrive in pieces, so the blank line is searched for in all the text
            // so far. Reading the request before answering also matters because closing a socket
            // with unread input can reset the connection and lose the reply.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            Answer(client);
            ++served_;
            ::close(client);
        }
    }
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // would end the whole test process.
    void Send(int fd, const std::string& data) { ::send(fd, data.data(), data.size(), MSG_NOSIGNAL); }
    void Answer(int client) {
        switch (reply_) {
            case Reply::Ok:
                Send(client, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body_);
                break;
            case Reply::NotFound:
                // The announced length of 9 must match the text "not here!".
                Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot here!");
                break;
            case Reply::HugeWithLength:
            case Reply::HugeWithoutLength: {
                // 4 MiB is 64 times the 64 KiB limit set by the failure test.
                const std::size_t total = 4 * 1024 * 1024;
                std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
                // With the length announced a client can tell from the header that the body is too
                // big; without it, the client has to count the bytes as they come.
                if (reply_ == Reply::HugeWithLength) head += "Content-Length: " + std::to_string(total) + "\r\n";
                Send(client, head + "\r\n");
                const std::string chunk(16 * 1024, 'x');
                // Up to 256 chunks of 16 KiB. Checking stop_ between chunks lets the destructor
                // end a long transfer.
                for (std::size_t sent = 0; sent < total && !stop_; sent += chunk.size()) {
                    if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;  // client gave up
                }
                break;
            }
            case Reply::Silent:
                while (!stop_) {  // holds the connection open and never answers
                    pollfd p{client, POLLIN, 0};
                    if (::poll(&p, 1, 20) > 0) {
                        char c;
                        // Input is read and dropped. Zero or less means the client has closed or
                        // failed, and the break leaves the while loop, not the switch.
                        if (::recv(client, &c, 1, 0) <= 0) break;
                    }
                }
                break;
        }
    }

    Reply reply_;
    std::string body_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

// The frame loop in miniature: poll once per "frame" until the request is done (bounded).
bool RunFramesUntilDone(const HttpRequest& request) {
    // At most 3000 sleeps of 5 ms, about 15 s, which is longer than the 5 s total timeout in
    // QuickOptions, so the request's own limit is reached first.
    for (int frame = 0; frame < 3000 && !request.isDone(); ++frame) {
        Http::Poll();
        if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return request.isDone();
}

// Watches the count without calling Poll, so the caller can still check the state before delivery.
// It gives up silently after about 15 s, so the caller has to assert the count.
void WaitUntilReady(std::size_t count) {
    for (int i = 0; i < 3000 && Http::readyCount() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

HttpOptions QuickOptions() {
    HttpOptions options;
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = 5000;
    options.allowPlainHttp = true;  // the loopback server speaks plain HTTP
    return options;
}

TEST(Http, FetchArrivesOnlyInALaterPoll) {
    const std::string feed = R"({"notifications": []})";
    LoopbackServer server(Reply::Ok, feed);
    HttpRequest request = Http::Get(server.url(), QuickOptions());
    EXPECT_TRUE(request.valid());
    // Holds however fast the server answers, because only Poll changes what the request shows.
    EXPECT_FALSE(request.isDone());
    EXPECT_TRUE(request.keepWaiting());

    // The transfer is over on the worker, yet the game sees nothing until the frame loop polls.
    WaitUntilReady(1);
    // Counts transfers that have finished but have not been delivered.
    ASSERT_EQ(Http::readyCount(), 1u);
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.responseCode(), 0);
    Http::Poll();
    ASSERT_TRUE(request.isDone());
    EXPECT_TRUE(request.succeeded()) << request.error();
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.body(), feed);
    EXPECT_EQ(Http::pendingCount(), 0u);
    request.Release();
    EXPECT_FALSE(request.valid());
}

TEST(Http, FailuresEndAsClearErrors) {
    HttpOptions options = QuickOptions();
    // 65536 bytes, the number expected in the error texts below.
    options.maxBodyBytes = 64 * 1024;
    struct Case {
        const char* name;
        Reply reply;
        const char* errorPiece;
        long code;
    };
    // The oversize cases keep code 200, since the status line had arrived before the transfer was
    // given up. Success must therefore be read from succeeded(), not from the code.
    const Case cases[] = {
        {"not found", Reply::NotFound, "HTTP 404", 404},
        {"oversize, length announced", Reply::HugeWithLength, "larger than 65536 bytes", 200},
        {"oversize, no length", Reply::HugeWithoutLength, "larger than 65536 bytes", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case. The request is declared after it and so goes first at the
        // end of the pass.
        LoopbackServer server(c.reply);
        HttpRequest request = Http::Get(server.url(), options);
        ASSERT_TRUE(RunFramesUntilDone(request));
        EXPECT_FALSE(request.succeeded());
        EXPECT_NE(request.error().find(c.errorPiece), std::string::npos) << request.error();
        EXPECT_EQ(request.responseCode(), c.code);
        // The limit holds for whatever part of the body a failed request keeps.
        EXPECT_LE(request.body().size(), options.maxBodyBytes);
    }
}

TEST(Http, TimeoutAndRefusedConnection) {
    {
        LoopbackServer server(Reply::Silent);
        HttpOptions options = QuickOptions();
        // The connection itself succeeds, so it is the total limit, not the connect limit, that
        // has to end this request.
        options.totalTimeoutMs = 300;
        HttpRequest request = Http::Get(server.url(), options);
        ASSERT_TRUE(RunFramesUntilDone(request));
        EXPECT_FALSE(request.succeeded());
        EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
        // No status line ever came, so the code stays 0.
        EXPECT_EQ(request.responseCode(), 0);
    }
    {
        // A port that was just free and has no listener.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        // The socket was bound but never listened, and it is closed before the request starts, so
        // connecting to this port is refused.
        const int port = ntohs(addr.sin_port);
        ::close(fd);
        HttpRequest request = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", QuickOptions());
        ASSERT_TRUE(RunFramesUntilDone(request));
        EXPECT_FALSE(request.succeeded());
        EXPECT_FALSE(request.error().empty());
        EXPECT_EQ(request.responseCode(), 0);
    }
}

TEST(Http, OtherSchemesAreRefusedAtTheNextPoll) {
    platformtest::LogRecorder log;
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/hostname", "127.0.0.1/feed", ""}) {
        HttpRequest request = Http::Get(url, QuickOptions());
        // Even a URL that can be rejected at once is reported through Poll, so callers have one
        // path for every outcome.
        EXPECT_FALSE(request.isDone()) << url;
        Http::Poll();
        ASSERT_TRUE(request.isDone()) << url;
        EXPECT_NE(request.error().find("scheme"), std::string::npos) << url;
    }
    // Plain http is refused unless asked for.
    HttpRequest plain = Http::Get("http://127.0.0.1:1/feed");
    Http::Poll();
    ASSERT_TRUE(plain.isDone());
    // QuickOptions is not used here, so plain HTTP is off. The text shows that the scheme was the
    // reason, not a failed connection.
    EXPECT_NE(plain.error().find("https only"), std::string::npos) << plain.error();
    HttpRequest none;
    // An empty request counts as done but not succeeded, so a loop waiting on it ends at once.
    EXPECT_TRUE(none.isDone());
    EXPECT_FALSE(none.succeeded());
}

TEST(Http, ReleasedRequestIsCancelledAndShutdownEndsTheRest) {
    // A server that never answers keeps both requests unfinished, so neither can end by a reply.
    LoopbackServer server(Reply::Silent);
    HttpRequest released = Http::Get(server.url(), QuickOptions());
    HttpRequest kept = Http::Get(server.url(), QuickOptions());
    released.Release();
    EXPECT_FALSE(released.valid());
    Http::Shutdown();
    // No Poll follows the shutdown, so Shutdown itself must finish the requests still held.
    EXPECT_TRUE(kept.isDone());
    EXPECT_NE(kept.error().find("cancelled"), std::string::npos) << kept.error();
    // Covers the released request as well: neither of the two may remain pending.
    EXPECT_EQ(Http::pendingCount(), 0u);
}

TEST(Http, JoinUrlBuildsFromAHostSetting) {
    platformtest::LogRecorder log;
    EXPECT_EQ(Http::JoinUrl("feeds.example.org", "/zotnotifications/zotnotifications.json"),
              "https://feeds.example.org/zotnotifications/zotnotifications.json");
    // The parts are joined by exactly one slash, whether the host brings it or, as in the first
    // case, the path does.
    EXPECT_EQ(Http::JoinUrl("https://h.example/", "a.json"), "https://h.example/a.json");
    // Extra slashes on both sides of the join collapse into one, while the given http scheme and
    // the port are kept.
    EXPECT_EQ(Http::JoinUrl("http://127.0.0.1:8080//", "//a.json"), "http://127.0.0.1:8080/a.json");
    EXPECT_EQ(Http::JoinUrl("", "a.json"), "");
    // A setting that cannot be used gives an empty string, so callers must check for that before
    // making a request.
    EXPECT_EQ(Http::JoinUrl("ftp://h.example", "a.json"), "");
    // A space in the host or a line break in the path is refused, not escaped; either would break
    // up the request line or header it ends in.
    EXPECT_EQ(Http::JoinUrl("h.example evil", "a.json"), "");
    EXPECT_EQ(Http::JoinUrl("h.example", "a\n.json"), "");
}

}  // namespace
