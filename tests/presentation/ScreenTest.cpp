#include "board/cells/ITile.h"
#include "board/input/InputManager.h"
#include "engine/render/Graphics.h"
#include "engine/services/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "play/PlayTest.h"
#include "presentation/gauges/GaugeGuideIconUI.h"
#include "presentation/metaball/MetaBall2D.h"
#include "support/ObjectAt.h"

namespace Kovra {
namespace {

using ScreenTest = LoggedTest;

DriverOptions Drawn(const char* scene, glm::ivec2 size = {756, 1344}) {
    DriverOptions options{.Scene = scene, .Seed = 1, .Render = true};
    options.Launch.ScreenWidth = size.x;
    options.Launch.ScreenHeight = size.y;
    return options;
}

/// Red, green and blue at a point of the driver's.
glm::ivec3 PixelAt(Vector2 point) {
    const glm::ivec2 place = Driver::FlipY(point);
    const Bitmap pixel = Graphics::CaptureScreen({place.x, place.y, 1, 1});
    return {pixel.Pixels[0], pixel.Pixels[1], pixel.Pixels[2]};
}

Rect WorldArea(std::string_view path) {
    const auto corners = ObjectAt(path).GetComponent<RectTransform>()->WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

TEST_F(ScreenTest, APieceLandsWhereItIsSeenOnEveryShapeOfScreen) {
    for (const glm::ivec2& size : {glm::ivec2(756, 1344), {1080, 2340}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Driver game(Drawn("SinglePlay", size));
        Hand hand(game);
        hand.WaitForStart();

        // Worked out here, so that a wrong mapping can't agree with itself.
        const float zoom = std::min(size.x / 756.0f, size.y / 1344.0f);
        const Vector2 boardCentre = Vector2(size) / 2.0f - Vector2(0, 37 * zoom);
        const GameView view = Hand::View();
        const float pitch = 710 * zoom / view.Width;
        const Point2D corner{0, view.Height - 2};
        const Vector2 seen =
            boardCentre + Vector2(0.5f * pitch - 355 * zoom, 355 * zoom - 1.5f * pitch);
        ASSERT_LT(glm::distance(view.PositionOf(corner), seen), 1);

        const auto slot = HolderID::TetriminoHolder1;
        CurrentGame::User(PlayerType::I)
            ->FindHolderConterller(slot)
            .As<TetriminoHolderController>()
            ->SetTetriminoFromType(PieceData::TetriminoType::O);
        EXPECT_LT(PixelAt(seen).g, 160);
        hand.Put(slot, corner);
        game.Step(45);
        EXPECT_TRUE(ITile::HasState(Hand::View().At(corner), TileStateFlag::Player, false));
        EXPECT_GT(PixelAt(seen).g, 190) << "the tile is drawn under the finger";
        EXPECT_LE(Graphics::Get().DrawCallCount(), 40);

        Destroy(&ObjectAt("Display"));
        game.Step();
        EXPECT_FALSE(InputManager::Instance()->EnableVirtualTouchRect());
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
    PixelAt(lone);
    EXPECT_EQ(Graphics::Get().DrawCallCount(), callsWithOneRound + 4);

    blur->SetEnabled(false);
    blur->blurShader = nullptr;
    blur->SetEnabled(true);
    EXPECT_NE(PixelAt(lone), ground) << "without a blur the seeds pass through";
    EXPECT_FALSE(blur->IsEnabled());
}

TEST_F(ScreenTest, FittersCoverATallScreenWithANotch) {
    DriverOptions options = Drawn("MetaBallSample", {1080, 1920});
    options.Render = false;
    Driver game(options);
    Main::Instance()->CameraManager->InializeSceneCameras();
    Screen::Get().SetSafeArea({0, 60, 1080, 1740});
    game.Step(3);

    EXPECT_EQ(WorldArea("Bands/Top"), (Rect{0, 1800, 1080, 120}));
    EXPECT_EQ(WorldArea("Bands/Buttom"), (Rect{0, 0, 1080, 60}));
    EXPECT_EQ(WorldArea("Bands/Safe"), Screen::SafeArea());
    EXPECT_EQ(WorldArea("HeaderFooterManager/Header"), WorldArea("Bands/Top"));
    EXPECT_EQ(WorldArea("HeaderFooterManager/Footer"), WorldArea("Bands/Buttom"));
    EXPECT_EQ(WorldArea("Poster/Picture"), (Rect{-1380, 0, 3840, 1920}));
    EXPECT_NEAR(ObjectAt("Ground").LocalScale.y * 8, 1344, 0.01);
    EXPECT_EQ(ObjectAt("Nebula").LocalScale, Vector3(710, 710, 1));
}

TEST_F(EngineTest, GuideIconsCountUpToAllButTheLast) {
    const Ref<SceneObject> row = Make(R"({"name": "Row",
        "components": [{"$type": "GaugeGuideIconUI", "_iconList": ["A", "B", "C"]}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    for (const auto& [index, shown] : {std::pair(1, 1), {9, 2}, {0, 0}}) {
        row->GetComponent<GaugeGuideIconUI>()->IconIndex = index;
        Step();
        EXPECT_EQ(std::ranges::count_if(row->Children(), &SceneObject::IsActiveSelf), shown);
    }
}

}  // namespace
}  // namespace Kovra
