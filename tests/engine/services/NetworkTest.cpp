/*
 * Exercises TCP connections and HTTP requests over real sockets on the loopback address. The
 * fixture owns a listener and plays the server by hand, so a test decides when a request is
 * accepted, answered or ignored. As connections and requests progress on their own, tests poll for
 * a result up to a generous limit instead of sleeping for a fixed time.
 */
#include <future>
#include <thread>

#include "engine/services/network/HttpRequest.h"
#include "engine/services/network/NetworkInterfaces.h"
#include "engine/services/network/Tcp.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using namespace std::chrono_literals;

// An upper limit, not a delay: a passing test goes on as soon as its answer is there.
constexpr auto Patience = 30s;

/// Asks until the answer is true, or patience ends.
auto Await(const auto& ask) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The answer may be a bool or a pointer that owns something, so it is kept and returned
    // instead of being asked for again.
    auto answer = ask();
    for (; !answer && std::chrono::steady_clock::now() < deadline; answer = ask()) {
        std::this_thread::sleep_for(1ms);
    }
    // Throws instead of noting a failure, as the caller can't go on with an empty answer.
    if (!answer) throw Error("Waited in vain");
    return answer;
}

// Port 0 lets the system choose a free port. The temporary listener is gone when this returns, so
// nothing listens there any more.
int ClosedPort() {
    return TcpListener(0).Port();
}

class NetworkTest : public testing::Test {
protected:
    std::unique_ptr<TcpConnection> Connect() {
        return TcpConnection::Connect("127.0.0.1", Listener.Port(), Patience);
    }
    std::unique_ptr<TcpConnection> Accept() {
        // The listener's Accept doesn't wait: it gives null while no client is there.
        return Await([&] { return Listener.Accept(); });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/time", Listener.Port()); }

    static HttpResponse ResponseOf(const HttpRequest& request) {
        Await([&] { return request.IsDone(); });
        return request.Response();
    }

    /// Answers one request, which must be a GET of the test's address.
    HttpResponse Serve(std::string_view status, std::string_view body) {
        // The request runs in the background from its construction on; this same thread could not
        // accept and answer it otherwise.
        const HttpRequest request(Url(), Patience);
        const auto client = Accept();
        std::string head;
        // The head may come in pieces, so they are joined until the blank line that ends it.
        Await([&] { return (head += client->Receive()).ends_with("\r\n\r\n"); });
        EXPECT_THAT(head, testing::StartsWith("GET /time "));
        EXPECT_FALSE(request.IsDone());
        // The connection stays open until the response is in, so the client can tell the body's
        // end only by its Content-Length.
        client->Send(
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
        return ResponseOf(request);
    }

    TcpListener Listener{0};
};

TEST_F(NetworkTest, BytesSentBeforeAClosingArriveWholeAndInOrder) {
    EXPECT_EQ(Listener.Accept(), nullptr);
    auto client = Connect();
    const auto server = Accept();
    EXPECT_EQ(client->LocalAddress(), "127.0.0.1");
    EXPECT_EQ(server->LocalPort(), Listener.Port());

    std::string sent;
    // About 3.4 MB, more than one send is likely to take. Counting makes a lost or swapped piece
    // show, and the NULs prove that bytes aren't treated as C strings.
    for (int i = 0; i < 500'000; ++i) sent += std::to_string(i) + '\0';
    client->Send(sent);
    // Dropped right after Send: closing must still deliver what is on its way.
    client.reset();

    Await([&] { return !server->IsOpen(); });
    // Bytes received before the closing can still be read after it; only then do reads come back
    // empty.
    EXPECT_EQ(server->Read(4), sent.substr(0, 4));
    // Compared within EXPECT_TRUE, so that a failure doesn't print megabytes.
    EXPECT_TRUE(server->Receive() == sent.substr(4));
    EXPECT_EQ(server->Read(1), "");
    EXPECT_THAT([&] { server->Send("late"); }, ThrowsWith("closed"));
}

TEST_F(NetworkTest, AWaitingReaderIsWokenByBytesAndByClosing) {
    const auto client = Connect();
    const auto server = Accept();
    // The async policy gives the read a thread of its own; a deferred one would start only at
    // get().
    auto reader = std::async(std::launch::async, [&] { return client->Read(1); });
    server->Send("a");
    EXPECT_EQ(reader.get(), "a");

    reader = std::async(std::launch::async, [&] { return client->Read(1); });
    // Closing from this thread must wake the blocked reader, which then gets an empty string
    // instead of an error.
    client->Close();
    EXPECT_EQ(reader.get(), "");
    Await([&] { return !server->IsOpen(); });
}

TEST_F(NetworkTest, ConnectingAndListeningSayWhatWentWrong) {
    const int closed = ClosedPort();
    EXPECT_THAT([&] { TcpConnection::Connect("127.0.0.1", closed, Patience); },
                ThrowsWith(fmt::format("127.0.0.1:{}", closed)));
    // Running out of time gives null, while a refused connection, as above, throws and names the
    // address.
    EXPECT_EQ(TcpConnection::Connect("127.0.0.1", Listener.Port(), 0ms), nullptr);
    EXPECT_THAT([&] { TcpListener{Listener.Port()}; }, ThrowsWith("Can't listen"));
    // Ports end at 65535; a silent cut to 16 bits would listen on 4464 instead.
    EXPECT_THAT([] { TcpListener{70000}; }, ThrowsWith("70000"));
}

TEST_F(NetworkTest, AGetTellsABodyFromAnErrorStatus) {
    const HttpResponse found = Serve("200 OK", R"({"st":1.5})");
    EXPECT_FALSE(found.IsNetworkError() || found.IsHttpError());
    EXPECT_EQ(found.Body, R"({"st":1.5})");

    const HttpResponse missing = Serve("404 Not Found", "");
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
}

TEST_F(NetworkTest, AGetWithoutAnAnswerIsANetworkError) {
    EXPECT_TRUE(HttpRequest("", Patience).Response().IsNetworkError());
    // The listener is there but nobody accepts or answers, so the request ends by its own time-out
    // of 50 ms.
    EXPECT_TRUE(ResponseOf(HttpRequest(Url(), 50ms)).IsNetworkError());
    // A refused connection, and a scheme other than HTTP: a file address must fail even though
    // that file could be read.
    for (const std::string& url :
         {fmt::format("http://127.0.0.1:{}/", ClosedPort()), std::string("file:///dev/null")}) {
        EXPECT_TRUE(ResponseOf(HttpRequest(url, Patience)).IsNetworkError()) << url;
    }
}

TEST_F(NetworkTest, DroppingAGetHangsUpWithoutWaitingForItsTimeOut) {
    // An hour is far beyond Patience, so a hang-up seen by Await can't come from the time-out.
    auto request = std::make_unique<HttpRequest>(Url(), 1h);
    const auto client = Accept();
    request.reset();
    EXPECT_TRUE(Await([&] { return !client->IsOpen(); }));
}

TEST_F(NetworkTest, TheDeviceHasADottedAddress) {
    EXPECT_THAT(NetworkInterfaces::Ipv4Address(),
                testing::Optional(testing::MatchesRegex(R"([0-9]+(\.[0-9]+){3})")));
}

}  // namespace
}  // namespace Kovra
