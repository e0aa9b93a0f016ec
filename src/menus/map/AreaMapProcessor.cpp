/*
 * Builds an area's map from its table row, wires the stage buttons, and slides the view between
 * ground and sky. `ProcessAwake` loads the map and passes each road's buttons through
 * `CreateButtons` and `CreateButton`, which turn a name such as "Stage3" into a stage ID and a
 * command for the menu's script. From then on `ProcessUpdate` watches the drag and turns the
 * buttons on or off. The side in view is kept in the scene's root, not here. Without a map there
 * is no animator, and the view can't switch.
 */
#include "menus/map/AreaMapProcessor.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "actors/scripting/MenuLua.h"
#include "board/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/services/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "menus/core/MenuData.h"
#include "menus/map/AreaMapDesigner.h"
#include "menus/map/AreaMapSwitchUI.h"

namespace Kovra {
namespace {

struct StageKind {
    std::string_view Prefix;
    std::string_view ButtonName;
    bool IsEvent;
    bool IsGround;
    bool IsSecret;
};

// Ground and cloud rows share their button names, so the road that a button hangs under decides
// which row applies. No prefix begins another, so the order of the rows doesn't matter.
constexpr StageKind StageKinds[] = {
    {"g_", AreaMapProcessor::STANDARD_STAGE_NAME, false, true, false},
    {"sg_", AreaMapProcessor::SECRET_STAGE_NAME, false, true, true},
    {"eg_", AreaMapProcessor::EVENT_STAGE_NAME, true, true, false},
    {"esg_", AreaMapProcessor::EVENT_SECRET_STAGE_NAME, true, true, true},
    {"c_", AreaMapProcessor::STANDARD_STAGE_NAME, false, false, false},
    {"sc_", AreaMapProcessor::SECRET_STAGE_NAME, false, false, true},
    {"ec_", AreaMapProcessor::EVENT_STAGE_NAME, true, false, false},
    {"esc_", AreaMapProcessor::EVENT_SECRET_STAGE_NAME, true, false, true},
};

/// A template that is read in the background.
class TemplateRequest {
public:
    explicit TemplateRequest(std::string path) : _path(std::move(path)) {
        // A missing resource leaves `_text` empty, which `IsDone` counts as done, so it holds up
        // no wait.
        if (Resources::Exists(_path)) _text = Resources::ReadBytesAsync(_path);
    }

    bool IsDone() const { return !_text || _text.IsDone(); }

    /// Blocks until it has been read. A missing resource, or one of another kind, is logged and
    /// gives null.
    std::shared_ptr<Template> Take() const {
        if (_text) {
            _text.Wait();
            // With exceptions turned off, bad JSON gives a discarded value, for which `contains`
            // is false, so it ends like a template without a name.
            auto object = std::make_shared<Json>(Json::parse(_text.Result(), nullptr, false));
            if (object->contains("name")) return std::make_shared<Template>(_path, object);
        }
        Log::Error("The area has no template \"{}\"", _path);
        return nullptr;
    }

private:
    std::string _path;
    Task<std::string> _text;
};

Ref<AreaMapManager> Root() {
    return Main::Instance()->CurrentMenuScene().As<AreaMapManager>();
}

// The whole text must be a number: "003" gives 3, while "", "3b" and " 3" throw, as `from_chars`
// skips no spaces and reports where it stopped.
int ParseStageNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) throw Error("\"{}\" is no stage number", text);
    return number;
}

}  // namespace

int AreaMapProcessor::AreaID() {
    return Root()->AreaID;
}

bool AreaMapProcessor::IsGround() {
    return Root()->IsGround;
}

void AreaMapProcessor::SetIsGround(bool isGround) {
    Root()->IsGround = isGround;
}

void AreaMapProcessor::CreateLua(MenuProcessorBase* processor, const std::string& luaFileName) {
    LoadLua(std::make_unique<AreaMapLua>(processor), luaFileName);
}

Routine AreaMapProcessor::ProcessAwake() {
    DropPendingPacket();
    co_await MenuProcessorBase::ProcessAwake();
    try {
        // A failure ends in the handler below, so the menu starts without a map rather than not at
        // all.
        co_await LoadAreaMap();
    } catch (const std::exception& failure) {
        Log::Error("The map could not be built: {}", failure.what());
    }
}

Routine AreaMapProcessor::LoadAreaMap() {
    // Rows are keyed by at least three digits: area 7 is looked up as "007".
    const std::string area = fmt::format("{:03}", AreaID());
    const auto* data = dynamic_cast<AreaMapMenuData*>(_processData);
    const AreaMapParam* row = data ? data->AreaMapDataManager.GetParam(area) : nullptr;
    if (!row) throw Error("{} has no row {}", AreaMapDataManager::AreaMapDataFilePath, area);

    const TemplateRequest backGround(row->BackGroundPath);
    const TemplateRequest areaName(row->AreaNamePath);
    while (!backGround.IsDone() && !areaName.IsDone()) co_await NextFrame{};

    const auto designer = _sceneObjects.FindSceneObject<AreaMapDesigner>();
    const Ref<SceneObject> map =
        designer->BuildAreaMap({backGround.Take(), areaName.Take()}).BackGroundObject;
    if (!map) co_return;
    // Without an animator the map stays on the side it starts on, since `ChangeLocation` then
    // returns at once.
    _changeLocationAnimator = map->GetComponent<Animator>();
    for (const bool isGround : {true, false}) CreateRoad(*map, *designer, isGround);
    for (const Ref<AreaMapSwitchUI>& sign : map->GetComponentsInChildren<AreaMapSwitchUI>()) {
        if (const Ref<Button> button = sign->GetComponent<Button>())
            _stillButtons.push_back(button);
    }
}

void AreaMapProcessor::CreateRoad(SceneObject& map, const AreaMapDesigner& designer,
                                  bool isGround) {
    const std::string_view path = isGround ? GROUND_BUTTON_PARENT_NAME : CLOUD_BUTTON_PARENT_NAME;
    const Ref<SceneObject> road = map.Find(path);
    if (!road) return Log::Error("{} has no {}", map.Path(), path);
    for (const StageKind& kind : StageKinds) {
        if (kind.IsGround == isGround) CreateButtons(*road, designer, kind.ButtonName, kind.Prefix);
    }
}

void AreaMapProcessor::CreateButtons(SceneObject& parent, const AreaMapDesigner& designer,
                                     std::string_view namePrefix, std::string_view kindPrefix) {
    for (const Ref<Button>& button : parent.GetComponentsInChildren<Button>()) {
        const std::string_view name = button->Object().Name;
        // The rest of the name is the number: "SecretStage12" with the prefix "SecretStage" leaves
        // "12". It isn't taken for a standard stage as well, because it doesn't begin with
        // "Stage".
        if (!name.starts_with(namePrefix)) continue;
        // Caught for each button, so one bad name or missing icon doesn't cost the others.
        try {
            CreateButton(*button, designer,
                         GetAreaMapChangeStageData(kindPrefix, name.substr(namePrefix.size())));
        } catch (const Error& failure) {
            Log::Error("{}: {}", button->Object().Path(), failure.what());
        }
    }
}

void AreaMapProcessor::CreateButton(Button& button, const AreaMapDesigner& designer,
                                    const AreaMapChangeStageData& stage) {
    const std::string rank = Main::Instance()->UserData->GetStageClearRank(stage.StageID);
    designer.SetStageIconSprite(*button.TargetGraphic.As<Image>(), rank, stage.IsGround);
    // The icon is set by now, but the button gets no command and isn't added to `_stillButtons`,
    // so `OfferButtons` doesn't turn it on.
    if (rank == AreaMapDesigner::CAN_NOT_CHOOSE) return;

    const std::string command = fmt::format("LoadStage,s@{},s@{}", stage.StageID, stage.SceneName);
    button.OnClick.AddListener(this, [this, command] {
        // A finger that has dragged the map may still lift on the button that it landed on.
        if (!IsViewMoving()) Main::Instance()->CurrentMenuScene()->RunCommand(command);
    });
    _stillButtons.emplace_back(&button);
}

AreaMapChangeStageData AreaMapProcessor::GetAreaMapChangeStageData(std::string_view kindPrefix,
                                                                   std::string_view number) {
    const auto kind = std::ranges::find_if(
        StageKinds, [&](const StageKind& each) { return kindPrefix.starts_with(each.Prefix); });
    if (kind == std::end(StageKinds)) throw Error("\"{}\" is no kind of stage", kindPrefix);

    // Secret cloud stage 7 of area 101, from "sc_" and "7", gets the ID "010111007": 0, 101, 1, 1,
    // 007.
    return {
        .SceneName{EnumName(kind->IsGround ? SceneType::SinglePlay : SceneType::MultiPlay)},
        .StageID =
            fmt::format("{}{:03}{}{}{:03}", kind->IsEvent ? EVENT_ID : NOT_EVENT_ID, AreaID(),
                        kind->IsGround ? GROUND_ID : CLOUD_ID,
                        kind->IsSecret ? SECRET_ID : NOT_SECRET_ID, ParseStageNumber(number)),
        .IsGround = kind->IsGround,
    };
}

void AreaMapProcessor::ProcessUpdate() {
    const Ref<InputManager> input = InputManager::Instance();
    input->InputUpdate();
    UpdateLua();

    // Set anew with every update, so switching one of these buttons off elsewhere lasts only until
    // the next one.
    OfferButtons(!IsViewMoving());

    const Ref<AreaMapManager> root = Root();
    if (!root) return;
    _animationStartDistance = root->AnimationStartDistance;
    const float drag = input->GetTouchDragDistance(0).y;
    // With a start distance of 100 and no reversal, a drag of 120 on the ground asks for the sky.
    // Once there, the same held drag doesn't switch back, as that takes -100 or less.
    const float skywards = root->FlicDirectionReverce ? -drag : drag;
    if (root->IsGround) {
        if (skywards >= _animationStartDistance) root->OnChangeCloudLocation();
    } else if (skywards <= -_animationStartDistance) {
        root->OnChangeGroundLocation();
    }
}

bool AreaMapProcessor::IsViewMoving() const {
    // The animator takes the trigger in this frame's animation step, after the processor's update.
    return _slideAskedFrame == Time::FrameCount() ||
           (_changeLocationAnimator && _changeLocationAnimator->CurrentState().NormalizedTime < 1);
}

void AreaMapProcessor::ChangeLocation(bool toGround) {
    // A switch is refused without an animator, during a slide, or towards the side already in
    // view, so the side changes here only together with a trigger.
    if (!_changeLocationAnimator || IsViewMoving() || IsGround() == toGround) return;
    SetIsGround(toGround);
    _changeLocationAnimator->SetTrigger(toGround ? GROUND_ANIMATION_TRIGGER
                                                 : CLOUD_ANIMATION_TRIGGER);
    // From here to the end of the frame `IsViewMoving` is true, so a second request in the same
    // frame is refused.
    _slideAskedFrame = Time::FrameCount();
    // Also when a drag asks for it, after this frame's update has offered them.
    OfferButtons(false);
}

void AreaMapProcessor::OfferButtons(bool isOffered) {
    for (const Ref<Button>& button : _stillButtons) {
        if (button) button->Interactable = isOffered;
    }
}

}  // namespace Kovra
