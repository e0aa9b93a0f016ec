#include <array>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

namespace Kovra {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The folders of the game, lowest first. A header includes only headers of its own layer or of a
/// lower one, and names a higher type by forward declaration.
constexpr std::array<std::string_view, 10> Layers = {
    "engine", "foundation",   "actors/status", "board", "actors",
    "modes",  "presentation", "menus",         "tools", "app",
};

/// The layer of a path below `src/`, by its longest matching folder; -1 for the packer, which is
/// a program of its own.
int LayerOf(std::string_view path) {
    int layer = -1;
    std::size_t longest = 0;
    for (int i = 0; i < std::ssize(Layers); ++i) {
        const std::string_view folder = Layers[i];
        if (folder.size() > longest && path.starts_with(folder) && path.size() > folder.size() &&
            path[folder.size()] == '/') {
            layer = i;
            longest = folder.size();
        }
    }
    return layer;
}

struct Include {
    std::string File;
    std::string Target;
    bool IsSystem = false;
};

/// Every include of the files below `src/` that end in one of `extensions`.
std::vector<Include> IncludesOf(std::initializer_list<std::string_view> extensions) {
    std::vector<Include> includes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(KOVRA_SOURCE)) {
        const std::string extension = entry.path().extension().string();
        if (std::ranges::find(extensions, extension) == extensions.end()) continue;
        const std::string file = fs::relative(entry.path(), KOVRA_SOURCE).generic_string();
        std::ifstream stream(entry.path());
        for (std::string line; std::getline(stream, line);) {
            constexpr std::string_view Directive = "#include ";
            if (!line.starts_with(Directive) || line.size() < Directive.size() + 2) continue;
            const std::string target = line.substr(Directive.size() + 1);
            includes.push_back({file, target.substr(0, target.find_first_of("\">")),
                                line[Directive.size()] == '<'});
        }
    }
    return includes;
}

TEST(LayersTest, HeadersIncludeOnlyTheirOwnLayerOrLowerOnes) {
    const std::vector<Include> includes = IncludesOf({".h"});
    ASSERT_GT(includes.size(), 500u);
    std::vector<std::string> upward;
    for (const Include& include : includes) {
        if (!include.IsSystem && LayerOf(include.Target) > LayerOf(include.File)) {
            upward.push_back(include.File + " includes " + include.Target);
        }
    }
    EXPECT_THAT(upward, IsEmpty());
}

TEST(LayersTest, OnlyTheBackendsAndTheServicesIncludeTheDeviceAndNetworkLibraries) {
    constexpr std::array<std::string_view, 7> Libraries = {"SDL",     "GL",   "EGL", "KHR",
                                                           "openssl", "curl", "asio"};
    std::vector<std::string> outside;
    for (const Include& include : IncludesOf({".h", ".cpp"})) {
        const bool isLibrary = std::ranges::any_of(Libraries, [&](std::string_view library) {
            return include.Target.starts_with(library);
        });
        if (isLibrary && include.IsSystem && !include.File.starts_with("engine/backend/") &&
            !include.File.starts_with("engine/services/") && !include.File.starts_with("packer/")) {
            outside.push_back(include.File + " includes " + include.Target);
        }
    }
    EXPECT_THAT(outside, IsEmpty());
}

}  // namespace
}  // namespace Kovra
