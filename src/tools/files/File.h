#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/link/Messages.h"

namespace Kovra::Debug::TcpServer {
class Client;
}

namespace Kovra::Debug::IO {

/// The plain JSON files that developers read: play logs and edited stages.
class File {
public:
    /// Where a file goes: to the desktop's file server, or onto this device.
    enum class Target { Server, Local };

    /// The longest local file that is read, in bytes: far more than any stage or twin holds, so
    /// that no such file is refused.
    static constexpr std::size_t LongestText = 64 << 20;

    /// Turns every backslash into a slash.
    static std::string ConvertOSPathToEnginePath(std::string_view path);
    /// What follows the first "Resources/", as folder, slash and name without its last extension.
    /// Throws for a path that has no such part.
    static std::string ConvertAssetFullPathToResourcesPath(std::string_view fullPath);

    /// Creates or replaces a file, or throws. A local one is UTF-8 with a byte-order mark, and its
    /// folder must exist. The server's takes a connected client, and holds the caller for a second.
    template <Record T>
    static void Save(const std::string& saveFilePath, const T& saveData,
                     Target type = Target::Local, TcpServer::Client* tcpServer = nullptr) {
        if (type == Target::Local) return SaveText(saveFilePath, ToJson(saveData));
        Upload(saveFilePath,
               TcpServer::MessageBuilder::CreateOutPutObjectMessage(
                   saveData, TcpServer::MessageTarget::File, saveFilePath),
               tcpServer);
    }

    /// What a local file of the record holds.
    template <Record T>
    static std::string LocalText(const T& saveData) {
        return WithByteOrderMark(ToJson(saveData));
    }
    /// A local file's text without its byte-order mark. Throws when it can't be read, when it is
    /// no plain file, such as a folder, a pipe or a device, or when it is longer than `longest`.
    static std::string ReadText(const std::filesystem::path& path,
                                std::size_t longest = LongestText);
    /// Sends a request that stores the file at `path` on the server, or throws.
    static void Upload(const std::string& path, const std::string& request,
                       TcpServer::Client* tcpServer);

private:
    static std::string WithByteOrderMark(std::string_view text);
    static void SaveText(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Kovra::Debug::IO
