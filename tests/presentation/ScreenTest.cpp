/*
 * Checks the picture itself: tests render a scene, capture pixels and compare them, or compare
 * layout rectangles and scales with values worked out by hand. Drawn prepares a rendering driver
 * for a given screen size, PixelAt and ShareOfRingSeen look at the captured frame, and WorldArea
 * and ObjectAt read the scene. Points passed to the driver count y from the top, while the screen
 * and the world count it from the bottom, so the helpers convert between them.
 */
#include "board/cells/ITile.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePadUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "menus/options/ControlPreviews.h"
#include "play/PlayTest.h"
#include "presentation/gauges/GaugeGuideIconUI.h"
#include "presentation/metaball/MetaBall2D.h"
#include "support/ObjectAt.h"

namespace Kovra {
namespace {

using ScreenTest = LoggedTest;

// The default size of 756 x 1344 is the one at which the zoom worked out in the board test is 1.
DriverOptions Drawn(const char* scene, glm::ivec2 size = {756, 1344}) {
    DriverOptions options{.Scene = scene, .Seed = 1, .Render = true};
    options.Launch.ScreenWidth = size.x;
    options.Launch.ScreenHeight = size.y;
    return options;
}

/// Red, green and blue at a point of the driver's.
glm::ivec3 PixelAt(Vector2 point) {
    // The capture area counts y from the bottom, so the driver's point is flipped first.
    const glm::ivec2 place = Driver::FlipY(point);
    const Bitmap pixel = Graphics::CaptureScreen({place.x, place.y, 1, 1});
    return {pixel.Pixels[0], pixel.Pixels[1], pixel.Pixels[2]};
}

Rect WorldArea(std::string_view path) {
    // Corners 0 and 2 lie opposite each other, so the two are enough to span the rectangle.
    const auto corners = ObjectAt(path).GetComponent<RectTransform>()->WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

/// The share of a ring's circle along which the ring changes the frame clearly, as the UI camera
/// draws it. Where something covers it, or it is drawn in the colour of what lies under it, it
/// changes nothing.
float ShareOfRingSeen(Component& ring) {
    // No frame is stepped between the two captures, so the ring is the one thing that differs.
    // Anything moving would otherwise count as ring.
    const Bitmap with = Graphics::CaptureScreen();
    ring.SetEnabled(false);
    const Bitmap without = Graphics::CaptureScreen();
    ring.SetEnabled(true);
    const Camera& camera =
        *Main::Instance()->CameraManager->GetCamera(CameraManager::CameraType::UI);
    const Vector2 centre(camera.WorldToScreenPoint(ring.Object().Position()));
    const float radius = ring.Object().WorldScale().x / 2;
    int seen = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const float angle = glm::radians(float(degree));
        const Vector2 way(std::cos(angle), std::sin(angle));
        // Walks outwards over the last fifth of the radius in half-pixel steps, short enough not
        // to jump over a thin line. One clear change is enough for a degree to count, so 270 seen
        // degrees give 0.75.
        bool isSeen = false;
        // Its line runs just inside its edge.
        for (float distance = 0.8f * radius; distance <= radius && !isSeen; distance += 0.5f) {
            const glm::ivec2 pixel(centre + way * distance);
            // Bitmap rows count from the top and screen points from the bottom: in a frame 1344
            // high, y = 0 is row 1343.
            const Color a = with.At(pixel.x, with.Height - 1 - pixel.y);
            const Color b = without.At(pixel.x, with.Height - 1 - pixel.y);
            isSeen =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.2f;
        }
        seen += isSeen;
    }
    return seen / 360.0f;
}

TEST_F(ScreenTest, APieceLandsWhereItIsSeenOnEveryShapeOfScreen) {
    for (const glm::ivec2& size : {glm::ivec2(756, 1344), {1080, 2340}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Driver game(Drawn("SinglePlay", size));
        Hand hand(game);
        hand.WaitForStart();

        // Worked out here, so that a wrong mapping can't agree with itself.
        const float zoom = std::min(size.x / 756.0f, size.y / 1344.0f);
        // The smaller ratio wins, so the whole layout fits: 1920 x 1080 gives min(2.54, 0.80) =
        // 0.80. The board is a square of 710 units whose middle lies 37 above the screen's. At 756
        // x 1344 that is the point (378, 635).
        const Vector2 boardCentre = Vector2(size) / 2.0f - Vector2(0, 37 * zoom);
        const GameView view = Hand::View();
        const float pitch = 710 * zoom / view.Width;
        const Point2D corner{0, view.Height - 2};
        // The middle of the first cell in the last row but one: half a cell in from the left edge
        // and one and a half cells up from the bottom edge. The O piece needs that row and the one
        // below it.
        const Vector2 seen =
            boardCentre + Vector2(0.5f * pitch - 355 * zoom, 355 * zoom - 1.5f * pitch);
        ASSERT_LT(glm::distance(view.PositionOf(corner), seen), 1);

        const auto slot = HolderID::TetriminoHolder1;
        CurrentGame::User(PlayerType::I)
            ->FindHolderConterller(slot)
            .As<TetriminoHolderController>()
            ->SetTetriminoFromType(PieceData::TetriminoType::O);
        // Read before the piece is put, so that the brighter green afterwards can be traced to the
        // tile.
        EXPECT_LT(PixelAt(seen).g, 160);
        hand.Put(slot, corner);
        game.Step(45);
        EXPECT_TRUE(ITile::HasState(Hand::View().At(corner), TileStateFlag::Player, false));
        EXPECT_GT(PixelAt(seen).g, 190) << "the tile is drawn under the finger";
        EXPECT_LE(Graphics::Get().DrawCallCount(), 40);

        // The touch mapping is set up for this object, but the input manager outlives it. The
        // mapping must therefore be switched off when the object goes.
        Destroy(&ObjectAt("Display"));
        game.Step();
        EXPECT_FALSE(InputManager::Instance()->EnableVirtualTouchRect());
    }
}

using TurnRingTest = PlayTest;

// A tap inside the ring turns the piece, so the ring must show at every size that the options
// offer: in play, and in their preview. At the smallest it is no wider than the cell about which
// the piece turns. Its dashes make up some three quarters of its circle.
TEST_F(TurnRingTest, ShowsOverTheHeldPieceAtEverySize) {
    const auto file = Data.Path() / "stage.json";
    std::ofstream(file) << ToJson(PlainStage());
    Game.emplace(DriverOptions{.Scene = "SinglePlay",
                               .Seed = 1,
                               .DataFolder = Data.Path(),
                               .StageFile = file,
                               .Render = true});
    // The hand is tied to the driver it was made with, so a new driver needs a new hand.
    Finger.emplace(*Game).WaitForStart();

    // Where the slider is tapped, from its middle, and the size that that sets.
    const std::pair<float, float> sizes[] = {{-180, 0.5f}, {0, 1}, {180, 1.5f}};
    for (const auto& [tap, size] : sizes) {
        SCOPED_TRACE(size);
        Game->Press("PauseButton");
        Game->PressWhenReady("OptionsButton");
        Game->Step(60);
        Game->Tap(Game->FindControl("PadSizeSlider").value().Position + Vector2(tap, 0));
        Game->Step();
        const auto preview = World::FindFirst<CircleTouchGamePadOptionUI>()->CircleTouchPadUI();
        // Makes sure that the tap set the intended size; otherwise the ring would be measured at a
        // wrong one.
        ASSERT_FLOAT_EQ(preview->CircleScale(), size);
        EXPECT_GT(ShareOfRingSeen(*preview->Object().GetComponent<Image>()), 0.5f)
            << "in the preview";
        Game->PressWhenReady("CloseButton");
        // Pressed twice because two windows are open: first the options close, then the pause
        // window below them.
        Game->PressWhenReady("CloseButton");
        ASSERT_TRUE(Game->StepUntil([] { return !View().IsPaused; }));

        Deal(Shape::T);
        Finger->Carry(First, {3, 3});
        Game->Step(10);
        const auto pad = World::FindFirst<TouchGamePadUI>();
        ASSERT_FLOAT_EQ(pad->CircleScale(), size);
        EXPECT_GT(ShareOfRingSeen(*pad->Sprite()), 0.5f) << "in play";
        // Gives up the held piece, so that the next size starts without one.
        Finger->Cancel();
    }
}

TEST_F(ScreenTest, NeighbouringMetaballsRunTogetherInEveryBlendMode) {
    const Vector2 between{378, 672}, apart{378, 522}, lone{378, 372};
    Driver game(Drawn("MetaBallSample"));
    Main::Instance()->CameraManager->InializeSceneCameras();
    game.Step(3);
    const auto metaballs = ObjectAt("Cameras/GroundCamera").GetComponent<MetaBall2D>();
    const glm::ivec3 ground = PixelAt(apart);
    EXPECT_GT(ground.r, ground.b);

    // Collects the looks of the gap between two neighbouring balls, beginning with the bare
    // ground. Each mode must add a colour not yet in the list, so the gap is filled in every mode
    // and no two modes look alike there. The point further off must keep the ground's colour
    // throughout.
    std::vector<glm::ivec3> looks{ground};
    for (int pass = 2; pass <= 8; ++pass) {
        ReadJson(fmt::format(R"({{"_blendMode": {}}})", pass), *metaballs);
        EXPECT_THAT(looks, testing::Not(testing::Contains(PixelAt(between)))) << pass;
        looks.push_back(PixelAt(between));
        EXPECT_NE(PixelAt(lone), ground) << pass;
        EXPECT_EQ(PixelAt(apart), ground) << pass;
    }

    const auto blur = ObjectAt("Cameras/SeedCamera").GetComponent<MetaBallSeedBlur>();
    const int callsWithOneRound = Graphics::Get().DrawCallCount();
    blur->downsample = 1;
    blur->blurIterations = 3;
    // Called for its drawing alone: the capture renders the scene again and so renews the number
    // of draw calls. Going from one blur round to three adds two rounds of two calls each, hence
    // 4.
    PixelAt(lone);
    EXPECT_EQ(Graphics::Get().DrawCallCount(), callsWithOneRound + 4);

    blur->SetEnabled(false);
    blur->blurShader = nullptr;
    // Switched off and on again so that the blur meets the absent shader as it is enabled. It is
    // expected to turn itself off, and the balls must still be drawn.
    blur->SetEnabled(true);
    EXPECT_NE(PixelAt(lone), ground) << "without a blur the seeds pass through";
    EXPECT_FALSE(blur->IsEnabled());
}

TEST_F(ScreenTest, FittersCoverATallScreenWithANotch) {
    DriverOptions options = Drawn("MetaBallSample", {1080, 1920});
    // Layout alone is compared here, so nothing needs to be drawn.
    options.Render = false;
    Driver game(options);
    Main::Instance()->CameraManager->InializeSceneCameras();
    // Leaves 60 free at the bottom and 1920 - 60 - 1740 = 120 at the top, which are the heights
    // expected of the two bands. It is set before the frames in which the fitters adjust.
    Screen::Get().SetSafeArea({0, 60, 1080, 1740});
    game.Step(3);

    EXPECT_EQ(WorldArea("Bands/Top"), (Rect{0, 1800, 1080, 120}));
    EXPECT_EQ(WorldArea("Bands/Buttom"), (Rect{0, 0, 1080, 60}));
    EXPECT_EQ(WorldArea("Bands/Safe"), Screen::SafeArea());
    EXPECT_EQ(WorldArea("HeaderFooterManager/Header"), WorldArea("Bands/Top"));
    EXPECT_EQ(WorldArea("HeaderFooterManager/Footer"), WorldArea("Bands/Buttom"));
    // The picture covers the full height of 1920 and keeps its 2 : 1 shape, so it is 3840 wide.
    // Centred on a width of 1080, it starts at (1080 - 3840) / 2 = -1380.
    EXPECT_EQ(WorldArea("Poster/Picture"), (Rect{-1380, 0, 3840, 1920}));
    EXPECT_NEAR(ObjectAt("Ground").LocalScale.y * 8, 1344, 0.01);
    EXPECT_EQ(ObjectAt("Nebula").LocalScale, Vector3(710, 710, 1));
}

TEST_F(EngineTest, GuideIconsCountUpToAllButTheLast) {
    const Ref<SceneObject> row = Make(R"({"name": "Row",
        "components": [{"$type": "GaugeGuideIconUI", "_iconList": ["A", "B", "C"]}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Three icons allow at most two to be shown, so an index of 9 is held at 2. The 0 comes last
    // to check that icons already shown are hidden again.
    for (const auto& [index, shown] : {std::pair(1, 1), {9, 2}, {0, 0}}) {
        row->GetComponent<GaugeGuideIconUI>()->IconIndex = index;
        Step();
        EXPECT_EQ(std::ranges::count_if(row->Children(), &SceneObject::IsActiveSelf), shown);
    }
}

}  // namespace
}  // namespace Kovra
