#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "engine/core/Task.h"

namespace Kovra::Engine {

namespace Detail {
/// Defined in Fields.h, which whoever loads a record includes.
template <class T>
std::shared_ptr<T> LoadRecordAsset(std::string_view path);
}  // namespace Detail

/// The packed content, by resource path: a file's path without its extension, in any letter case.
class Resources : public Service<Resources> {
public:
    /// A later folder's files hide an earlier one's. Throws when a folder is missing.
    explicit Resources(const std::vector<std::filesystem::path>& folders);

    static bool Exists(std::string_view path);
    /// These throw for a path without a resource.
    static const std::filesystem::path& FilePath(std::string_view path);
    static std::string ReadBytes(std::string_view path);
    static Task<std::string> ReadBytesAsync(std::string_view path);
    static std::shared_ptr<const Json> ReadJson(std::string_view path);

    /// The paths, as they are spelt, of all resources in `folder` and below, in order.
    static std::vector<std::string> List(std::string_view folder);

    /// The asset at `path`, shared with everyone who asks for it. `T` either has
    /// `static std::shared_ptr<T> Load(std::string_view path)` or is a record, which is read
    /// strictly from JSON. Throws when the asset is missing or faulty.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<void> asset = Get().Cached(typeid(T), path);
        if (!asset) {
            if constexpr (requires { T::Load(path); }) {
                asset = T::Load(path);
            } else {
                asset = Detail::LoadRecordAsset<T>(path);
            }
            Get().Cache(typeid(T), path, asset);
        }
        return std::static_pointer_cast<T>(std::move(asset));
    }

    /// Null for a path without a resource.
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    /// Lets go of the assets that nobody else holds.
    static void UnloadUnused();

private:
    struct Entry {
        std::string Path;
        std::filesystem::path File;
    };

    std::shared_ptr<void> Cached(std::type_index type, std::string_view path) const;
    void Cache(std::type_index type, std::string_view path, std::shared_ptr<void> asset);

    std::unordered_map<std::string, Entry> _entries;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
};

}  // namespace Kovra::Engine
