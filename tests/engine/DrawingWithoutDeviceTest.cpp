/*
 * Checks by numbers what the renderer works out: camera projections, PNG decoding, text layout and
 * the life of particles. The expected values rest on a screen of 756 by 1344 pixels, a default
 * camera that shows one world unit per pixel, and 60 steps to the second. The text tests feed
 * strings to a TextLayout and read its glyphs back, while the particle tests step the engine and
 * count what lives.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/services/Png.h"
#include "engine/services/Resources.h"
#include "engine/services/Screen.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAreArray;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vector3(x, y, z)) < 0.01f;
}

using Cameras = EngineTest;

TEST_F(Cameras, ConvertPointsOnAnyScreenViewportOrTarget) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Object().LocalPosition = {100, 0, -10};
    // The camera stands at x 100, so this x lands in the middle column, 756 / 2 = 378. The third
    // number is the depth from the camera: 5 - (-10) = 15.
    EXPECT_THAT(camera->WorldToScreenPoint({100, 672, 5}), IsNear(378, 1344, 15));
    EXPECT_THAT(camera->ScreenToWorldPoint(Vector2(0, 0)), IsNear(-278, -672, -10));

    Screen::Get().Resize(1000, 672);
    camera->Viewport = {0.5f, 0, 0.5f, 1};
    // The viewport spans x 500 to 1000, with its centre at 750. At half the default height a unit
    // covers half a pixel, so 100 units right of the camera is 750 + 50 = 800.
    EXPECT_THAT(camera->WorldToScreenPoint({200, 0, 0}), IsNear(800, 336, 10));
    camera->TargetTexture = std::make_shared<RenderTexture>(400, 1344);
    // The texture now sets the measure instead of the screen: the right half of 400 pixels has its
    // centre at 300, and 100 units are 100 pixels again.
    EXPECT_THAT(camera->WorldToScreenPoint({200, 0, 0}), IsNear(400, 672, 10));
    camera->ViewOverride = glm::translate(Matrix4(1), {0, 8, 0}) * camera->ViewMatrix();
    // The override lifts the picture by 8, but the Own variants below still go by the camera's own
    // position.
    EXPECT_THAT(camera->WorldToScreenPoint({200, 0, 0}), IsNear(400, 680, 10));
    EXPECT_THAT(camera->WorldToOwnScreenPoint({200, 0, 0}), IsNear(400, 672, 10));
    EXPECT_THAT(camera->OwnScreenToWorldPoint({400, 672, 10}), IsNear(200, 0, 0));
}

TEST_F(Cameras, CaptureABlackScreenWithoutPixels) {
    const Bitmap shot = Png::Decode(Texture(Graphics::CaptureScreen()).EncodeToPng());
    EXPECT_EQ(shot.Height, 1344);
    EXPECT_EQ(shot.At(5, 5), (Color{0, 0, 0, 1}));
    EXPECT_THAT([] { Png::Decode("no picture"); }, ThrowsWith("PNG"));
    // No more of it than its header is read.
    const std::string huge(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0\x41\x7e\xdf\xde"
        "\0\0\0\0IDAT",
        41);
    // The length 41 is given because the literal contains zero bytes. 0x3e80 is 16000, the width
    // and height in the header.
    EXPECT_THAT([&] { Png::Decode(huge); },
                ThrowsWith("Can't decode a PNG picture of 16000 x 16000 pixels"));
}

using TextLayouts = EngineTest;

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::map<float, std::u32string> byDepth;
    // Glyphs of one line share a pen height, which is the key. It is negated because y grows
    // upwards and the map sorts ascending, so the top line comes first. Spaces leave no glyph,
    // hence "goon".
    for (const auto& glyph : layout.Glyphs()) byDepth[-glyph.Pen.y] += glyph.Character;
    std::vector<std::u32string> lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST_F(TextLayouts, WrapByTheRulesOfEachScript) {
    // At size 20 a kanji is 20 wide, so five fit into 100. A full stop may not begin a line and an
    // opening bracket may not end one, so the break moves one character earlier. Each broken UTF-8
    // sequence becomes one question mark.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"go on  patching", {U"goon", U"patching"}},
        {"one\r\ntwo", {U"one", U"two"}},
        {"WWWWWWW", {U"WWWWW", U"WW"}},
        {"空を守ろうよ", {U"空を守ろう", U"よ"}},
        {"空を守ろう。次", {U"空を守ろ", U"う。次"}},
        {"空を守ろ「穴」", {U"空を守ろ", U"「穴」"}},
        {"a\xff\xe3\x81", {U"a??"}},
    };
    TextLayout layout;
    for (const auto& [text, lines] : cases) {
        layout.Update(text, {.FontSize = 20, .Wraps = true}, {0, 0, 100, 0});
        EXPECT_THAT(LinesOf(layout), ElementsAreArray(lines)) << text;
    }
}

TEST_F(TextLayouts, AlignToTheBox) {
    const Rect box{100, 200, 100, 100};
    TextLayout layout;
    layout.Update("空空 ", {.FontSize = 20, .Alignment = TextAlignment::Center}, box);
    // The trailing space doesn't count: two characters of 20 make 40, and centring starts them at
    // 150 - 20 = 130.
    EXPECT_EQ(layout.Size(), Vector2(40, 20));
    const Vector2 centred = layout.Glyphs()[0].Pen;
    EXPECT_FLOAT_EQ(centred.x, 130);
    // Half the height of a capital at size 20 is CapHeight * 10, so the middle of the capitals
    // sits on the box's centre line.
    EXPECT_FLOAT_EQ(centred.y + layout.Font()->CapHeight() * 10, 250);
    layout.Update("空空", {.FontSize = 20, .Alignment = TextAlignment::TopRight}, box);
    EXPECT_THAT(Vector3(layout.Glyphs()[0].Pen - centred, 0), IsNear(30, 40, 0));
}

TEST_F(TextLayouts, ShrinkOnlyAsFarAsNeededAndAllowed) {
    // Four characters at size 40 need 160 by 40. A width of 100 allows 100 / 4 = 25, a width of 10
    // stops at the smallest size, 12, and a box without size sets no limit.
    const std::pair<Rect, float> cases[] = {
        {{0, 0, 400, 40}, 40}, {{0, 0, 100, 40}, 25}, {{0, 0, 400, 30}, 30},
        {{0, 0, 10, 40}, 12},  {{0, 0, 0, 0}, 40},
    };
    TextLayout layout;
    for (const auto& [box, size] : cases) {
        layout.Update("空を守る", {.FontSize = 40}, box);
        // Accepts from 0.27 below the ideal size to 0.01 above it, so the result may fall a little
        // short but hardly overflow.
        EXPECT_NEAR(layout.FontSize(), size - 0.13f, 0.14f) << box.width << " x " << box.height;
    }
}

TEST_F(TextLayouts, EndInAnEllipsisWhereEvenTheSmallestSizeOverflows) {
    const std::string text = "go on patching the sky, " + std::string(40, 'W');
    const TextFormat format{.FontSize = 20, .Wraps = true, .MinFontSize = 16, .Ellipsis = true};
    const std::pair<Rect, std::vector<std::u32string>> cases[] = {
        {{0, 0, 120, 20}, {U"goonpatchi…"}},
        {{0, 0, 300, 45}, {U"goonpatchingthesky,", U"WWWWWWWWWWWWWWWWWW…"}},
        {{0, 0, 120, 5}, {U"…"}},
    };
    TextLayout layout;
    for (const auto& [box, lines] : cases) {
        layout.Update(text, format, box);
        EXPECT_THAT(LinesOf(layout), ElementsAreArray(lines)) << box.height;
        EXPECT_LE(layout.Size().x, box.width) << box.height;
    }
    layout.Update(text, format, {0, 0, 120, 0});
    // 19 visible characters of the sentence and 40 W make 59, so nothing was cut.
    EXPECT_EQ(layout.Glyphs().size(), 59u) << "a box without height sets no limit";
}

TEST_F(TextLayouts, FontsKernAndOutgrowAPage) {
    const auto font = Resources::Load<Font>(Font::DefaultPath);
    EXPECT_LT(font->Kerning('A', 'V'), 0);
    const Texture* first = font->Glyph('A').Page;
    for (char32_t kanji = U'一'; kanji < U'一' + 700; ++kanji) font->Glyph(kanji);
    // The 700 kanji fill the first page. B is first asked for after them, so its glyph lands on
    // another one.
    EXPECT_NE(font->Glyph('B').Page, first);
    EXPECT_THAT([] { Resources::Load<Font>("settings"); }, ThrowsWith("settings: not a font"));
}

class Particles : public EngineTest {
protected:
    static Ref<ParticleSystem> Add(ParticleSettings settings, SceneObject* parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create("Particles", parent);
        // A system starts playing when it is enabled, so the object stays inactive until its
        // settings are in place.
        object->SetActive(false);
        const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
        system->Settings = std::move(settings);
        object->SetActive(true);
        return system;
    }
};

TEST_F(Particles, AreBornAsTheirSettingsSay) {
    const Vector2 longLife(9);
    // How many live after 0.75 s.
    const std::pair<ParticleSettings, int> cases[] = {
        {{.StartBurst = 5}, 5},
        {{.StartBurst = 5, .LifetimeRange = Vector2(0.5f)}, 0},
        {{.Delay = 1, .StartBurst = 5}, 0},
        {{.Delay = 0.5f, .StartBurst = 5}, 5},
        {{.PlaysOnEnable = false, .StartBurst = 5}, 0},
        {{.Bursts = {{0, 1}, {0.5f, 2}, {0.9f, 4}}}, 3},
        {{.Rate = 10}, 7},
        {{.Duration = 0.25f, .Rate = 10}, 2},
        {{.Duration = 0.2f, .Loops = true, .StartBurst = 1, .LifetimeRange = longLife}, 4},
        {{.Loops = true, .Prewarms = true, .StartBurst = 1, .LifetimeRange = Vector2(3)}, 3},
        {{.StartBurst = 50, .MaxParticles = 20}, 20},
    };
    std::vector<Ref<ParticleSystem>> systems;
    for (const auto& [settings, count] : cases) systems.push_back(Add(settings));
    Step(45);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EXPECT_EQ(systems[i]->ParticleCount(), cases[i].second) << "case " << i;
    }
}

TEST_F(Particles, PauseAndResumeWithTheirChildrenAndGoWhenDone) {
    const Ref<ParticleSystem> parent = Add({.DestroysWhenDone = true, .StartBurst = 1});
    const Ref<ParticleSystem> child =
        Add({.Duration = 0, .StartBurst = 3, .LifetimeRange = Vector2(2)}, &parent->Object());
    Step(10);
    parent->Pause();
    child->SetEnabled(false);
    Step(120);
    child->SetEnabled(true);
    // The parent's pause reached the child, and enabling the child again doesn't lift it.
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    Step(10);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 3) << "resuming must not burst again";
    Step(60);
    EXPECT_TRUE(parent) << "it waits for its child";
    // Pauses aside, the child's particles have now aged 10 + 10 + 60 = 80 steps of their 120.
    // These 60 outlast them, and then the parent goes, which turns its Ref false.
    Step(60);
    EXPECT_FALSE(parent);
}

}  // namespace
}  // namespace Kovra
