/*
 * Runs the whole game in this process on a fixed time step and works it through touches and keys.
 * An input method hands its input to `Touches` first and then calls `Step`, since the game sees
 * the input only when a frame runs. The waiting methods repeat `Step` through `StepUntil`, and the
 * reading ones ask the engine's singletons, so a driver shares its state with the process.
 */
#include "drive/Driver.h"

#include "board/game/StageCheck.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Fields.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/services/Files.h"
#include "engine/services/Png.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/stages/EndlessPlayStageData.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "support/TestHost.h"

namespace Kovra {

namespace {

/// An endless stage is checked as its game completes it.
void CheckStage(EndlessPlayStageData stage) {
    // The size is checked before `PostInitialize` works with it. The stage is a copy, so
    // completing it leaves the one that `ReadStage` returns as it was read.
    StageCheck::CheckSize(stage.Width, stage.Height);
    if (StageCheck::IsLeftOut(stage.HoleTypes)) stage.PostInitialize();
    StageCheck::Check(stage);
}

void CheckStage(const auto& stage) {
    StageCheck::Check(stage);
}

// The `std::any` holds a `std::shared_ptr<Stage>`, and whoever unpacks it must name exactly that
// type. Faults in the JSON or the check get the file's path in front; those of `Files::Read` pass
// unchanged.
template <class Stage>
std::any ReadStage(const std::filesystem::path& file) {
    const std::string text = Files::Read(file);
    try {
        auto stage = std::make_shared<Stage>(FromJson<Stage>(text));
        CheckStage(*stage);
        return stage;
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

/// Does for the opening scene, which has not started yet, what the screen before it would.
void HandOverStage(const std::filesystem::path& file) {
    const Ref<GamePlayScene> root = World::FindFirst<GamePlayScene>(true);
    if (!root) throw Error("A stage needs a play scene");
    const auto read = root->GameType == AppDefine::GameType::Single ? ReadStage<SinglePlayStageData>
                      : root->GameType == AppDefine::GameType::Endless
                          ? ReadStage<EndlessPlayStageData>
                          : ReadStage<MultiPlayStageData>;
    auto packet = std::make_shared<ScenePacket>(SceneType::Bootstrap);
    packet->SetPrameter("STAGE_DATA", read(file));
    Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));
}

}  // namespace

// The count is taken before the game is built, so errors logged while it starts show in
// `ErrorCount`.
Driver::Driver(const DriverOptions& options) : _earlierErrors(Log::ErrorCount()) {
    LaunchOptions launch = options.Launch;
    launch.Scene = options.Scene;
    launch.DataFolder =
        options.DataFolder.empty() ? _dataFolder.emplace().Path() : options.DataFolder;
    launch.ExtraContent.push_back(TestContentFolders().back());
    if (options.Seed) launch.SettingOverrides["RandomSeed"] = std::to_string(*options.Seed);

    HeldDataFolder dataFolder = launch.HoldDataFolder();
    if (options.Render)
        _window = std::make_unique<SdlWindow>(launch.ScreenWidth, launch.ScreenHeight);
    _game = std::make_unique<Game>(launch, std::move(dataFolder),
                                   _window ? MakeOffscreenBackend() : MakeNullBackend());
    if (!options.StageFile.empty()) HandOverStage(options.StageFile);
    // A frame that nobody looks at need not be drawn: a capture draws its own.
    Graphics::Get().DrawsEveryFrame = false;
}

// Defined here because the header only declares `SdlWindow`, and `std::unique_ptr` needs the whole
// type to delete it.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    const std::function runFrame = [this] { _game->RunFrame(FrameSeconds); };
    for (int frame = 0; frame < frames; ++frame) {
        // No frame runs once a signal has asked for a quit, so whatever waits for frames or for
        // the game would wait for ever, and a long step would outlast a system's grace before it
        // kills.
        if (QuitSignals::IsRequested()) throw Error("A signal asked the game to quit");
        AroundFrame ? AroundFrame(runFrame) : runFrame();
        // Work begun in one frame ends before the next, however slow the machine is.
        TaskPool::Get().WaitUntilIdle();
    }
}

bool Driver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame and after the last: with `maxFrames` 3, up to
    // four tests around three frames.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vector2 position) {
    Touches::Press(FlipY(position));
    Step();
}

void Driver::Move(Vector2 position) {
    Touches::Move(FlipY(position));
    Step();
}

void Driver::Up() {
    Touches::Release();
    Step();
}

void Driver::Tap(Vector2 position) {
    Down(position);
    Up();
}

// From x 0 to 100 in 10 frames, the moves go to 10, 20 and so on to exactly 100, and the whole
// drag takes 12 frames. With `frames` 0 the touch ends where it began.
void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, float(frame) / float(frames)));
    Up();
}

std::vector<Control> Driver::Controls() const {
    std::vector<Control> controls;
    for (const ReachableControl& control : EventSystem::Get().ReachableControls()) {
        std::string kind = EnumName(control.Kind);
        kind.front() = static_cast<char>(std::tolower(kind.front()));
        controls.push_back({control.Object->Name, kind, FlipY(control.Position), control.Caption});
    }
    return controls;
}

std::optional<Control> Driver::FindControl(std::string_view name) const {
    const std::vector<Control> controls = Controls();
    const auto found = std::ranges::find(controls, name, &Control::Name);
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

void Driver::Press(std::string_view name) {
    const std::optional<Control> control = FindControl(name);
    if (!control) throw Error("No control \"{}\" can be reached in {}", name, Scene());
    Tap(control->Position);
}

void Driver::PressWhenReady(std::string_view name, int maxFrames) {
    std::optional<Control> last;
    StepUntil(
        [&] {
            // `last` takes the new sighting and `before` the previous one, so the first test can't
            // succeed. A control seen at y 100, 60 and 59 moved by 40 and then by 1, and passes on
            // the third look.
            const std::optional<Control> before = std::exchange(last, FindControl(name));
            return before && last && glm::distance(before->Position, last->Position) < 2;
        },
        maxFrames);
    // Runs after a timeout too: a control still moving is pressed all the same, a missing one
    // throws.
    Press(name);
}

void Driver::Type(std::string text) {
    const Ref<SceneObject> selected = EventSystem::Get().Selected();
    if (!selected || !selected->GetComponent<InputField>()) {
        throw Error("No input field has the focus");
    }
    Touches::PressKey(EditKey::SelectAll);
    Touches::PressKey(EditKey::Backspace);
    Touches::Type(std::move(text));
    Touches::PressKey(EditKey::Enter);
    Step();
}

void Driver::SetInBackground(bool isInBackground) {
    _game->SetInBackground(isInBackground);
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!_window) throw Error("A screenshot needs --render");
    Files::Write(file, Png::Encode(Graphics::CaptureScreen()));
}

std::string Driver::Scene() const {
    return World::Get().MainSceneName();
}

bool Driver::IsBusy() const {
    return Main::Instance()->SceneLoader->IsBusy();
}

void Driver::WaitForScene(std::string_view name, int maxFrames) {
    // One frame runs before the first look, so that a scene change just asked for can begin before
    // the old state is judged.
    Step();
    if (!StepUntil([&] { return Scene() == name && !IsBusy(); }, maxFrames)) {
        throw Error("Waited for {} in vain: the scene is {}", name, Scene());
    }
}

int Driver::ErrorCount() const {
    return Log::ErrorCount() - _earlierErrors;
}

Vector2 Driver::FlipY(Vector2 position) {
    // The flip is its own inverse and so serves both directions: on a screen 1344 high, 100
    // becomes 1244 and back.
    return {position.x, Screen::Size().y - position.y};
}

}  // namespace Kovra
