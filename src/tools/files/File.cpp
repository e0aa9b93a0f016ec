/*
 * Carries whole texts between memory and storage, and rewrites asset paths into the form that
 * names a resource. Local saves put a byte-order mark in front and reads take it off, so callers
 * handle the text without it. Server saves instead send a ready-made request and then wait.
 */
#include "tools/files/File.h"

#include <algorithm>
#include <thread>

#include "engine/core/Error.h"
#include "engine/services/Files.h"
#include "tools/link/Client.h"

namespace Kovra::Debug::IO {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// The server doesn't answer a save, so it is given this long to store the file.
constexpr std::chrono::seconds UploadPause(1);

}  // namespace

std::string File::ConvertOSPathToEnginePath(std::string_view path) {
    std::string converted(path);
    std::ranges::replace(converted, '\\', '/');
    return converted;
}

std::string File::ConvertAssetFullPathToResourcesPath(std::string_view fullPath) {
    constexpr std::string_view Marker = "Resources/";
    // Slashes are unified before the search, so that a backslashed path matches the marker too:
    // "C:\Game\Resources\Sound\hit.ogg" gives "Sound/hit".
    const std::string path = ConvertOSPathToEnginePath(fullPath);
    const size_t at = path.find(Marker);
    if (at == std::string::npos) throw Error("\"{}\" lies in no Resources folder", fullPath);
    const std::filesystem::path rest = path.substr(at + Marker.size());
    return rest.parent_path().string() + "/" + rest.stem().string();
}

std::string File::ReadText(const std::filesystem::path& path, std::size_t longest) {
    // Only a plain file: a pipe would hold the game until something writes into it.
    const std::string text = Files::ReadOwn(path, longest);
    // The mark is optional: a file written without one is returned whole.
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string File::WithByteOrderMark(std::string_view text) {
    return std::string(ByteOrderMark).append(text);
}

void File::SaveText(const std::filesystem::path& path, std::string_view text) {
    Files::Write(path, WithByteOrderMark(text));
}

void File::Upload(const std::string& path, const std::string& request,
                  TcpServer::Client* tcpServer) {
    // A null client is caught before `Send` is called, and either failure throws without the
    // pause.
    if (!tcpServer || !tcpServer->Send(request)) {
        throw Error("Can't save {}: the file server is not connected", path);
    }
    std::this_thread::sleep_for(UploadPause);
}

}  // namespace Kovra::Debug::IO
