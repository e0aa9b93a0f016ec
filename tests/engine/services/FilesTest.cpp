#include "engine/services/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace Kovra {
namespace {

using namespace std::string_literals;

TEST(Files, AWriteToANameThatANulWouldCutShortIsRefusedAndMakesNoFile) {
    const TemporaryFolder folder;
    // Written as far as the NUL, it would be the file "a", and a second write would find every
    // working name of "a\0b" taken.
    const std::filesystem::path cut = folder.Path() / "a\0b"s;
    const std::string refusal =
        "Can't write " + folder.Path().string() + "/a\\0b: its name holds a NUL byte";
    ASSERT_THAT([&] { Files::Write(cut, "text"); }, ThrowsWith(refusal));
    const Files::Content pair[] = {{cut, "text"}, {folder.Path() / "a\0b.debug"s, "text"}};
    EXPECT_THAT([&] { Files::WriteTogether(pair); }, ThrowsWith(refusal));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace Kovra
