#include <regex>

#include "engine/services/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/Tracer.h"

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

TEST(Files, AWriteSyncsTheFolderOfEachFileThatItRenamedOnceTheRenamesAreDone) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder, record;
    fs::create_directory(folder.Path() / "a");
    fs::create_directory(folder.Path() / "b");
    Files::Write(folder.Path() / "a/two", "old");
    {
        // Every path in full, and, for each descriptor, what it is open on.
        const Tracer tracer({"-o", record.Path() / "calls", "-s", "4096", "-y", "-e",
                             "trace=rename,renameat,renameat2,fsync"});
        if (!tracer.IsTraced()) GTEST_SKIP() << "strace can't trace this process";
        Files::Write(folder.Path() / "a/one", "1");
        const Files::Content files[] = {{folder.Path() / "a/two", "2"},
                                        {folder.Path() / "b/three", "3"}};
        EXPECT_THAT(Files::WriteTogether(files), testing::IsEmpty());
    }
    // The renames onto the files, and the syncs of folders, as a draft's own sync is no concern.
    const std::string root = folder.Path().string() + "/";
    const std::regex rename(R"re(rename(?:at2?)?\(.*"[^"]*", .*"([^"]*)".*\) *= 0)re");
    const std::regex sync(R"re(fsync\(\d+<([^>]*)>\) *= 0)re");
    std::vector<std::string> calls;
    std::istringstream lines(Files::Read(record.Path() / "calls"));
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (std::regex_search(line, found, rename)) {
            calls.push_back("rename " + found[1].str().substr(root.size()));
        } else if (std::regex_search(line, found, sync) && fs::is_directory(found[1].str())) {
            calls.push_back("sync " + found[1].str().substr(root.size()));
        }
    }
    EXPECT_THAT(calls, testing::ElementsAre("rename a/one", "sync a", "rename a/two",
                                            "rename b/three", "sync a", "sync b"));
}

}  // namespace
}  // namespace Kovra
