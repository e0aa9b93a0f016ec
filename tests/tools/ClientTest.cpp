/*
 * Checks messages framed as "length:payload" and the client that carries them over a loopback
 * socket. The frame tests cut a stream at several sizes and expect the same result each time. The
 * client tests play the server by hand: the fixture connects `Link` to `Listener` and keeps the
 * accepted end as `Peer`. The client's callbacks write into one list under a mutex, and a test
 * reads that list after waiting for "disconnected", so one side must end the link first.
 */
#include <condition_variable>

#include "engine/services/network/Tcp.h"
#include "support/EngineTest.h"
#include "tools/link/Client.h"
#include "tools/link/IpAddressGetter.h"
#include "tools/link/TcpReceive.h"

namespace Kovra {
namespace {

using namespace Debug::TcpServer;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// The payloads, and the faults after a "!", of a stream that arrives in pieces of that size.
Texts Decode(std::string_view stream, std::size_t pieceSize) {
    Texts found;
    const auto note = [&](const DebugTcpFrame& frame) {
        found.push_back(frame.Fault.empty() ? frame.Payload : "!" + frame.Fault);
    };
    DebugTcpFrame::Reader reader;
    // `substr` stops at the end of the stream, so the last piece may be shorter: "0:1:a" in threes
    // arrives as "0:1" and ":a".
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        // One piece can complete several frames, or none, so the reader is drained before the next
        // piece goes in.
        reader.Append(stream.substr(at, pieceSize));
        while (const auto frame = reader.Next()) note(*frame);
    }
    // A frame that is cut off shows itself at the end of the stream. Until then "12:abcde" merely
    // waits for 7 more bytes.
    if (const auto frame = reader.Finish()) note(*frame);
    return found;
}

TEST(DebugTcpFrameTest, ReadsTheSameHoweverTheStreamIsSplit) {
    const std::string malformed = "!malformed message from server (message header not an integer)";
    // Reading goes on after a fault, which is why most cases end in a good "c". In ":2:ab +1 :c"
    // the empty header yields nothing, and the blanks and the sign around 1 are accepted.
    const std::pair<std::string, Texts> cases[] = {
        {"3:a:b1:c", {"a:b", "c"}},
        {"0:1:a", {"!no content read", "a"}},
        {":2:ab +1 :c", {"ab", "c"}},
        {"ab:1:c", {malformed, "c"}},
        {"-4:1:c", {"!header value of -4 is out of range", "c"}},
        {"9000000000000:1:c", {"!header value of 9000000000000 is out of range", "c"}},
        {std::string(64, '7') + "1:c", {malformed, malformed, "c"}},
        {"12:abcde", {"!content length 5 bytes does not match header value of 12"}},
    };
    for (const auto& [stream, expected] : cases) {
        // Size 1 splits headers as well as payloads, and 100 is longer than the longest stream
        // here (67 bytes), so that one arrives whole.
        for (const std::size_t pieceSize : {1, 3, 100})
            EXPECT_EQ(Decode(stream, pieceSize), expected) << stream;
    }
}

// Whole strings are compared, so a member that moves fails the test as surely as one that changes.
TEST(FileServerRequestTest, ListsItsMembersInOrder) {
    const std::string head = R"({"Client":")" +
                             Debug::IpAddress::IpAddressGetter::GetIpv4Address().value() +
                             R"(","MessageType":)";
    EXPECT_EQ(Client::CreateFileListMessage("./Stage"),
              head + R"("GetFileList","OutPutTarget":"","TargetDirectory":"./Stage"})");
    EXPECT_EQ(Client::CreateExistFileMessage("a"),
              head + R"("ExistFile","OutPutTarget":"","FileName":"a"})");
    // The name "a" is dropped for the console and kept for a file, where an object is also
    // embedded as JSON and not as a quoted string.
    EXPECT_EQ(Client::CreateOutPutStringMessage("hi", MessageTarget::Console, "a"),
              head + R"("OutPut","OutPutTarget":"Console","FileName":"","Data":"hi"})");
    EXPECT_EQ(Client::CreateOutPutObjectMessage(Debug::StageEditor::ExistFileData{},
                                                MessageTarget::File, "a"),
              head + R"("OutPut","OutPutTarget":"File","FileName":"a","Data":{"Exist":false}})");
}

/// A client whose peer the test plays by hand. `Heard` notes every callback.
class ClientTest : public LoggedTest {
protected:
    // Connecting doesn't wait for the test to accept, so `Accept` is polled until it hands over
    // the other end.
    ClientTest() {
        Link = std::make_unique<Client>(
            "127.0.0.1", Listener->Port(), [this] { return Hear("connected"); },
            [this] { return Hear("disconnected"); },
            [this](const std::string& text) { return Hear(text); }, true);
        while (!(Peer = Listener->Accept())) std::this_thread::yield();
    }

    bool Hear(const std::string& text) {
        const std::scoped_lock lock(_mutex);
        _heard.push_back(text);
        _changed.notify_all();
        return true;
    }

    // After 20 seconds the wait gives up and returns what was heard, so a missing disconnection
    // fails the comparison and doesn't hang the run.
    Texts HeardUntilDisconnected() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, 20s,
                          [this] { return !_heard.empty() && _heard.back() == "disconnected"; });
        return _heard;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    Texts _heard;

protected:
    TaskPool Pool;
    std::optional<TcpListener> Listener{0};
    std::unique_ptr<TcpConnection> Peer;
    // Declared last and so destroyed first: the mutex, the list and the pool outlive the client
    // whose callbacks use them.
    std::unique_ptr<Client> Link;
};

// The pieces cut the header "5000" in two and its payload after 7 bytes. Then "0:" has no content,
// "ab:" is malformed, "2:ok" is whole and "12:short" lacks 7 bytes.
TEST_F(ClientTest, DeliversOnlyWholeFramesAndTakesTheEndOfTheStreamAsADisconnection) {
    const std::string big(5000, 'x');
    for (const std::string& piece :
         Texts{"50", "00:" + big.substr(0, 7), big.substr(7), "0:ab:2:ok", "12:short"}) {
        Peer->Send(piece);
    }
    Peer.reset();

    EXPECT_THAT(HeardUntilDisconnected(), ElementsAre("connected", big, "ok", "disconnected"));
    EXPECT_TRUE(Logged.Contains("*** MessageRead no content read"));
    EXPECT_TRUE(Logged.Contains(
        "*** MessageRead content length 5 bytes does not match header value of 12"));
    EXPECT_FALSE(Link->IsConnected());
    EXPECT_FALSE(Link->Send("late"));
    EXPECT_FALSE(Link->MessageRead());
}

TEST_F(ClientTest, SendsFromSeveralThreadsNeverInterleave) {
    const std::string first(100'000, 'a'), second(100'000, 'b');
    // The two sends race, so either order is right, as long as each frame stays in one piece.
    const Task<bool> pending = Link->SendAsync(first);
    EXPECT_TRUE(Link->Send(second));
    pending.Wait();
    EXPECT_TRUE(pending.Result());
    EXPECT_TRUE(Link->Send(""));
    // Ending the client closes the stream, and the empty read that follows ends the loop below.
    Link.reset();

    std::string stream;
    for (std::string bytes; !(bytes = Peer->Read(1 << 20)).empty();) stream += bytes;
    EXPECT_TRUE(stream == "100000:" + first + "100000:" + second + "0:" ||
                stream == "100000:" + second + "100000:" + first + "0:");
}

TEST_F(ClientTest, DisposingEndsTheWaitForASilentServer) {
    // 99 bytes are announced and 14 sent, so the client is still waiting inside a frame when it is
    // disposed of.
    Peer->Send("99:never finished");
    Link->Dispose();
    // A second call must do nothing more: "disconnected" is expected once.
    Link->Dispose();
    EXPECT_THAT(HeardUntilDisconnected(), ElementsAre("connected", "disconnected"));
    const Task<bool> late = Link->SendAsync("late");
    late.Wait();
    EXPECT_FALSE(late.Result());
}

TEST_F(ClientTest, TheReplySlotPassesATextBetweenThreads) {
    Client client("127.0.0.1", Listener->Port(), nullptr, nullptr, &TcpReceive::MessageReceived,
                  false);
    while (!(Peer = Listener->Accept())) std::this_thread::yield();
    for (const std::string text : {"one", "two"}) {
        // Empties the slot first, or the second round could take the first round's text for its
        // own.
        TcpReceive::SetReceiveData("");
        Peer->Send(DebugTcpFrame::Encode(text));
        EXPECT_EQ(TcpReceive::ReceiveData(20s), text);
    }
}

TEST_F(ClientTest, AFailedConnectSaysWhy) {
    const auto connect = [](std::string host, int port) {
        return [=] { Client(host, port, nullptr, nullptr, &TcpReceive::MessageReceived, false); };
    };
    const int port = Listener->Port();
    // With the listener gone nothing accepts on the port, so the first case is refused by the
    // system; the other two are refused for their arguments.
    Listener.reset();
    EXPECT_THAT(connect("127.0.0.1", port), ThrowsWith("refused"));
    EXPECT_THAT(connect("", port), ThrowsWith("serverIp"));
    EXPECT_THAT(connect("127.0.0.1", 0), ThrowsWith("serverPort"));
}

}  // namespace
}  // namespace Kovra
