/*
 * Builds a small content tree on disk, takes away every right on one folder, and expects the
 * Resources constructor to throw an error that names that folder.
 */
#include "engine/services/Files.h"
#include "engine/services/Resources.h"
#include "support/EngineTest.h"
#include "support/WithoutOverride.h"

namespace Kovra {
namespace {

TEST(ResourcesTest, AFolderOfContentThatCantBeReadIsRefusedByItsPath) {
    namespace fs = std::filesystem;
    const TemporaryFolder content;
    for (const char* folder : {"Art/Open", "Art/Shut", "Sound"}) {
        fs::create_directories(content.Path() / folder);
        Files::Write(content.Path() / folder / "a.png", "");
    }
    fs::permissions(content.Path() / "Art/Shut", fs::perms::none);
    {
        // Root reads a folder whatever its mode bits say, so the refusal is expected only while
        // this guard lives.
        const WithoutOverride unprivileged;
        EXPECT_THAT([&] { Resources{{content.Path()}}; },
                    ThrowsWith(fmt::format("Can't read {}: Permission denied",
                                           (content.Path() / "Art/Shut").string())));
    }
    // The same tree then loads, so the mode alone caused the refusal.
    fs::permissions(content.Path() / "Art/Shut", fs::perms::owner_all);
    EXPECT_NO_THROW(Resources{{content.Path()}});
}

}  // namespace
}  // namespace Kovra
