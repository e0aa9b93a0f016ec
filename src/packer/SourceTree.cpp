/*
 * Lists, finds and hashes the sources of a pack, and reads and writes whole files. Hash resolves a
 * name through Locate and keeps the result in a map that threads share under a mutex. Entries are
 * never dropped, so a later change to a file goes unseen by the same tree.
 */
#include "packer/SourceTree.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Error.h"

namespace Kovra::Packing {

namespace fs = std::filesystem;

SourceTree::SourceTree(fs::path folder, fs::path base)
    : _folder(std::move(folder)), _base(std::move(base)) {
    if (!fs::is_directory(_folder)) throw Error("{} is not a folder", _folder.string());
}

std::vector<std::string> SourceTree::List() const {
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator entry(_folder), end; entry != end; ++entry) {
        const std::string leaf = entry->path().filename();
        if (leaf == "Kit" || leaf.starts_with('.') || leaf.ends_with('~')) {
            // This keeps the walk out of a skipped folder, so nothing below a Kit or a hidden
            // folder is listed.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            names.push_back(entry->path().lexically_relative(_folder).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::ranges::sort(names);
    return names;
}

fs::path SourceTree::Locate(const std::string& name) const {
    // Joining with an absolute name yields that name alone, in either folder.
    const fs::path own = _folder / name;
    return _base.empty() || fs::exists(own) ? own : _base / name;
}

std::uint64_t SourceTree::Hash(const std::string& name) {
    // The lock is held during the read as well, so a second thread asking for the same name waits
    // instead of reading it again.
    const std::scoped_lock lock(_mutex);
    const auto [known, isNew] = _hashes.try_emplace(name, 0);
    if (isNew) {
        const fs::path path = Locate(name);
        if (fs::is_regular_file(path))
            known->second = std::hash<std::string>{}(ReadWholeFile(path));
    }
    return known->second;
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read {}", path.string());
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw Error("cannot read {}", path.string());
    return bytes;
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename
    // replaces the old file.
    file.close();
    if (!file) throw Error("cannot write {}", path.string());
    fs::rename(draft, path);
}

std::string WithExtension(const std::string& name, std::string_view extension) {
    return fs::path(name).replace_extension(extension).generic_string();
}

}  // namespace Kovra::Packing
