#pragma once

#include <string_view>

#include "foundation/scenes/MenuSceneKinds.h"
#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

class AreaMapDesigner;
struct AreaMapChangeStageData;

/// The map of an area: it builds the map, makes each stage's button start that stage, and moves
/// the view between the ground and the sky. Whatever is missing from the map is logged and left
/// out, so that the screen can still be left.
class AreaMapProcessor : public MenuProcessorBase, public IAreaMapLocations {
public:
    static constexpr std::string_view GROUND_BUTTON_PARENT_NAME = "BG/Road";
    static constexpr std::string_view CLOUD_BUTTON_PARENT_NAME = "Sky_Road";
    /// A stage's button is named by one of these and its number.
    static constexpr std::string_view STANDARD_STAGE_NAME = "Stage";
    static constexpr std::string_view SECRET_STAGE_NAME = "SecretStage";
    static constexpr std::string_view EVENT_STAGE_NAME = "EventStage";
    static constexpr std::string_view EVENT_SECRET_STAGE_NAME = "EventSecretStage";
    static constexpr std::string_view GROUND_ANIMATION_TRIGGER = "GroundAnimationTrigger";
    static constexpr std::string_view CLOUD_ANIMATION_TRIGGER = "CloudAnimationTrigger";
    /// The digits of a stage ID.
    static constexpr std::string_view GROUND_ID = "0";
    static constexpr std::string_view CLOUD_ID = "1";
    static constexpr std::string_view NOT_SECRET_ID = "0";
    static constexpr std::string_view SECRET_ID = "1";
    static constexpr std::string_view NOT_EVENT_ID = "0";
    static constexpr std::string_view EVENT_ID = "1";

    AreaMapProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : MenuProcessorBase("Lua/Menu/AreaMap", processData, sceneObjects) {}

    /// These throw unless the scene's root is an `AreaMapManager`.
    static int AreaID();
    static bool IsGround();
    static void SetIsGround(bool isGround);

    Routine ProcessAwake() override;
    void ProcessUpdate() override;

    /// Each is ignored while the view moves.
    void OnChangeCloudLocation() override { ChangeLocation(false); }
    void OnChangeGroundLocation() override { ChangeLocation(true); }

    /// Sets up the buttons below `parent` whose names begin with `namePrefix`.
    void CreateButtons(SceneObject& parent, const AreaMapDesigner& designer,
                       std::string_view namePrefix, std::string_view kindPrefix);
    /// The ID reads: event, area (three digits), sky, secret, number (three digits). Throws for an
    /// unknown kind, or a number that isn't one.
    static AreaMapChangeStageData GetAreaMapChangeStageData(std::string_view kindPrefix,
                                                            std::string_view number);

protected:
    void CreateLua(MenuProcessorBase* processor, const std::string& luaFileName) override;

private:
    Routine LoadAreaMap();
    void CreateRoad(SceneObject& map, const AreaMapDesigner& designer, bool isGround);
    void CreateButton(Button& button, const AreaMapDesigner& designer,
                      const AreaMapChangeStageData& stage);
    /// Until the last switch's slide has ended.
    bool IsViewMoving() const;
    void ChangeLocation(bool toGround);
    /// Turns the stage buttons and the signs on or off. While the view moves they would ignore a
    /// tap, so they don't look as if they took one.
    void OfferButtons(bool isOffered);

    Ref<Animator> _changeLocationAnimator;
    /// The stages and the two signs, which take no tap while the view moves.
    std::vector<Ref<Button>> _stillButtons;
    /// When the last switch was asked for.
    std::int64_t _slideAskedFrame = -1;
    float _animationStartDistance = 0;
};

}  // namespace Kovra
