/*
 * Drives the scene loader through whole loads in the running application, using an encrypted scene
 * table and small scenes written to a temporary content folder. A load covers the screen with a
 * transition, swaps the scenes, sets up the processor of the new one and uncovers again. Probe
 * classes placed in the scenes write their steps to a shared trace, marking those that run during
 * a transition, so order and cover are checked together. The later tests make one step after
 * another fail and check that the loader can still load.
 */
#include "board/input/InputManager.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/services/Files.h"
#include "foundation/ApplicationTest.h"
#include "foundation/events/EventExecutor.h"
#include "foundation/events/EventListenerBase.h"
#include "foundation/scenes/BaseScene.h"
#include "foundation/scenes/ProcessorBase.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/storage/AesCrypter.h"
#include "foundation/transitions/Transition.h"
#include "foundation/transitions/TransitionManager.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the probes, which the engine creates from JSON and which therefore can't be handed a
// target. The fixture's constructor empties it for each test.
std::vector<std::string> trace;
/// The step that throws, if any.
std::string failingStep;

void Note(const std::string& step) {
    // Throws before recording, so a failing step leaves an error but no entry.
    if (step == failingStep) throw Error("{} went wrong", step);
    trace.push_back(SceneLoader::IsRunningTransition() ? step + " covered" : step);
}

// The step is taken by value because a coroutine copies its parameters into its frame; a reference
// could dangle after the wait. The wait also makes a failure surface in the middle of a running
// routine rather than at the call.
Routine NoteSlowly(std::string step) {
    co_await WaitForSeconds{0.1f};
    Note(step);
}

/// Finishes in every update, and is continued by its first close.
class ProbeProcessor : public ProcessorBase {
public:
    using ProcessorBase::ProcessorBase;

    bool IsFinish() const override { return _isFinish; }
    void Initlaiize() override { Note("Initlaiize"); }
    Routine ProcessAwake() override { return NoteSlowly("Awake"); }
    Routine ProcessStart() override { return NoteSlowly("Start"); }
    Routine ProcessExit() override { return NoteSlowly("Exit"); }

    void ProcessUpdate() override {
        Note("Update");
        _isFinish = true;
    }

    Routine ProcessClose() override {
        // The first close sets _isFinish back to false and the game goes on; the second leaves it
        // true, which lets the exit follow.
        _isFinish = _wasContinued;
        _wasContinued = true;
        return NoteSlowly("Close");
    }

private:
    bool _isFinish = false;
    bool _wasContinued = false;
};

class ProbeScene : public BaseScene {
    std::unique_ptr<ProcessorBase> CreateProcessor() override {
        return std::make_unique<ProbeProcessor>(nullptr, SceneObjectContainerManager);
    }

    void _Update() override {
        Processor->ProcessUpdate();
        // PostLoop runs the close and, when the processor is still finished after it, the way out
        // of the scene.
        if (Processor->IsFinish()) StartRoutine(PostLoop());
    }
};

class ProbeListener : public PlayerEventListenerBase {
    // The base has a member called PlayerType that hides the type of that name, so the type is
    // written with its namespace. The comparison is with the member, the side this listener
    // belongs to.
    bool CanExec(Kovra::PlayerType side, EventType) override { return side == PlayerType; }

    void OnExecute(IEventParam* param) override {
        // Notes the score and then raises it in the shared parameter, so the next listener shows
        // by its number that it came later. The cast to a reference throws for any other kind of
        // parameter.
        const int score = dynamic_cast<ScoreEventParam&>(*param).Score++;
        trace.push_back(fmt::format("{} {}", Object().Name, score));
    }
};

/// The game with a load-scene table and scenes of the test's own: "Title" is empty, and "Ending" is
/// a root that waits for the added scene "MissionListUI".
class SceneFlow : public ApplicationTest {
protected:
    SceneFlow() {
        trace.clear();
        failingStep.clear();
        const auto settings = Settings::ReadFile(TestContentFolders().front() / "settings.json");
        // The loader decrypts the table with the keys from the game's settings, so it has to be
        // encrypted with the same ones. The scene files are written as plain JSON.
        const AesCrypter crypter(settings.at("KeyCode"), settings.at("SaltCode"));
        Add("Data/LoadSceneData/Setting", crypter.CryptProcess(R"({"Items":[
            {"ID":"Title","Params":{"MainSceneName":"Title"}},
            {"ID":"Ending","Params":{"MainSceneName":"Ending","SubSceneNames":["MissionListUI"]}},
            {"ID":"AreaMap","Params":{"MainSceneName":"Title","DebugSceneNames":["Nowhere"]}},
            {"ID":"MultiPlay","Params":{"MainSceneName":"ReplayButtlePlay"}},
            {"ID":"MissionList","Params":{"MainSceneName":"MissionList"}},
            {"ID":"Bootstrap","Params":{"MainSceneName":"Bootstrap"}}]})",
                                                               false));
        Add("Scene/Title", R"({"objects":[]})");
        Add("Scene/MissionList",
            R"({"objects":[{"name":"a","components":[{"$type":"Unknown"}]}]})");
        Add("Scene/Bootstrap", R"({"objects":[
            {"name":"NoProcessor","components":[{"$type":"MenuScene","MenuType":"None"}]}]})");
        Add("Scene/Ending", R"({"objects":[
            {"name":"Gate","components":[{"$type":"CoreObjectActivator","_coreObject":"Core"}],
             "children":[{"name":"Core","active":false,"children":[
                {"name":"First","components":[{"$type":"ProbeListener","_userType":"I"}]},
                {"name":"Rival","components":[{"$type":"ProbeListener","_userType":"Other"}]},
                {"name":"Root","components":[{"$type":"ProbeScene"}]}]}]}]})");
        Add("Scene/MissionListUI", R"({"objects":[
            {"name":"Hud","components":[{"$type":"SceneObjectContainer",
                                         "AffterActiveSceneObjectList":["Late"]}],
             "children":[{"name":"Late","components":[{"$type":"ProbeListener","_userType":"I"}]}]}]})");
        // Has to be set before Launch, which passes the options to the driver.
        Options.Launch.ExtraContent = {_content.Path()};
    }

    SceneLoader& Open() {
        Main& main = Launch();
        // Registered after the launch but before any scene that names the probes is loaded.
        ComponentTypes::Get().Add<ProbeScene>();
        ComponentTypes::Get().Add<ProbeListener>();
        Game->Step();
        return *main.SceneLoader;
    }

    void Load(SceneType scene, TransitionType transition = TransitionType::ScaleFade) {
        Main::Instance()->SceneLoader->LoadScene(scene, transition, Main::Instance()->CurrentScene);
        // Input has to be off from the moment of the request, not just once the screen is covered.
        EXPECT_FALSE(InputManager::Instance()->EnableInput() && Game->IsBusy());
        // ASSERT_TRUE returns from the function it stands in, so Load returns void, and a load
        // that hangs still lets the calling test go on.
        ASSERT_TRUE(Game->StepUntil([&] { return !Game->IsBusy(); }));
        EXPECT_TRUE(InputManager::Instance()->EnableInput());
    }

private:
    void Add(const std::string& path, std::string_view bytes) {
        const std::filesystem::path file = _content.Path() / (path + ".json");
        // The paths contain folders of their own, such as Data/LoadSceneData, which must exist
        // before the file is written.
        create_directories(file.parent_path());
        Files::Write(file, bytes);
    }

    TemporaryFolder _content;
};

TEST_F(SceneFlow, AProcessorLivesItsWholeLifeBetweenTwoTransitions) {
    Open();
    Load(SceneType::Ending, TransitionType::AlphaFade);
    // No load of Title is requested here: the finished processor leads there by itself. Two
    // updates and two closes come from the one continue, and set-up and exit happen behind the
    // cover.
    Game->WaitForScene("Title");
    EXPECT_THAT(trace, ElementsAre("Initlaiize covered", "Awake covered", "Start", "Update",
                                   "Close", "Update", "Close", "Exit covered"));
    // Title is empty, so no scene object takes the place of the one that ended.
    EXPECT_FALSE(Main::Instance()->CurrentScene);
}

TEST_F(SceneFlow, ARootSeesTheAddedSceneAndItsListenersHearEventsInOrder) {
    Open();
    Load(SceneType::Ending, TransitionType::None);
    BaseScene& root = *Main::Instance()->CurrentScene;
    // The search starts from Ending's container, yet finds an object of the added MissionListUI.
    // It is listed in AffterActiveSceneObjectList, so it stays inactive until EnableSceneObjects.
    const auto late = root.SceneObjectContainerManager.FindSceneObject<ProbeListener>();
    EXPECT_FALSE(late->Object().IsActiveSelf());
    root.SceneObjectContainerManager.EnableSceneObjects(true);
    Game->Step();

    trace.clear();
    root.EventExecutor->Exec(PlayerType::I, EventType::Score,
                             ScoreEventParam::Create(ScoreEventType::ComboResult, 10));
    // Both entries come from one parameter, raised from 10 to 11 on the way. Rival belongs to the
    // other side and stays silent.
    EXPECT_THAT(trace, ElementsAre("First 10", "Late 11"));
}

TEST_F(SceneFlow, TheFirstLoadMakesAPacketThatStaysUntilItIsReplaced) {
    SceneLoader& loader = Open();
    Load(SceneType::Ending);
    const std::shared_ptr<ScenePacket> packet = loader.GetPrevScenePacket();
    // The packet describes the load that made it, so its "Prev" scene is the one now showing.
    EXPECT_EQ(packet->PrevMainScene, SceneType::Ending);
    EXPECT_THAT(packet->PrevSubScenes, ElementsAre(SceneType::MissionListUI));
    packet->SetPrameter("STAGE_ID", "101");
    packet->SetPrameter("STAGE_DATA", std::shared_ptr<int>());

    Game->WaitForScene("Title");
    // The loader's getter falls back on the given default when the entry has another type, as with
    // -1, or holds a null pointer, as with STAGE_DATA. The values outlive the change to Title,
    // which made no new packet.
    EXPECT_EQ(loader.GetParameterFromPrevScenePacket<std::string>("", "STAGE_ID"), "101");
    EXPECT_EQ(loader.GetParameterFromPrevScenePacket(-1, "STAGE_ID"), -1);
    EXPECT_TRUE(loader.GetParameterFromPrevScenePacket(std::make_shared<int>(), "STAGE_DATA"));
    int number = 0;
    // Asked directly, the packet is stricter: a missing name returns false, but an entry of
    // another type throws.
    EXPECT_FALSE(packet->GetParameter(number, "MISSION_ID"));
    EXPECT_THAT([&] { packet->GetParameter(number, "STAGE_ID"); }, ThrowsWith("STAGE_ID"));
}

TEST_F(SceneFlow, RequestsDuringALoadOrItsUncoveringAreDropped) {
    SceneLoader& loader = Open();
    loader.LoadScene(SceneType::Title, TransitionType::ScaleFade, nullptr);
    loader.LoadScene(SceneType::Ending, TransitionType::None, nullptr);
    // At Finish the scenes are swapped but the cover is still opening, and a request made then is
    // dropped like one made during the load.
    Game->StepUntil([&] { return loader.LoadState == SceneLoader::LoadStateType::Finish; });
    loader.LoadScene(SceneType::Ending, TransitionType::AlphaFade, nullptr);
    EXPECT_TRUE(Logged.Contains("Ending is dropped"));
    Game->WaitForScene("Title");

    Load(SceneType::Ending);
    EXPECT_EQ(Game->Scene(), "Ending");
}

// Only a request that can't be met leaves the scene before in working order; after any other
// fault no scene is left to show.
TEST_F(SceneFlow, NoFaultyTableOrSceneLeavesTheLoaderStuck) {
    SceneLoader& loader = Open();
    // Columns are the scene asked for, a part of the expected error, the scene showing afterwards
    // and whether the fault is fatal. The first three fail before the old scene is given up: no
    // row, an unknown scene name, no scene file. The last two fail while the new scene is being
    // built or set up.
    const std::tuple<SceneType, const char*, const char*, bool> faults[] = {
        {SceneType::SinglePlay, "no such row", "Title", false},
        {SceneType::AreaMap, "\"Nowhere\" is not a scene type", "Title", false},
        {SceneType::MultiPlay, "Scene/ReplayButtlePlay", "Title", false},
        {SceneType::MissionList, "Unknown", "Title", true},
        {SceneType::Bootstrap, "NoProcessor was not set up", "Bootstrap", true},
    };
    for (const auto& [scene, message, sceneAfter, isFatal] : faults) {
        Load(SceneType::Title);
        // Emptied by hand, so that a message from the row before can't pass for one from this
        // load.
        loader.FatalFailure.clear();
        Load(scene);
        const std::vector<std::string> errors = TakeErrors();
        // Exactly one error is allowed, so a fault that is reported twice fails here too.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(message)));
        EXPECT_EQ(Game->Scene(), sceneAfter);
        EXPECT_EQ(loader.FatalFailure, isFatal ? errors.front() : "") << message;
    }
}

TEST_F(SceneFlow, NoFailingProcessorLeavesTheLoaderStuck) {
    Open();
    for (const char* step : {"Initlaiize", "Awake", "Exit"}) {
        // Set before the load, since Initlaiize and Awake run during it. Exit runs on the way out,
        // so the load of Title is the one that meets that failure.
        failingStep = step;
        Load(SceneType::Ending);
        Load(SceneType::Title);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(failingStep + " went wrong")));
        EXPECT_EQ(Game->Scene(), "Title");
    }
}

TEST_F(SceneFlow, AMissingEffectOrAThrowingListenerDoesNotStopALoad) {
    struct Listener : ITransitionListener {
        void StartTransition() override { Note("StartTransition"); }
        void StartMainProcess() override { Note("StartMainProcess"); }
        void FinishMainProcess() override { Note("FinishMainProcess"); }
        void FinishTransition() override { Note("FinishTransition"); }
    } listener;
    Open();
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    transitions->AddListener(listener);
    failingStep = "StartMainProcess";
    Load(SceneType::Title);
    // The step that threw is absent, yet the two after it were still called.
    EXPECT_THAT(trace, ElementsAre("StartTransition covered", "FinishMainProcess covered",
                                   "FinishTransition covered"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StartMainProcess went wrong")));

    Destroy(transitions->GetTransition(TransitionType::AlphaFade));
    Game->Step();
    Load(SceneType::Ending, TransitionType::AlphaFade);
    // The listener's failing step is still set, but the missing transition is the one error
    // expected, and the scene is loaded without an effect.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no transition AlphaFade")));
    EXPECT_EQ(Game->Scene(), "Ending");
}

TEST_F(SceneFlow, BothTransitionsHideTheWholeScreenDuringTheLoadAndThenNoneOfIt) {
    // Set before Open, which launches the driver with these options.
    Options.Render = true;
    SceneLoader& loader = Open();
    for (const TransitionType type : {TransitionType::AlphaFade, TransitionType::ScaleFade}) {
        // Gives the camera a background and captures the screen. The camera is looked up anew in
        // each call, because a load in between may have replaced it.
        const auto pixelsOver = [](Color background) {
            World::FindFirst<Camera>()->Background = background;
            return Graphics::CaptureScreen().Pixels;
        };
        const Color red{1, 0, 0, 1};
        const auto bare = pixelsOver(red);

        loader.LoadScene(SceneType::Title, type, nullptr);
        Game->StepUntil([&] { return loader.LoadState == SceneLoader::LoadStateType::Load; });
        // If red and green backgrounds give the same picture, nothing of the scene shows through
        // the cover. Comparing with == inside EXPECT_TRUE keeps a failure from printing every
        // pixel.
        EXPECT_TRUE(pixelsOver(red) == pixelsOver({0, 1, 0, 1})) << EnumName(type);
        Game->WaitForScene("Title");
        // Equal to the picture taken before the load, so no trace of the effect is left on the
        // screen.
        EXPECT_TRUE(pixelsOver(red) == bare) << EnumName(type);
    }
}

}  // namespace
}  // namespace Kovra
