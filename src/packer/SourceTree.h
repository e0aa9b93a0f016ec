#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Kovra::Packing {

/// The files that a pack reads, by their names relative to the content folder. A name that the
/// folder lacks is looked up in the base folder, if there is one; an absolute name stands for
/// itself.
class SourceTree {
public:
    SourceTree(std::filesystem::path folder, std::filesystem::path base);

    /// The folder's own sources, sorted, without hidden files and without what lies in a `Kit`.
    std::vector<std::string> List() const;

    /// Where the file is, or would be if it existed.
    std::filesystem::path Locate(const std::string& name) const;

    /// A hash of the file's content, 0 for a missing file. Each is read once; thread-safe.
    std::uint64_t Hash(const std::string& name);

private:
    std::filesystem::path _folder;
    std::filesystem::path _base;
    std::mutex _mutex;
    std::map<std::string, std::uint64_t> _hashes;
};

std::string ReadWholeFile(const std::filesystem::path& path);

/// Makes the file's folder if need be, and replaces the file in one step.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// The name with another extension (given with its dot), or with none.
std::string WithExtension(const std::string& name, std::string_view extension = "");

}  // namespace Kovra::Packing
