#include "tools/files/File.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/services/Files.h"

namespace Kovra::Debug::IO {

std::string File::ConvertOSPathToEnginePath(std::string_view path) {
    std::string converted(path);
    std::ranges::replace(converted, '\\', '/');
    return converted;
}

std::string File::ConvertAssetFullPathToResourcesPath(std::string_view fullPath) {
    constexpr std::string_view Marker = "Resources/";
    const std::string path = ConvertOSPathToEnginePath(fullPath);
    const size_t at = path.find(Marker);
    if (at == std::string::npos) throw Error("\"{}\" lies in no Resources folder", fullPath);
    const std::filesystem::path rest = path.substr(at + Marker.size());
    return rest.parent_path().string() + "/" + rest.stem().string();
}

void File::SaveText(const std::filesystem::path& path, const std::string& text) {
    constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
    Files::Write(path, ByteOrderMark + text);
}

}  // namespace Kovra::Debug::IO
