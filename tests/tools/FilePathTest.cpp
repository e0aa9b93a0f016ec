/*
 * Checks that a full path, with either kind of slash, is cut to what follows its resources folder,
 * without the last extension, and that a path without that folder is refused by name.
 */
#include "support/EngineTest.h"
#include "tools/files/File.h"

namespace Kovra::Debug::IO {
namespace {

TEST(FilePathTest, AFullPathBecomesAResourcePath) {
    // The first such folder counts, so a second one stays in the result.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/Local/Resources/Data/PlayLog/Brenna/1_2.log.json", "Data/PlayLog/Brenna/1_2.log"},
        {"C:\\d\\Resources\\Data\\Resources\\a.json", "Data/Resources/a"},
        {"/d/Resources/a.json", "/a"},
    };
    for (const auto& [full, resource] : cases) {
        EXPECT_EQ(File::ConvertAssetFullPathToResourcesPath(full), resource);
    }
    EXPECT_THAT([] { File::ConvertAssetFullPathToResourcesPath("/d/a.json"); },
                ThrowsWith("/d/a.json"));
}

}  // namespace
}  // namespace Kovra::Debug::IO
