/*
 * Runs scene-level services against a launched game: singletons, searches, pausing, pools, cached
 * resources, timelines, cameras, picking and capture. Most tests build a small scene from JSON,
 * let whole frames pass with Game->Step, and then compare what the services report. The steps
 * matter, because component removal, routines and pool returns are checked a frame or more after
 * they are set off. The fixture launches the game as it is constructed, so one is up before a test
 * body begins.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/Files.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ApplicationTest.h"
#include "foundation/application/FixFrameChecker.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/clocks/PauseManager.h"
#include "foundation/resources/CacheResourceManager.h"
#include "foundation/resources/RenderTexturePool.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/routines/SyncRoutine.h"
#include "foundation/scenes/FindComponent.h"
#include "foundation/scenes/SceneObjectContainerManager.h"
#include "foundation/scenes/TimelinePlayer.h"
#include "foundation/screen/Raycast.h"
#include "foundation/screen/ScreenCapture.h"
#include "foundation/singletons/SingletonNetComponent.h"
#include "presentation/sound/SoundPlayers.h"

namespace Kovra {

// Has a type of its own, so that no instance exists until the test adds one. It stands outside the
// unnamed namespace because the test expects its logged name to read Kovra::ProbeEndpoint.
struct ProbeEndpoint : SingletonNetComponent<ProbeEndpoint> {};

namespace {

using CameraType = CameraManager::CameraType;
using StopType = GameTimer::TimerStopType;

class SceneServices : public ApplicationTest {
protected:
    static Ref<SceneObject> Make(std::string_view json) { return TestHost::Make(json); }

    Main& App = Launch();
};

TEST_F(SceneServices, TheFirstCopyOfAManagerStaysAndALaterOneRemovesItself) {
    const Ref<ResourceManager> first = ResourceManager::Instance();
    const Ref<SceneObject> copy = SceneObject::Create("Copy");
    copy->AddComponent<ResourceManager>();
    Game->Step();
    EXPECT_TRUE(copy->Components().empty());
    World::Get().LoadScene("Empty", LoadMode::Single);
    EXPECT_EQ(&*ResourceManager::Instance(), first.Get());

    Destroy(first);
    Game->Step();
    const auto next = SceneObject::Create("Next")->AddComponent<ResourceManager>();
    EXPECT_EQ(&*ResourceManager::Instance(), next.Get());
}

// A failed lookup isn't remembered: the first call comes back empty and logs, and the same call
// succeeds once an endpoint has been added.
TEST_F(SceneServices, AnEndpointIsLookedForUntilThereIsOne) {
    EXPECT_FALSE(ProbeEndpoint::Instance());
    EXPECT_TRUE(Logged.Contains("Kovra::ProbeEndpointis nothing"));
    SceneObject::Create("Endpoint")->AddComponent<ProbeEndpoint>();
    EXPECT_TRUE(ProbeEndpoint::Instance());
}

TEST_F(SceneServices, SearchesByNameGoDepthFirst) {
    const auto top = Make(R"({"name":"top","children":[
        {"name":"a","children":[{"name":"x","active":false}]},{"name":"x"}]})");
    EXPECT_EQ(FindComponent::FindFromName(*top, "x")->Path(), "top/x");
    EXPECT_EQ(FindComponent::FindFromNameRecursion(*top, "x")->Path(), "top/a/x");
    std::vector<Ref<SceneObject>> found{top};
    // This overload adds to the list it is given and returns the new length: top was in it
    // already, and the two x objects make 3.
    EXPECT_EQ(FindComponent::FindFromNameRecursion(found, *top, "x"), 3);
}

// The source is taken by value because the coroutine keeps its own copy across the wait, when the
// caller's object may be gone.
Routine AnswerLater(TaskSource<int> source) {
    co_await NextFrame{};
    source.SetResult(42);
}

TEST_F(SceneServices, ADispatchedRoutineOutlivesItsScene) {
    const Task<int> task = SyncRoutine::Create<int>(AnswerLater);
    EXPECT_FALSE(task.IsDone());
    World::Get().LoadScene("Empty", LoadMode::Single);
    Game->Step(2);
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(SceneServices, TheRegistryStopsAtTheFirstObjectThatPassesItsCheck) {
    Make(
        R"({"name":"top","components":[{"$type":"SceneObjectContainer","SceneObjectList":["a","b"]}],
        "children":[{"name":"a"},{"name":"b","components":[{"$type":"Camera"}]}]})");
    SceneObjectContainerManager registry;
    registry.Initialize();
    EXPECT_TRUE(registry.FindSceneObject<Camera>());
    // The check accepts a, which is listed first and has no Camera, so the search ends there with
    // nothing, though b has one. The search by type alone passes over a and finds b.
    EXPECT_FALSE(registry.FindSceneObjectWithCheckFunc<Camera>([](SceneObject&) { return true; }));
}

TEST_F(SceneServices, APauseRestoresExactlyWhatItChanged) {
    // The roots overlap: sparks is listed itself and also lies below top. If a second visit
    // recorded the values already set to 0, resuming would bring back speed 0 and scale 0 instead
    // of 1 and 2.
    const auto top = Make(R"({"name":"top","components":[{"$type":"PauseManager","IsHide":true,
            "IsStopEffect":true,"IsStopAnimation":true,"_reactionStopType":"Game",
            "_rootObjects":[".","sparks"]}],
        "children":[
            {"name":"sparks","scale":[2,2],"components":[{"$type":"ParticleSystem","loop":true},
                                                        {"$type":"Animator"}]},
            {"name":"asleep","active":false,"scale":[3,3],"components":[{"$type":"ParticleSystem"}]},
            {"name":"shown","components":[{"$type":"SpriteRenderer"},{"$type":"ScreenCapture"}]},
            {"name":"sounding","components":[{"$type":"Image"},{"$type":"SEPlayer"}]},
            {"name":"off","components":[{"$type":"ScreenCapture"}]},
            {"name":"doomed","components":[{"$type":"ScreenCapture"}]}]})");
    top->Find("off")->GetComponent<ScreenCapture>()->SetEnabled(false);
    Game->Step();
    PauseManager& pause = *top->GetComponent<PauseManager>();
    const auto state = [&] {
        return fmt::format("{} {} {} {} {} {} {} {} {}",
                           top->GetComponentInChildren<ParticleSystem>()->IsPlaying(),
                           top->GetComponentInChildren<Animator>()->Speed,
                           top->Find("sparks")->LocalScale.x, top->Find("asleep")->LocalScale.x,
                           top->GetComponentInChildren<SpriteRenderer>()->IsEnabled(),
                           top->GetComponentInChildren<ScreenCapture>()->IsEnabled(),
                           top->Find("off")->GetComponent<ScreenCapture>()->IsEnabled(),
                           top->GetComponentInChildren<Image>()->IsEnabled(),
                           top->GetComponentInChildren<SEPlayer>()->IsEnabled());
    };
    // A sound player is left alone: switched on again, it would sound once more.
    const std::string running = "true 1 2 3 true true false true true";

    GameTimer clock(-1);
    // The manager reacts to stops of type Game, so a Direction stop changes nothing, while the
    // later stop of type All includes it.
    clock.Stop(StopType::Direction);
    pause.Follow(clock);
    EXPECT_EQ(state(), running);
    clock.Stop(StopType::All);
    pause.Follow(clock);
    EXPECT_EQ(state(), "false 0 0 0 false false false false true");

    // An object that the pause switched off disappears before the resume, which has to pass over
    // it and still restore the rest.
    Destroy(top->Find("doomed"));
    Game->Step();
    clock.Play();
    pause.Follow(clock);
    EXPECT_EQ(state(), running);
}

TEST_F(SceneServices, ATextureIsReservedOnceUntilItIsReleased) {
    RenderTexturePool& pool = *App.RenderTexturePool;
    const auto metaball = pool.Reserve2D("MetaballColor", false);
    EXPECT_EQ(pool.Reserve2D("MetaballColor", false), nullptr);
    EXPECT_EQ(pool.Reserve2D("MetaballColor", true), metaball);
    // Asked by size, the pool gives a free match. MetaballColor is taken, so MetaballSeed comes;
    // once MetaballColor is released, the same request returns that one.
    EXPECT_EQ(pool.Reserve2D(189, 336, 0, RenderTextureFormat::Color, false),
              pool.Get2D("MetaballSeed"));
    pool.Release(metaball);
    EXPECT_EQ(pool.Reserve2D(189, 336, 0, RenderTextureFormat::Color, false), metaball);
}

TEST_F(SceneServices, AResourceIsLoadedOnceAndKept) {
    ResourceManager& cache = *ResourceManager::Instance();
    LoadResult result;
    EXPECT_TRUE(cache.LoadAndCache<Sprite>("Art/Ui/panel", result) && result.IsSuccessLoad);
    // Both calls return true, but IsSuccessLoad tells whether this call did the loading, so it is
    // false for an entry already cached. The one result is reused, so a call has to overwrite what
    // the last one left.
    EXPECT_TRUE(cache.LoadAndCache<Sprite>("Art/Ui/panel", result) && !result.IsSuccessLoad);
    Resources::UnloadUnused();
    EXPECT_EQ(cache.GetData<Sprite>("Art/Ui/panel"), Resources::Load<Sprite>("Art/Ui/panel"));
    EXPECT_FALSE(cache.LoadAndCache("Nothing", result));
    EXPECT_TRUE(result.IsFinishLoad && !result.DataInfo);
}

TEST_F(SceneServices, PooledObjectsReturnByThemselves) {
    const auto top = Make(R"({"name":"top","components":[{"$type":"CacheResourceManager",
        "_source":"Scene/PooledSample","_parent":".","_defaultSize":2}]})");
    CacheResourceManager& pool = *top->GetComponent<CacheResourceManager>();
    Game->Step();
    pool.GetCacheResource()->Play();
    pool.GetCacheResource()->Play();
    // Both pooled objects are playing, and the pool doesn't grow past its _defaultSize of 2, so a
    // third request gets nothing.
    EXPECT_FALSE(pool.GetCacheResource());
    Game->Step();
    EXPECT_EQ(&pool.GetCacheResource()->Object(), top->Child(0).Get());
    EXPECT_FALSE(top->Child(0)->IsActiveSelf());
}

TEST_F(SceneServices, ATimelinesEndDependsOnItsWrapMode) {
    // The number is how many of the ten frames report the end: one for None, five for Hold, which
    // goes on reporting it, and none for Loop. The first entry spells out std::pair, which fixes
    // the type for the others.
    for (const auto& [mode, ends] : {std::pair{"None", 1}, {"Hold", 5}, {"Loop", 0}}) {
        const auto object = Make(fmt::format(R"({{"name":"cut","components":[
            {{"$type":"TimelineDirector","wrapMode":"{}","timeline":{{"length":0.09}}}}]}})",
                                             mode));
        TimelinePlayer player(object->GetComponent<TimelineDirector>());
        player.Play();
        int framesAtEnd = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Game->Step();
            player.Update();
            framesAtEnd += player.IsPlayEnd();
        }
        EXPECT_EQ(framesAtEnd, ends) << mode;
    }
}

TEST_F(SceneServices, TheLimiterFixesTheStepOnlyWhileItIsOn) {
    const auto stepAt = [&](int rate) {
        FixFrameChecker::Instance()->SetFixFrame(rate);
        Game->Step();
        return Time::DeltaTime();
    };
    // A rate of 0 gives thirty steps a second, and 100 is used as it is. The -1 follows a fixed
    // rate, so it shows the limiter letting go and the host's own step returning.
    EXPECT_EQ(stepAt(0), 1.0f / 30);
    EXPECT_EQ(stepAt(100), 1.0f / 100);
    EXPECT_EQ(stepAt(-1), FrameSeconds);
}

TEST_F(SceneServices, PickingLooksThroughTheMainCameraThatWasListedLast) {
    const auto top = Make(R"({"name":"top","components":[{"$type":"CameraContainer","CameraList":[
            {"Camera":"old","CameraType":"Main"},{"Camera":"new","CameraType":"Main"}]}],
        "children":[
            {"name":"old","active":false,"components":[{"$type":"Camera"}]},
            {"name":"new","position":[100,0,-10],"components":[{"$type":"Camera"}]},
            {"name":"flat","layer":2,"position":[100,0],"components":[{"$type":"BoxCollider2D"}]},
            {"name":"far","position":[100,0,60],"components":[{"$type":"BoxCollider"}]}]})");
    // Both cameras are listed as Main. Setting them up switches on the inactive one too, but
    // picking uses new, listed last: flat lies at x 100, in front of new and far from old.
    App.CameraManager->InializeSceneCameras();
    EXPECT_TRUE(top->Find("old")->IsActiveSelf());

    const Vector2 centre(378, 672);
    EXPECT_EQ(Raycast::GetRaycastHitObject(centre, -1)->Name, "flat");
    // The number is a mask of layers. -1 has each bit set, and -5 has each bit but bit 2, the
    // layer of flat, so the same point now hits nothing.
    EXPECT_FALSE(Raycast::GetRaycastHitObject(centre, -5));
    // The box named far lies about 70 units ahead of the camera, from z -10 to z 60. The pick from
    // the screen doesn't report it, but a ray given outright in world space from the same place
    // does.
    EXPECT_FALSE(Raycast::GetRaycastHit3D(centre));
    EXPECT_TRUE(Raycast::GetRaycastHit3D({100, 0, -10}, {0, 0, 1}));

    App.ClearLocalInstances();
    EXPECT_THAT([&] { App.CameraManager->GetCamera(CameraType::Main); }, ThrowsWith("Main camera"));
}

TEST_F(SceneServices, UiIsPickedTopmostFirstAndCapturedByItsRectangle) {
    const auto canvas = Make(R"({"name":"canvas","components":[{"$type":"RectTransform"},
            {"$type":"Canvas"},{"$type":"ScreenCapture","_captureRect":"below"}],
        "children":[
            {"name":"below","tag":"Marked","components":[{"$type":"RectTransform","size":[101.2,40]},
                                                        {"$type":"Image"}]},
            {"name":"above","components":[{"$type":"RectTransform"},{"$type":"Image"}]}]})");
    Game->Step();
    // Both images cover the point, and the later sibling lies on top, so it wins. The search by
    // tag goes on past it to below.
    EXPECT_EQ(Raycast::GetRaycastUIHitObject({378, 672})->Name, "above");
    EXPECT_EQ(Raycast::GetRaycastHitObjectByTag({378, 672}, "Marked")->Name, "below");
    EXPECT_FALSE(Raycast::GetRaycastHitObjectFromType<Image>({1, 1}));

    ScreenCapture& capture = *canvas->GetComponent<ScreenCapture>();
    EXPECT_EQ(capture.CreateSprite(), nullptr);
    const std::filesystem::path file = Data.Path() / "capture.png";
    Files::Write(file, "an older picture");
    capture.StartRoutine(capture.OnCaptureWithWriteFile(file));
    Game->Step(3);
    // The rectangle is 101.2 wide, and its width is rounded up to whole pixels, so the picture is
    // 102 by 40.
    EXPECT_EQ(capture.CreateSprite()->Size(), Vector2(102, 40));
    EXPECT_THAT(Files::Read(file), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace Kovra
