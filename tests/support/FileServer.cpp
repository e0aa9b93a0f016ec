/*
 * One thread accepts a connection, feeds what it receives to a frame reader and hands every
 * complete payload to Serve, which changes the files or makes a reply. Ordinary replies wait in a
 * queue, which lets Answer hold them back while the manner is not Answers; the thread tries the
 * queue again on each turn. The setters and the thread share the manner, the files and the
 * spoiling state under one mutex, while the connection and the reader are local to the thread.
 */
#include "support/FileServer.h"

#include "foundation/link/DebugTcpFrame.h"
#include "tools/link/Messages.h"

namespace Kovra {
namespace {

struct Request {
    std::string MessageType;
    std::string FileName;
    std::string TargetDirectory;

    void Describe(Fields& fields) {
        fields("MessageType", MessageType);
        fields("FileName", FileName);
        fields("TargetDirectory", TargetDirectory);
    }
};

/// The last member of an output request, exactly as it was written.
std::string DataOf(const std::string& request) {
    // The data must be the last member, with no space before the colon. In {"Data":[1]} the value
    // starts at 8 and the text has 12 characters, so 12 - 1 - 8 = 3 are kept, [1], without the
    // request's closing brace.
    constexpr std::string_view Key = R"("Data":)";
    const std::size_t start = request.find(Key) + Key.size();
    return request.substr(start, request.size() - 1 - start);
}

}  // namespace

// The thread is the last member, so it starts once the others are ready, and is stopped and joined
// before they go.
FileServer::FileServer() : _thread([this](std::stop_token stop) { Run(stop); }) {}

void FileServer::SetManner(Manner manner) {
    const std::scoped_lock lock(_mutex);
    _manner = manner;
}

void FileServer::SpoilReply(int goodReplies, std::function<std::string(const std::string&)> spoil) {
    const std::scoped_lock lock(_mutex);
    _goodReplies = goodReplies;
    _spoil = std::move(spoil);
}

void FileServer::RepeatReply(int goodReplies) {
    const std::scoped_lock lock(_mutex);
    _repeatAfter = goodReplies;
}

void FileServer::Store(const std::string& path, std::string text) {
    const std::scoped_lock lock(_mutex);
    _files[path] = std::move(text);
}

std::string FileServer::Read(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    return _files.contains(path) ? _files[path] : "";
}

void FileServer::Run(std::stop_token stop) {
    std::unique_ptr<TcpConnection> connection;
    DebugTcpFrame::Reader reader;
    while (!stop.stop_requested()) {
        if (auto next = _listener.Accept()) {
            connection = std::move(next);
            // Half a frame or an unsent reply from the old connection must not run into the new
            // one. A spoiling that is still due stays due.
            reader = {};
            _replies.clear();
            const std::scoped_lock lock(_mutex);
            _repeatAfter.reset();
        }
        if (connection) {
            reader.Append(connection->Receive());
            while (const auto frame = reader.Next()) Serve(frame->Payload, *connection);
            // Serve takes the same mutex, which isn't recursive, so it is locked here only after
            // the frames are served.
            const std::scoped_lock lock(_mutex);
            Answer(*connection);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void FileServer::Serve(const std::string& request, TcpConnection& connection) {
    const std::scoped_lock lock(_mutex);
    if (_manner == Manner::HangsUp) connection.Close();
    if (!connection.IsOpen()) return;

    const auto [type, fileName, directory] = FromJson<Request>(request);
    const auto reply = [&](const std::string& text) {
        // With 2 good replies the count passes at 2 and 1, and the third reply is spoiled. It
        // bypasses the queue, and the exchange disarms the spoiling.
        if (_spoil && _goodReplies-- <= 0) {
            connection.Send(std::exchange(_spoil, nullptr)(text));
            return connection.Close();
        }
        // With 1 good reply, A, B and C go out as A, A and B: each late turn sends the stored
        // reply and stores its own.
        const bool isBehind = _repeatAfter && (*_repeatAfter)-- <= 0;
        _replies.push_back(isBehind ? std::exchange(_lastReply, text) : text);
        _lastReply = text;
        Answer(connection);
    };
    if (type == "OutPut") {
        _files[fileName] = DataOf(request);
    } else if (type == "ExistFile") {
        reply(ToJson(Debug::StageEditor::ExistFileData{_files.contains(fileName)}));
    } else if (type == "ReadFile") {
        reply(_files[fileName]);
    } else if (type == "GetFileList") {
        Debug::StageEditor::FileListData list;
        for (const auto& [path, text] : _files) {
            // The slash keeps "./Stage" from matching "./StageOld/a.json"; "./Stage/a.json" is
            // listed as "a.json".
            if (path.starts_with(directory + "/"))
                list.FileList.push_back(path.substr(directory.size() + 1));
        }
        reply(ToJson(list));
    }
}

void FileServer::Answer(TcpConnection& connection) {
    if (_manner != Manner::Answers) return;
    try {
        for (; !_replies.empty() && connection.IsOpen(); _replies.pop_front()) {
            connection.Send(DebugTcpFrame::Encode(_replies.front()));
        }
    } catch (const Error&) {
        // The client has gone, and with it what was owed to it.
    }
}

}  // namespace Kovra
