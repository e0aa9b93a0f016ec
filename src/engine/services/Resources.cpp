/*
 * Indexes the content folders once, at construction, and answers every later lookup from that
 * index, so a file added afterwards isn't found. Each path goes through `KeyOf` before it is
 * looked up or stored, which makes the index and the asset cache agree on letter case. The readers
 * build on one another: JSON on bytes, and bytes on `FilePath`, which throws for an unknown path.
 */
#include "engine/services/Resources.h"

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/services/Files.h"

namespace Kovra::Engine {

namespace {

// Folds ASCII letters only, whatever the locale; the bytes of other characters stay as they are
// and must match exactly.
std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

}  // namespace

Resources::Resources(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            throw Error("The content folder {} is missing: run scripts/build", folder.string());
        }
        // By hand, since the iterator's own failure doesn't name the folder that it couldn't enter,
        // which is the last entry that it reached.
        std::filesystem::path reached = folder;
        std::error_code failure;
        for (std::filesystem::recursive_directory_iterator file(folder, failure), end;
             !failure && file != end; file.increment(failure)) {
            reached = file->path();
            if (!file->is_regular_file() || reached.filename().string().starts_with('.')) continue;
            // With the folder "content", "content/UI/Logo.png" gets the path "UI/Logo" and the key
            // "ui/logo". The whole entry is replaced when a key comes again, so `List` shows the
            // spelling of the file that won.
            const std::string path = reached.lexically_relative(folder).replace_extension();
            _entries[KeyOf(path)] = {path, reached};
        }
        if (failure) throw Error("Can't read {}: {}", reached.string(), failure.message());
    }
}

bool Resources::Exists(std::string_view path) {
    return Get()._entries.contains(KeyOf(path));
}

const std::filesystem::path& Resources::FilePath(std::string_view path) {
    const auto found = Get()._entries.find(KeyOf(path));
    if (found == Get()._entries.end()) throw Error("there is no resource \"{}\"", path);
    return found->second.File;
}

std::string Resources::ReadBytes(std::string_view path) {
    return Files::Read(FilePath(path));
}

Task<std::string> Resources::ReadBytesAsync(std::string_view path) {
    // The job gets its own copy of the path, as the caller's text may be gone by the time it runs.
    // The lookup happens in the job too.
    return TaskPool::Run([path = std::string(path)] { return ReadBytes(path); });
}

std::shared_ptr<const Json> Resources::ReadJson(std::string_view path) {
    const std::string text = ReadBytes(path);
    try {
        return std::make_shared<Json>(ParseJson(text));
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::string prefix = KeyOf(folder);
    // The separator keeps "ui" from matching "uistyle/button". An empty folder stays an empty
    // prefix, which matches everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    for (const auto& [key, entry] : Get()._entries) {
        if (key.starts_with(prefix)) paths.push_back(entry.Path);
    }
    // The entries lie in a hash map, which has no order of its own. Sorting goes by bytes, so
    // "Zoo" comes before "apple".
    std::ranges::sort(paths);
    return paths;
}

void Resources::UnloadUnused() {
    // Again and again, because an asset that goes may have been the last to hold another.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() <= 1; };
    while (std::erase_if(Get()._assets, isUnused) > 0) {
    }
    // A scene leaves many small holes in the heap, which would otherwise stay resident.
    malloc_trim(0);
}

// The type is part of the key, so one path can hold assets of several types side by side.
std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path) const {
    const auto found = _assets.find({type, KeyOf(path)});
    return found == _assets.end() ? nullptr : found->second;
}

void Resources::Cache(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    _assets[{type, KeyOf(path)}] = std::move(asset);
}

}  // namespace Kovra::Engine
