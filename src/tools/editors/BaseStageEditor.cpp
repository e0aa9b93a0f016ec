/*
 * The common part of the stage editors: it moves numbers and switches between the input fields and
 * the debug data, paints along the pointer's path, and shows the outcome of actions in a message
 * box. Tables that pair a field name with a data member drive both loading and saving. Work runs
 * through Attempt, Try or Reporting, which turn exceptions into messages. A shown failure stays
 * until an action in a later frame takes it down or a newer failure replaces it.
 */
#include "tools/editors/BaseStageEditor.h"

#include "board/input/InputManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Touches.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/screen/Raycast.h"
#include "tools/files/Blanks.h"
#include "tools/link/Client.h"

namespace Kovra::Debug::StageEditor {
namespace {

// These names serve both the lists of fields to bind and the lookups further down, so the two
// can't drift apart.
constexpr const char* SaveFileNameInput = "SaveFileNameInputField";
constexpr const char* ServerNameInput = "ServerNameInputField";
constexpr const char* UploadPlayLogToggle = "IsEnableUploadPlayLog";
constexpr const char* EndlessGameModeToggle = "IsEnableEndlessGameMode";

/// The board's cells and overlay marks, without what lies on layer 2.
constexpr int AllButLayer2 = ~(1 << 2);

/// A longer word would take most of a line of the message box.
constexpr std::size_t LongestShownWord = 60;

// One line here covers a number in both directions, since ShowNumbers and ReadNumbers go through
// the same table. It also puts the field into BASE_INPUT_FIELD_NAMES.
const NumberProperties<DebugStageEditorData> PieceNumbers = {
    {"CoolTime", &DebugStageEditorData::CoolTime, ""},
    {"MoveDelay", &DebugStageEditorData::MoveDelay, ""},
    {"MoveOffset", &DebugStageEditorData::MoveOffset, ""},
    {"MoveFixRate", &DebugStageEditorData::MoveFixRate, ""},
    {"MoveScale", &DebugStageEditorData::MoveScale, ""},
    {"GamePadSize", &DebugStageEditorData::GamePadSize},
    {"AutoTetriminoFixTime", &DebugStageEditorData::AutoTetriminoFixTime},
};

// Its members belong to the nested ComboTimeParam, so it is applied to that part of the debug data
// and not to the whole.
const NumberProperties<ComboTimeParam> ComboTimeNumbers = {
    {"FirstComboTime", &ComboTimeParam::FirstComboTime},
    {"TwoComboAddTime", &ComboTimeParam::TwoComboAddTime},
    {"ThreeComboAddTime", &ComboTimeParam::ThreeComboAddTime},
    {"FourComboAddTime", &ComboTimeParam::FourComboAddTime},
    {"FiveComboAddTime", &ComboTimeParam::FiveComboAddTime},
    {"SixComboAddTime", &ComboTimeParam::SixComboAddTime},
    {"SevenComboAddTime", &ComboTimeParam::SevenComboAddTime},
    {"EightComboAddTime", &ComboTimeParam::EightComboAddTime},
    {"NineComboAddTime", &ComboTimeParam::NineComboAddTime},
    {"TenComboAddTime", &ComboTimeParam::TenComboAddTime},
    {"OtherComboAddTime", &ComboTimeParam::OtherComboAddTime},
};

const NumberProperties<ComboExpParam> ComboExpNumbers = {
    {"FirstComboExp", &ComboExpParam::FirstComboExp},
    {"TwoComboAddExp", &ComboExpParam::TwoComboAddExp},
    {"ThreeComboAddExp", &ComboExpParam::ThreeComboAddExp},
    {"FourComboAddExp", &ComboExpParam::FourComboAddExp},
    {"FiveComboAddExp", &ComboExpParam::FiveComboAddExp},
    {"SixComboAddExp", &ComboExpParam::SixComboAddExp},
    {"SevenComboAddExp", &ComboExpParam::SevenComboAddExp},
    {"EightComboAddExp", &ComboExpParam::EightComboAddExp},
    {"NineComboAddExp", &ComboExpParam::NineComboAddExp},
    {"TenComboAddExp", &ComboExpParam::TenComboAddExp},
    {"OtherComboAddExp", &ComboExpParam::OtherComboAddExp},
};

}  // namespace

// Built from the tables above while the program starts. Objects in one source file are initialized
// in the order of their definitions, so this has to stay below them.
const Names BaseStageEditor::BASE_INPUT_FIELD_NAMES =
    WithInputsOf({"PlayTime", SaveFileNameInput, ServerNameInput, WidthInput, HeightInput},
                 PieceNumbers, ComboTimeNumbers, ComboExpNumbers);

// The always-fix-top and big-square toggles are only listed here; this class's own loading and
// saving don't touch them.
const Names BaseStageEditor::BASE_TOGGLE_NAMES = {"IsEnableAlwaysFixTop", UploadPlayLogToggle,
                                                  "IsEnableBigSquare", EndlessGameModeToggle};

BaseStageEditor::BaseStageEditor() = default;
BaseStageEditor::~BaseStageEditor() = default;

void BaseStageEditor::Describe(Fields& fields) {
    fields("_serverConnectStateText", _serverConnectStateText);
    fields("_messageText", _messageText);
    fields("_messageColor", _messageColor);
    fields("_failureColor", _failureColor);
    fields("_autoConnect", _autoConnect);
    fields("saveType", saveType);
    fields.Method("OnConnect", this, &BaseStageEditor::OnConnect);
    fields.Method("OnUpdateFileList", this, &BaseStageEditor::OnUpdateFileList);
    fields.Method("OnLoad", this, &BaseStageEditor::OnLoad);
    fields.Method("OnSave", this, &BaseStageEditor::OnSave);
    fields.Method("OnOverwriteSave", this, &BaseStageEditor::OnOverwriteSave);
    fields.Method("OnApply", this, &BaseStageEditor::OnApply);
    fields.Method("SetSavesToServer", this, &BaseStageEditor::SetSavesToServer);
    fields.Method("OnClose", this, &BaseStageEditor::OnClose);
}

void BaseStageEditor::PrepareScene() {
    Main& main = *Main::Instance();
    main.CameraManager->InializeSceneCameras();
    // A folder that can't be made is reported by the save that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(LocalFolder(), ignored);
}

void BaseStageEditor::OnClose() {
    // Closing takes effect once: a second call, say from a double click, finds the flag set and
    // returns before it could load the scene again.
    if (std::exchange(_isClosing, true)) return;
    // Comes before the scene load, which replaces the scene that this editor lives in.
    FinishSaves("CLOSE", "the editor closed");
    // The editors, like the shelves, are no scene type of the loader: they come and go by name.
    (void)World::Get().LoadSceneAsync(CloseScene, LoadMode::Single);
}

// Doesn't look at _isClosing, so quitting while the editor closes goes through the saves once
// more.
void BaseStageEditor::OnApplicationQuit() {
    FinishSaves("QUIT", "the app quit");
}

void BaseStageEditor::InitializationUI() {
    Bind(Object(), GetDropDownFieldNames(), GetInputFieldNames(), GetToggleFieldNames());
}

void BaseStageEditor::Update() {
    InputManager& input = *InputManager::Instance();
    // Comes first, so that the questions about the touch below are answered for this frame.
    input.InputUpdate();
    if (input.IsTouchDown(0)) {
        // Where the touch goes down decides for the whole stroke. One that begins on a button
        // paints nothing, even when it is dragged onto the board; one that begins on the board
        // goes on when it passes over the UI.
        _isPainting = !Raycast::GetRaycastUIHitObject(Touches::PointerPosition());
        _hasStrokeBegun = false;
        _strokeEnd.reset();
    }
    // Stands before the painting, so the frame in which the touch is gone adds nothing to the
    // stroke.
    if (!input.IsTouch(0)) _isPainting = false;
    if (_isPainting) PaintStroke();

    if (_serverConnectStateText)
        _serverConnectStateText->Value = IsTcpConnect() ? "connect" : "disconnect";
}

// The argument is ignored: what counts is where the pointer is now.
Ref<SceneObject> BaseStageEditor::GetTileObjectFromScreenPosition(Vector3 /*pos*/) {
    return Raycast::GetRaycastHitObject(Touches::PointerPosition(), AllButLayer2);
}

void BaseStageEditor::PaintStroke() {
    const Vector2 to = Touches::PointerPosition();
    // The first frame has no earlier end, so the line runs from the point to itself and a tap
    // still hits its cell. Later frames join on: a pointer that jumps from x = 10 to x = 200
    // between two frames also paints the cells in between.
    const Vector2 from = _strokeEnd.value_or(to);
    _strokeEnd = to;
    for (const Ref<SceneObject>& object : Raycast::GetLinecastHitObjects(from, to, AllButLayer2)) {
        // The whole stroke is one action, however many frames it lasts.
        if (!std::exchange(_hasStrokeBegun, true)) TakeDownFailure();
        // Each object has its own Try, so a cell that fails is reported and the rest of the line
        // is still painted. Attempt would be wrong here, as it would clear the message within the
        // stroke.
        Try([&] { Paint(*object); });
    }
}

// Blanks typed around the name are dropped on reading, so they don't become part of the file name.
// The field itself keeps them.
std::string BaseStageEditor::SaveFileName() const {
    return std::string(WithoutBlanksAround(InputNamed(SaveFileNameInput).Value()));
}

void BaseStageEditor::SetSaveFileName(std::string name) const {
    InputNamed(SaveFileNameInput).SetValue(std::move(name));
}

std::string BaseStageEditor::ServerName() const {
    return InputNamed(ServerNameInput).Value();
}

void BaseStageEditor::ShowSize(int width, int height) const {
    ShowNumber(WidthInput, width);
    ShowNumber(HeightInput, height);
}

// The base reads only the debug data; the stage data itself isn't looked at here.
void BaseStageEditor::_OnLoad(const std::any& /*stageData*/,
                              const DebugStageEditorData* debugStageData) {
    _OnLoadDebugData(debugStageData);
}

void BaseStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    // A stage may come without debug data, and then the fields keep what they show.
    if (!debugStageData) return;
    const DebugStageEditorData& twin = *debugStageData;
    SetSaveFileName(twin.FileName);
    ShowNumbers(PieceNumbers, twin);
    ShowNumbers(ComboTimeNumbers, twin.ComboTimeParam);
    ShowNumbers(ComboExpNumbers, twin.ComboExpParam);
    ToggleNamed(UploadPlayLogToggle).SetIsOn(twin.IsEnableUploadPlayLog);
    ToggleNamed(EndlessGameModeToggle).SetIsOn(twin.IsEnableEndlessGameMode);
}

// The reverse of _OnLoadDebugData: a member added to one has to be added to the other, or it is
// lost between saving and loading. What isn't read here keeps the default of a new
// DebugStageEditorData. The base leaves the list of awaited tables alone.
DebugStageEditorData BaseStageEditor::CreateDebugStageSaveData(
    std::vector<AwaitedTable>* /*awaited*/) {
    DebugStageEditorData twin;
    twin.FileName = SaveFileName();
    ReadNumbers(PieceNumbers, twin);
    ReadNumbers(ComboTimeNumbers, twin.ComboTimeParam);
    ReadNumbers(ComboExpNumbers, twin.ComboExpParam);
    twin.IsEnableUploadPlayLog = ToggleNamed(UploadPlayLogToggle).IsOn();
    twin.IsEnableEndlessGameMode = ToggleNamed(EndlessGameModeToggle).IsOn();
    return twin;
}

void BaseStageEditor::Attempt(const std::function<void()>& work) {
    TakeDownFailure();
    Try(work);
}

// Unlike Attempt it leaves an older failure standing, which suits a step within an action. Only
// exceptions derived from std::exception are caught; others pass on to the caller.
void BaseStageEditor::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(Log::Level::Error, error.what());
    }
}

// Both arguments are taken by value, so they live in the coroutine and outlast its waits. A
// reference could be gone by the time the work resumes.
Routine BaseStageEditor::Reporting(std::string action, Routine work) {
    TakeDownFailure();
    try {
        co_await std::move(work);
    } catch (const ActionFailure& failure) {
        // An ActionFailure is an outcome to be expected, so it is a warning under the action's
        // name: the action "SAVE" with the text "disk full" reads "SAVE: disk full". Other
        // exceptions are logged as errors with their own text alone.
        Report(Log::Level::Warning, fmt::format("{}: {}", action, failure.what()));
    } catch (const std::exception& error) {
        Report(Log::Level::Error, error.what());
    }
}

void BaseStageEditor::Report(Log::Level level, const std::string& line) {
    // The log gets the full line in any case, even when the box keeps its old message or there is
    // no box.
    Log::Write(level, line);
    const bool isFailure = level >= Log::Level::Warning;
    // A plain message doesn't push out a failure that is still shown, but a newer failure does.
    if (!isFailure && _showsFailure) return;
    _showsFailure = isFailure;
    // TakeDownFailure compares this frame with its own. It is noted before the check for the box,
    // so the state is the same with or without one.
    _shownFrame = Time::FrameCount();
    if (!_messageText) return;
    _messageText->Value = Abridged(line, LongestShownWord);
    _messageText->Color = _showsFailure ? _failureColor : _messageColor;
}

// A failure shown in frame 120 outlasts other steps in frame 120, and the first action from frame
// 121 on removes it. Without the frame check a later step of the same action would wipe out the
// message before it was drawn.
void BaseStageEditor::TakeDownFailure() {
    // The steps of one action run in the frame in which it begins, like those of the start.
    if (!_showsFailure || _shownFrame == Time::FrameCount()) return;
    _showsFailure = false;
    if (!_messageText) return;
    _messageText->Value.clear();
    _messageText->Color = _messageColor;
}

}  // namespace Kovra::Debug::StageEditor
