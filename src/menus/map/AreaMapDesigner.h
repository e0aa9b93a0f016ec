#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// Puts an area's map and name plate into the scene, and picks the icon of each stage.
class AreaMapDesigner : public Component {
public:
    /// The order of both lists of icons.
    enum class StageIcon { SClear, AClear, BClear, NotClear, CanNotChoose };

    /// The two parts of an area: first their templates, then the objects made from those.
    template <class Part>
    struct AreaMapDesign {
        Part BackGroundObject;
        Part AreaNameObject;
    };

    static constexpr std::string_view S_CLEAR_RANK = "S";
    static constexpr std::string_view A_CLEAR_RANK = "A";
    static constexpr std::string_view B_CLEAR_RANK = "B";
    static constexpr std::string_view NOT_CLEAR = "-";
    static constexpr std::string_view CAN_NOT_CHOOSE = "*";

    void Describe(Fields& fields) override;

    /// A part without a template stays null.
    AreaMapDesign<Ref<SceneObject>> BuildAreaMap(
        const AreaMapDesign<std::shared_ptr<Template>>& design) const;
    /// An unknown rank gets the first icon.
    void SetStageIconSprite(Image& image, std::string_view rank, bool isGround) const;

private:
    Ref<SceneObject> _parentAreaMapObject;
    Ref<SceneObject> _parentAreaNameObject;
    std::vector<std::shared_ptr<Sprite>> _groundIconSprites;
    std::vector<std::shared_ptr<Sprite>> _cloudIconSprites;
};

}  // namespace Kovra
