#include "engine/services/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/core/Log.h"

namespace Kovra::Engine {

namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void ThrowFailure(std::string_view verb, const std::filesystem::path& path, int code) {
    throw Error("Can't {} {}: {}", verb, path.string(), std::strerror(code));
}

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Files::Files(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    std::error_code failure;
    std::filesystem::create_directories(_dataFolder, failure);
    if (failure) Log::Warning("Can't create {}: {}", _dataFolder.string(), failure.message());
}

std::filesystem::path Files::ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string Files::Read(const std::filesystem::path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) ThrowFailure("read", path, errno);
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) ThrowFailure("read", path, errno);
    return bytes;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = path.string() + std::string(DraftExtension);
    if (!WriteToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(draft.c_str());
        ThrowFailure("write", path, code);
    }
}

}  // namespace Kovra::Engine
