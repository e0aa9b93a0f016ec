/*
 * Checks the renderer by the pixels it really produces. The fixture opens a small window with an
 * offscreen backend and a camera that maps one world unit to one pixel; a test places objects,
 * reads pixels back through `At` and compares them with `Shows`. A capture draws the scene as it
 * stands, so changes to a renderer show at once, and `Game.Step` is called where time, movement or
 * destruction has to be worked through first. Some tests also count draw calls, to see that
 * batching works.
 */
#include <random>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TextRenderer.h"
#include "engine/services/Png.h"
#include "engine/services/Resources.h"
#include "engine/services/Screen.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Side = 100;
constexpr Color Black{0, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Compares all four channels as one distance. The tolerance is about 5 steps of 255, which covers
// the rounding of a value such as 0.5 to 128/255 but not a wrong blend.
MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const Vector4 gap(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b,
                      arg.a - expected.a);
    return glm::length(gap) < 0.02f;
}

/// Draws whatever a test tells it to.
class Sketch : public Renderer {
public:
    std::function<void(DrawList&)> Shapes;
    bool IsOverlay = false;

    // An overlay is seen only in the pass without a camera, and other sketches only in those with
    // one.
    bool IsSeenBy(const Camera* camera) const override { return IsOverlay == !camera; }
    void Draw(DrawList& list) override { Shapes(list); }
};

class Effect : public ImageEffect {
public:
    Material Passes;
    int Pass = 0;

    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Graphics::Blit(source, destination, &Passes, Pass);
    }
};

/// Real pixels on a small screen whose centre is the world's origin, one pixel to the unit.
class Drawing : public LoggedTest {
protected:
    Drawing() {
        Screen::Get().Resize(Side, Side);
        View = AddCamera();
    }

    template <class T>
    static Ref<T> Add(Vector3 position = {}) {
        // The object is moved before the component is added, so the component starts out in its
        // place and not at the origin.
        const Ref<SceneObject> object = SceneObject::Create(std::string(TypeName<T>()));
        object->LocalPosition = position;
        return object->AddComponent<T>();
    }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = Add<Camera>({0, 0, -10});
        // This is half the height of the view: 50 units up and down make 100 units on 100 pixels.
        camera->OrthographicSize = Side / 2.0f;
        return camera;
    }

    static std::shared_ptr<Sprite> Plain(Color color) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap::Filled(20, 20, color)));
    }

    static Ref<SpriteRenderer> Show(std::shared_ptr<Sprite> sprite, Vector3 position = {}) {
        const Ref<SpriteRenderer> renderer = Add<SpriteRenderer>(position);
        renderer->Sprite = std::move(sprite);
        return renderer;
    }

    static Color At(int x, int y) {
        // Takes world coordinates with y upwards and shifts them to the screen's bottom left:
        // `At(-1, 2)` captures the pixel at (49, 52). Each call draws the scene anew.
        return Graphics::CaptureScreen({x + Side / 2, y + Side / 2, 1, 1}).At(0, 0);
    }

    static int DrawCalls() {
        Graphics::Get().Render();
        return Graphics::Get().DrawCallCount();
    }

    SdlWindow Window{Side, Side};
    TestHost Game{MakeOffscreenBackend()};
    Ref<Camera> View;
};

TEST_F(Drawing, PackedSpritesKeepTheirWayUpPivotAndBorders) {
    // 20 x 20, pivot at the bottom left, borders of 4: blue, with a red top left corner.
    const Ref<SpriteRenderer> corner = Show(Resources::Load<Sprite>("Art/DrawingTest/corner"));
    EXPECT_THAT(At(2, 18), Shows(Red));
    EXPECT_THAT(At(2, 2), Shows(Blue));
    EXPECT_THAT(At(-1, 2), Shows(Black));

    // Only the middle may stretch. The red corner keeps its 4 pixels, so x 6 is blue; a plain
    // stretch to double size would have made it 8 wide and x 6 red.
    corner->Size = {40, 40};
    EXPECT_THAT(At(2, 38), Shows(Red));
    EXPECT_THAT(At(6, 38), Shows(Blue));
    corner->FlipX = true;
    EXPECT_THAT(At(-2, 38), Shows(Red));
    // The turn is counterclockwise about the pivot and takes (x, y) to (-y, x), so the red at (-2,
    // 38) moves to (-38, -2).
    corner->Object().LocalRotation.z = 90;
    EXPECT_THAT(At(-38, -2), Shows(Red));

    const Bitmap alone = Resources::Load<Texture>("Art/DrawingTest/corner")->ToBitmap();
    EXPECT_EQ(alone.Width, 20);
    EXPECT_THAT(alone.At(0, 0), Shows(Red));
}

TEST_F(Drawing, OrderIsSortingOrderThenDepthThenAge) {
    const Ref<SpriteRenderer> red = Show(Plain(Red));
    const Ref<SpriteRenderer> green = Show(Plain(Green));
    EXPECT_THAT(At(0, 0), Shows(Green));
    // A smaller z is nearer to the camera and wins over age, and below a higher sorting order wins
    // over both.
    red->Object().LocalPosition.z = -100;
    EXPECT_THAT(At(0, 0), Shows(Red));
    green->SortingOrder = 1;
    EXPECT_THAT(At(0, 0), Shows(Green));
    green->SetEnabled(false);
    EXPECT_THAT(At(0, 0), Shows(Red));
    Destroy(&red->Object());
    Game.Step();
    EXPECT_THAT(At(0, 0), Shows(Black));
}

TEST_F(Drawing, BlendModes) {
    View->Background = {0.5f, 0.5f, 0.5f, 1};
    const Ref<SpriteRenderer> sprite = Show(Plain({1, 0, 0, 0.5f}));
    // At alpha 0.5 each result lies halfway between the background and the full effect. `Multiply`
    // in full would give (0.5, 0, 0), and halfway from grey that is (0.5, 0.25, 0.25); `Screen` in
    // full gives (1, 0.5, 0.5), and halfway (0.75, 0.5, 0.5).
    const std::pair<BlendMode, Color> cases[] = {
        {BlendMode::Alpha, {0.75f, 0.25f, 0.25f}},
        {BlendMode::Additive, {1, 0.5f, 0.5f}},
        {BlendMode::Multiply, {0.5f, 0.25f, 0.25f}},
        {BlendMode::Screen, {0.75f, 0.5f, 0.5f}},
    };
    for (const auto& [blend, expected] : cases) {
        sprite->Blend = blend;
        EXPECT_THAT(At(0, 0), Shows(expected)) << EnumName(blend);
    }
}

TEST_F(Drawing, BatchingMergesAcrossTexturesAndSkipsTheUnseen) {
    const std::shared_ptr<Sprite> sprites[] = {Plain(Red.WithAlpha(0.5f)),
                                               Plain(Green.WithAlpha(0.5f))};
    // Overlapping pairs of red and green stand at x -40, -18, 4 and 26. The textures alternate,
    // but the blend changes just once, after the fourth sprite, so two calls must do. The blue
    // sprites, one off the screen and one fully transparent, may not add any.
    for (int i = 0; i < 8; ++i) {
        Show(sprites[i % 2], {i / 2 * 22 - 40, 0, 0})->Blend =
            i < 4 ? BlendMode::Alpha : BlendMode::Additive;
    }
    Show(Plain(Blue), {500, 0, 0});
    Show(Plain(Blue))->Color.a = 0;
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(Drawing, BatchingNeverChangesThePicture) {
    const Color colors[] = {Red, Green, Blue};
    const std::shared_ptr<Sprite> sprites[] = {Plain(Red), Plain(Green), Plain(Blue)};
    std::mt19937 random(1);
    std::vector<Color> expected(Side * Side, Black);
    for (int i = 0; i < 150; ++i) {
        const int kind = random() % 3;
        const int left = random() % (Side - 8);
        const int top = random() % (Side - 8);
        // `left` and `top` count from the top left as the bitmap does, while the sprite is placed
        // by its centre: 0 and 0 put it at (-46, 46). Later squares overwrite earlier ones in
        // `expected`, just as they must on the screen.
        Show(sprites[kind], {left + 4 - Side / 2, Side / 2 - top - 4, 0})->Size = {8, 8};
        for (int p = 0; p < 64; ++p) expected[(top + p / 8) * Side + left + p % 8] = colors[kind];
    }
    const Bitmap shot = Graphics::CaptureScreen();
    EXPECT_LT(Graphics::Get().DrawCallCount(), 20);
    for (int i = 0; i < Side * Side; ++i) {
        ASSERT_THAT(shot.At(i % Side, i / Side), Shows(expected[i])) << i;
    }
}

TEST_F(Drawing, CamerasKeepToTheirLayersViewportsAndOrderUnderTheOverlay) {
    Show(Plain(Red))->Size = {200, 200};
    Show(Plain(Green))->Object().Layer = 5;
    View->LayerMask = 1;
    const Ref<Camera> inset = AddCamera();
    inset->LayerMask = 1 << 5;
    // The right half has its own centre, so the inset camera shows the world's origin at x 25. The
    // green sprite covers 15 to 35 there and leaves x 1 to the background.
    inset->Viewport = {0.5f, 0, 0.5f, 1};
    inset->Background = Blue;
    EXPECT_THAT(At(-1, 0), Shows(Red));
    EXPECT_THAT(At(1, 0), Shows(Blue));
    EXPECT_THAT(At(25, 0), Shows(Green));
    inset->Clears = false;
    EXPECT_THAT(At(1, 0), Shows(Red));
    inset->Order = -1;
    EXPECT_THAT(At(25, 0), Shows(Red));

    const Ref<Sketch> overlay = Add<Sketch>();
    overlay->IsOverlay = true;
    overlay->Shapes = [](DrawList& list) {
        // Nested clips must intersect, which leaves 20 x 10 pixels at the bottom left. The three
        // points read below are the pixels (15, 5), (25, 5) and (15, 15): inside both, outside the
        // first, outside the second.
        list.PushClip({0, 0, 20, 100});
        list.PushClip({0, 0, 100, 10});
        list.AddQuad({0, 0, 100, 100}, {}, {});
        list.PopClip();
        list.PopClip();
    };
    EXPECT_THAT(At(-35, -45), Shows(White));
    EXPECT_THAT(At(-25, -45), Shows(Red));
    EXPECT_THAT(At(-35, -35), Shows(Red));
}

TEST_F(Drawing, ATargetTextureCanBeShownAndEncoded) {
    Show(Plain(Green.WithAlpha(0.5f)), {0, 40, 0})->Object().Layer = 1;
    const Ref<Camera> camera = AddCamera();
    camera->Order = -1;
    camera->LayerMask = 1 << 1;
    camera->Background.a = 0;
    // The camera sees 100 units on 50 pixels, so the sprite at y 30 to 50 fills the top 10 rows.
    // Order -1 fills the texture before `View` shows it.
    camera->TargetTexture = std::make_shared<RenderTexture>(50, 50);
    View->LayerMask = 1;
    Show(std::make_shared<Sprite>(camera->TargetTexture));
    EXPECT_THAT(At(0, 20), Shows(Color{0, 0.5f, 0, 1}));
    EXPECT_THAT(At(0, -20), Shows(Black));

    const Bitmap decoded = Png::Decode(camera->TargetTexture->EncodeToPng());
    EXPECT_THAT(decoded.At(25, 5), Shows(Green.WithAlpha(0.5f)));
    EXPECT_EQ(decoded.At(25, 45).a, 0);
}

TEST_F(Drawing, ImageEffectsRunInTurnWithTheirPassesAndValues) {
    const auto shader = std::make_shared<Shader>("test", R"(
uniform float _Amount;
uniform sampler2D _Extra;
#pass
void main() { result = texture(_MainTex, uv).gbra; }
#pass
void main() { result = texture(_MainTex, uv) + texture(_Extra, uv) * _Amount; }
)");
    Show(Plain(Red), {0, 20, 0});
    View->Viewport = {0.5f, 0, 0.5f, 1};
    for (const int pass : {0, 1}) {
        const Ref<Effect> effect = View->Object().AddComponent<Effect>();
        effect->Pass = pass;
        effect->Passes.Shader = shader;
        effect->Passes.SetFloat("_Amount", 0.5f);
        effect->Passes.SetTexture("_Extra", Plain(Green)->Texture());
    }
    // The first pass turns red into blue and the second adds half of green. In the other order the
    // result would be (0.5, 0, 1). The left half lies outside the viewport and must stay black.
    EXPECT_THAT(At(25, 20), Shows(Color{0, 0.5f, 1, 1}));
    EXPECT_THAT(At(25, -20), Shows(Color{0, 0.5f, 0, 1}));
    EXPECT_THAT(At(-25, 20), Shows(Black));

    View->Viewport = {0, 0, 1, 1};
    View->TargetTexture = std::make_shared<RenderTexture>(Side, Side);
    Game.Step();
    EXPECT_THAT(View->TargetTexture->ToBitmap().At(50, 30), Shows(Color{0, 0.5f, 1, 1}));
}

TEST_F(Drawing, FaultsAreNamedAndTheRestIsDrawn) {
    Show(Plain(Red))->OwnMaterial().Shader = std::make_shared<Shader>("Broken", "nonsense");
    // The mesh has vertices 0 and 1 only, so index 2 is out of range.
    Add<MeshRenderer>()->Mesh = std::make_shared<Mesh>(Mesh{{{}, {}}, {0, 1, 2}});
    Show(Plain(Green), {30, 0, 0});
    EXPECT_THAT(At(30, 0), Shows(Green));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MeshRenderer: A triangle names vertex 2"),
                                          HasSubstr("shader Broken")));
    EXPECT_THAT([] { Shader("Odd", "#pass Sideways"); }, ThrowsWith("Sideways"));
}

TEST_F(Drawing, LoopedLinesHaveSquareCornersAndMeshesTheirOwnColour) {
    const Ref<LineRenderer> line = Add<LineRenderer>();
    // The doubled point makes a segment without length, which must not spoil the corner. At width
    // 10 the line reaches 5 units to each side, so 34 is inside and 36 outside.
    line->Points = {{-30, 30, 0}, {30, 30, 0}, {30, 30, 0}, {30, -30, 0}, {-30, -30, 0}};
    line->WidthMultiplier = 10;
    EXPECT_THAT(At(34, 34), Shows(White));
    EXPECT_THAT(At(36, 0), Shows(Black));
    EXPECT_THAT(At(-30, 0), Shows(Black));
    line->Loops = true;
    EXPECT_THAT(At(-34, 34), Shows(White));
    EXPECT_THAT(At(-30, 0), Shows(White));

    const auto shared = std::make_shared<Material>();
    shared->Color = Red;
    const Ref<MeshRenderer> fill = Add<MeshRenderer>();
    fill->SharedMaterial = shared;
    fill->Mesh = std::make_shared<Mesh>(Mesh{{{-9, -9, 0}, {0, 9, 0}, {9, -9, 0}}, {0, 1, 2}});
    fill->OwnMaterial().Color.a = 0.5f;
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(shared->Color, Red);
}

TEST_F(Drawing, DebugLinesLastAsLongAsAsked) {
    Graphics::Get().ShowsDebugLines = true;
    Graphics::DrawDebugLine({-20, 0, 100}, {20, 0, 100}, Red, 0.1f);
    // The line must outlive 3 frames and be gone after 8, so this holds for frames between 0.0125
    // and about 0.033 seconds long.
    Game.Step(3);
    EXPECT_THAT(At(0, 0), Shows(Red));
    Game.Step(5);
    EXPECT_THAT(At(0, 0), Shows(Black));
}

TEST_F(Drawing, TextIsOutlinedAndStaysCrispWhenEnlarged) {
    const Ref<TextRenderer> text = Add<TextRenderer>();
    text->Text = "■";
    text->Format.FontSize = 10;
    text->Decoration = {.OutlineWidth = 1, .OutlineColor = Red};
    text->Object().LocalScale = Vector3(6);

    const Bitmap row = Graphics::CaptureScreen({Side / 2, Side / 2, Side / 2, 1});
    int outline = 0;
    int blurred = 0;
    for (int x = 0; x < row.Width; ++x) {
        const auto is = [&](Color color) { return testing::Value(row.At(x, 0), Shows(color)); };
        outline += is(Red);
        blurred += !is(Red) && !is(White) && !is(Black);
    }
    // The row runs from the middle of the glyph to the right, through white, then red, then black.
    // Each of the two edges may blur one pixel; a glyph merely enlarged six times would smear over
    // more.
    EXPECT_NEAR(outline, 5, 1);
    EXPECT_LE(blurred, 2);
    EXPECT_EQ(DrawCalls(), 1);
    text->Color.a = 0.5f;
    // The fade applies to the text as a whole. If the red outline lay under the half transparent
    // fill, this would be (0.75, 0.5, 0.5).
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Drawing, ATrailStaysBehindItsEmitter) {
    const Ref<ParticleSystem> trail = Add<ParticleSystem>({-40, 0, 0});
    trail->Settings.RatePerDistance = 0.1f;
    trail->Settings.UsesWorldSpace = true;
    Game.Step();
    trail->Object().LocalPosition.x = 40;
    Game.Step();
    trail->Object().LocalPosition.y = 40;
    // The 80 units from x -40 to 40 at 0.1 per unit make 8 particles. No frame has run since the
    // move to y 40, so particles seen there would have followed the emitter instead of staying in
    // the world.
    EXPECT_EQ(trail->ParticleCount(), 8);
    EXPECT_THAT(At(0, 0), Shows(White));
    EXPECT_THAT(At(40, 40), Shows(Black));
}

}  // namespace
}  // namespace Kovra
