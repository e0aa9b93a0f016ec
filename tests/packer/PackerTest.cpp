/*
 * Packs small source trees in a temporary folder and inspects what comes out. Tests write sources
 * with Put, run Repack, and then read the outputs as text, decrypted data, atlas pixels or sound
 * measurements. Repack also returns the names of what was made anew, which is how the incremental
 * behaviour is observed. Source and output folders persist within a test, so consecutive packs
 * build on each other.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/services/Png.h"
#include "foundation/storage/AesCrypter.h"
#include "packer/Packer.h"
#include "packer/SourceTree.h"
#include "packer/Tool.h"

namespace Kovra::Packing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The attributes are pasted into the svg tag as they are, which lets a test add data-border,
// data-pivot or data-atlas.
std::string Svg(int width, int height, const char* fill, const char* attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>
                          <rect width="100%" height="100%" fill="{}"/></svg>)",
                       width, height, attributes, fill);
}

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        std::string pattern = fs::temp_directory_path() / "kovra-packer-test-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer.
        _root = mkdtemp(pattern.data());
        _options = {_root / "content", _root / "packed"};
        Put("Scene/Kit/prelude.lua", ReadWholeFile(KOVRA_CONTENT_SOURCE "/Scene/Kit/prelude.lua"));
        // Decrypted uses this same pair. A test that changes the keys can no longer read its
        // encrypted outputs through that helper.
        Put("settings.json", R"({"KeyCode":"key","SaltCode":"salt"})");
    }
    ~PackerTest() override { fs::remove_all(_root); }

    void Put(const std::string& name, std::string_view text) {
        // Follows the current options, so after a test switches folders, later sources land in the
        // new tree.
        WriteWholeFile(_options.Source / name, text);
    }
    std::string Output(const std::string& name) { return ReadWholeFile(_options.Output / name); }
    bool HasOutput(const std::string& name) { return exists(_options.Output / name); }
    std::string Decrypted(const std::string& name) {
        return AesCrypter("key", "salt").CryptProcess(Output(name), true);
    }

    /// What a pack, which must succeed, made anew.
    std::vector<std::string> Repack() {
        const PackReport report = Pack(_options);
        // The check does not stop the test, because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_THAT(report.Errors, IsEmpty());
        return report.Packed;
    }

    /// Expects the sprite's rectangle and the pixel beyond each corner to have the colour.
    void ExpectSprite(const std::string& path, Color colour) {
        const auto sprite = nlohmann::json::parse(Output(path + ".sprite"));
        const Bitmap atlas = Png::Decode(Output(sprite["texture"].get<std::string>() + ".png"));
        const auto [left, top, width, height] = sprite["rect"].get<std::array<int, 4>>();
        // Nine points are sampled, eight of them on or outside the edge. For a rect of [10, 20, 8,
        // 30] they are x 9, 14, 18 and y 19, 35, 50. The picture's edge must therefore be repeated
        // around it in the atlas. A sprite with its own texture starts at 0, 0 and has no such
        // margin, so it cannot be checked this way.
        for (const int y : {top - 1, top + height / 2, top + height}) {
            for (const int x : {left - 1, left + width / 2, left + width}) {
                EXPECT_EQ(atlas.At(x, y), colour) << path;
            }
        }
    }

    double SoundStatistic(const std::string& name, const std::string& label) {
        const std::string table = RunTool({"sox", _options.Output / name, "-n", "stats"});
        // Takes the first number after the label; stod skips the blanks before it and ignores what
        // follows.
        return std::stod(table.substr(table.find(label) + label.size()));
    }

    fs::path _root;
    PackOptions _options;
};

TEST_F(PackerTest, EvaluatesScenes) {
    // Nil and false entries vanish and the nested list is flattened, so A and B both become direct
    // children of Root.
    Put("Scene/Kit/parts.lua", "return { Object 'A', nil, false, { Object 'B' {} } }");
    Put("Scene/Main.lua", R"(
        local root = Object "Root" { position = {2.0, 0.8}, require "Kit.parts",
                                     Button { onClick = SetActive("A", false), list = {} } }
        root.active = false
        root { Image {} }
        return Scene { root })");
    Repack();
    // Objects go to children and the rest to components, whichever order they were written in.
    // Changes made after construction count too: active is false and Image follows Button. Keys
    // come out sorted, 2.0 is written as 2, and an empty table becomes a list.
    EXPECT_EQ(Output("Scene/Main.json"),
              R"({"objects":[{"active":false,"children":[)"
              R"({"children":[],"components":[],"name":"A"},)"
              R"({"children":[],"components":[],"name":"B"}],"components":[)"
              R"({"$type":"Button","list":[],)"
              R"("onClick":{"argument":false,"method":"SetActive","target":"A"}},)"
              R"({"$type":"Image"}],"name":"Root","position":[2,0.8]}]})");
    // Modules in a Kit folder are there to be required and yield no output of their own.
    EXPECT_FALSE(HasOutput("Scene/Kit"));
}

TEST_F(PackerTest, EncryptsScriptsAndDataButNotAssets) {
    Put("Lua/Menu/Title.lua", "function Start() end");
    Put("Data/Kit/rows.lua", "return {1, 2}");
    Put("Data/Table.lua", "return { Rows = require 'Data.Kit.rows' }");
    Put("Data/Stage.json", R"({"ID": 1})");
    Put("Data/Look.lua", "return Asset { glow = true }");
    Repack();
    EXPECT_EQ(Decrypted("Lua/Menu/Title.bytes"), "function Start() end");
    // A data table is evaluated, modules included, and encrypted as JSON. The JSON source below
    // keeps even its space, so it is encrypted without being rewritten.
    EXPECT_EQ(Decrypted("Data/Table.bytes"), R"({"Rows":[1,2]})");
    EXPECT_EQ(Decrypted("Data/Stage.bytes"), R"({"ID": 1})");
    EXPECT_EQ(Output("Data/Look.json"), R"({"glow":true})");
}

TEST_F(PackerTest, RemakesOnlyWhatChanged) {
    Put("Scene/Kit/inner.lua", "return 1");
    Put("Scene/Kit/outer.lua", "return require 'Kit.inner'");
    Put("User.lua", "return Asset { n = require 'Kit.outer' }");
    Put("Other.lua", "return Asset { n = 0 }");
    Put("Lua/Script.lua", "");
    Repack();

    // The copies have new paths and normally new times, so an empty result means that neither
    // makes a source look changed.
    fs::copy(_options.Source, _root / "content2", fs::copy_options::recursive);
    fs::copy(_options.Output, _root / "packed2", fs::copy_options::recursive);
    _options = {_root / "content2", _root / "packed2"};
    EXPECT_THAT(Repack(), IsEmpty());

    Put("Scene/Kit/inner.lua", "return 2");
    // The change reaches User.lua through two requires, inner by way of outer.
    EXPECT_THAT(Repack(), ElementsAre("User.lua"));
    EXPECT_EQ(Output("User.json"), R"({"n":2})");

    Put("settings.json", R"({"KeyCode":"new key","SaltCode":"salt"})");
    // New keys affect what is encrypted. The plain assets Other.lua and User.lua stay as they are.
    EXPECT_THAT(Repack(), ElementsAre("Lua/Script.lua", "settings.json"));

    // A missing output is made again although its source is unchanged, and an output whose source
    // is gone is removed.
    fs::remove(_options.Output / "Other.json");
    fs::remove(_options.Source / "User.lua");
    EXPECT_THAT(Repack(), ElementsAre("Other.lua"));
    EXPECT_FALSE(HasOutput("User.json"));
}

TEST_F(PackerTest, KeepsAtlasesInStepWithTheirPictures) {
    Put("Art/Ui/red.svg", Svg(20, 10, "#ff000080", "data-border='1 2 3 4' data-pivot='0 0.25'"));
    Put("Art/Ui/Icons/green.svg", Svg(8, 30, "#00ff00"));
    Put("Art/Ui/own.svg", Svg(4, 4, "#fff", "data-atlas='none'"));
    Repack();
    // The alpha byte 80 is 128 in decimal, hence 128 / 255.
    ExpectSprite("Art/Ui/red", {1, 0, 0, 128 / 255.0f});
    ExpectSprite("Art/Ui/Icons/green", {0, 1, 0, 1});
    EXPECT_THAT(Output("Art/Ui/red.sprite"), HasSubstr(R"("border":[1,2,3,4],"pivot":[0,0.25])"));
    EXPECT_THAT(Output("Art/Ui/own.sprite"), HasSubstr(R"("Texture/Art/Ui/own","rect":[0,0,4,4])"));

    Put("Art/Ui/own.svg", Svg(40, 40, "#0000ff"));
    // Without data-atlas='none' the picture moves into the atlas, so the atlas is remade as well
    // and the separate texture disappears.
    EXPECT_THAT(Repack(), ElementsAre("Art/Ui/own.svg", "Atlas/Ui"));
    ExpectSprite("Art/Ui/own", {0, 0, 1, 1});
    // Red itself did not change, but its sprite must still point at its pixels in the remade
    // atlas.
    ExpectSprite("Art/Ui/red", {1, 0, 0, 128 / 255.0f});
    EXPECT_FALSE(HasOutput("Texture/Art/Ui/own.png"));

    // A width of 513 gets a texture of its own, while the 512 pixel squares of the next test go
    // into an atlas.
    Put("Art/Ui/own.svg", Svg(513, 4, "#0000ff"));
    fs::remove(_options.Source / "Art/Ui/red.svg");
    Repack();
    EXPECT_THAT(Output("Art/Ui/own.sprite"), HasSubstr("Texture/Art/Ui/own"));
    EXPECT_FALSE(HasOutput("Art/Ui/red.sprite"));
}

TEST_F(PackerTest, OpensAnotherPageWhenAnAtlasIsFull) {
    for (int i = 0; i < 10; ++i) {
        // The last picture alone is red, so a sprite that named the wrong page or place would read
        // green.
        Put(fmt::format("Art/Big/{}.svg", i), Svg(512, 512, i == 9 ? "#ff0000" : "#00ff00"));
    }
    Repack();
    EXPECT_THAT(Output("Art/Big/9.sprite"), HasSubstr("Atlas/Big-2"));
    ExpectSprite("Art/Big/9", {1, 0, 0, 1});
}

TEST_F(PackerTest, AnOverlayBorrowsModulesAndKeysButNotAtlasNames) {
    Put("Scene/Kit/size.lua", "return 7");
    // The third option is the tree borrowed from. The right side is evaluated first, so
    // _options.Source still means the old folder, where size.lua was just put.
    _options = {_root / "overlay", _root / "packed", _options.Source};
    Put("Data/Probe.lua", "return { require 'Kit.size' }");
    Put("Art/Ui/dot.svg", Svg(2, 2, "#fff"));
    Repack();
    // The overlay has no settings.json, so decrypting with the usual pair shows that the borrowed
    // keys were used.
    EXPECT_EQ(Decrypted("Data/Probe.bytes"), "[7]");
    EXPECT_FALSE(HasOutput("Atlas/Ui.png"));
    ExpectSprite("Art/Ui/dot", {1, 1, 1, 1});
}

TEST_F(PackerTest, RendersLoopsToTheSampleAndSetsLevels) {
    Put("Loop.abc", "X:1\n%%loop 4\nM:4/4\nL:1/4\nQ:1/4=160\nK:C\nCEGc|\n");
    Put("Beep.sox",
        "# Two tones.\npeak -20\nlayer synth 0.2 sine 440\n"
        "layer synth 0.2 sine 660 pad 0.3 1\nmaster lowpass 4000\n");
    Repack();
    // Four quarter notes at 160 per minute last 4 * 60 / 160 = 1.5 seconds, which is 66150 samples
    // at 44100 per second.
    EXPECT_EQ(RunTool({"sox", "--info", "-s", _options.Output / "Loop.ogg"}), "66150\n");
    EXPECT_NEAR(SoundStatistic("Loop.ogg", "Pk lev dB"), -9, 1);
    EXPECT_NEAR(SoundStatistic("Beep.ogg", "Pk lev dB"), -20, 1);
    // The second layer is 0.3 seconds of silence, 0.2 of tone and another second of silence. A
    // length of 0.5 means that the layers are mixed, not joined, and that the silence at the end
    // is cut.
    EXPECT_NEAR(SoundStatistic("Beep.ogg", "Length s"), 0.5, 0.01);
}

TEST_F(PackerTest, NamesEachBadSourceInOneLineUntilItIsMended) {
    // Name, content and a part of the expected message. Some cases are near misses of valid input:
    // a nil inside a list of values is an error, although one among an object's children is
    // skipped, and Settings.lua clashes with settings.json despite the capital letter.
    const std::array<std::string, 3> cases[] = {
        {"A.lua", "\nreturn Object 'Box' { postion = {} }",
         R"(:2: Object "Box" has no key "postion")"},
        {"A.lua", "return Asset { widht }", R"(:1: unknown global "widht")"},
        {"A.lua", "return require 'Kit.none'", "Scene/Kit/none.lua"},
        {"A.lua", "return Object 'Box' { Image { tint = White } }", "Box/Image.tint is a function"},
        {"A.lua", "return Object 'Box' { { sprite = 'x' } }", "stray key"},
        {"A.lua", "return Scene { Image {} }", "outside any object"},
        {"A.lua", "return Asset { keys = { 1, nil, 3 } }", "keys is a list without entry 2"},
        {"A.lua", "return Asset { speed = 1 / 0 }", "speed is not a finite number"},
        {"A.lua", "return {}", "must return a Scene"},
        {"Lua/A.lua", "function (", ":1:"},
        {"Data/A.json", "{,}", "line 1, column 2"},
        {"A.svg", "<svg", "rsvg-convert failed"},
        {"A.svg", Svg(8, 8, "red", "data-border='1 2'"), "data-border needs 4 numbers"},
        {"A.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "time units"},
        {"A.sox", "layer synth 0.1 sine 440\nlayer sine 440", "line 2"},
        {"A.wav", "", "cannot be packed"},
        {"Settings.lua", "return Asset {}", "same resource"},
    };
    for (const auto& [name, text, problem] : cases) {
        Put(name, text);
        // The second attempt sees an unchanged source and must report it again, so a failure may
        // not be remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(Pack(_options).Errors,
                        ElementsAre(testing::AllOf(HasSubstr(name), HasSubstr(problem),
                                                   testing::Not(HasSubstr("\n")))));
        }
        fs::remove(_options.Source / name);
        // Once the bad source is gone the pack must succeed, which also gives the next case a
        // clean start.
        Repack();
    }
}

}  // namespace
}  // namespace Kovra::Packing
