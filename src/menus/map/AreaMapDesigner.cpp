/*
 * Fits an area's parts under the parents set in its fields, and chooses icons from its two lists.
 * `AreaMapProcessor` calls `BuildAreaMap` first, then `SetStageIconSprite` for the stage buttons
 * it finds on the new map.
 */
#include "menus/map/AreaMapDesigner.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {
namespace {

AreaMapDesigner::StageIcon IconOf(std::string_view rank) {
    using enum AreaMapDesigner::StageIcon;
    if (rank == AreaMapDesigner::A_CLEAR_RANK) return AClear;
    if (rank == AreaMapDesigner::B_CLEAR_RANK) return BClear;
    if (rank == AreaMapDesigner::NOT_CLEAR) return NotClear;
    if (rank == AreaMapDesigner::CAN_NOT_CHOOSE) return CanNotChoose;
    // "S" ends here, and so does any unknown text, an empty one included.
    return SClear;
}

}  // namespace

void AreaMapDesigner::Describe(Fields& fields) {
    fields("_parentAreaMapObject", _parentAreaMapObject);
    fields("_parentAreaNameObject", _parentAreaNameObject);
    fields("_groundIconSprites", _groundIconSprites);
    fields("_cloudIconSprites", _cloudIconSprites);
}

AreaMapDesigner::AreaMapDesign<Ref<SceneObject>> AreaMapDesigner::BuildAreaMap(
    const AreaMapDesign<std::shared_ptr<Template>>& design) const {
    const auto make = [](const std::shared_ptr<Template>& part, SceneObject* parent) {
        return part ? Instantiate(part, parent) : nullptr;
    };
    return {make(design.BackGroundObject, _parentAreaMapObject),
            make(design.AreaNameObject, _parentAreaNameObject)};
}

void AreaMapDesigner::SetStageIconSprite(Image& image, std::string_view rank, bool isGround) const {
    const auto& sprites = isGround ? _groundIconSprites : _cloudIconSprites;
    // The enumerator's place is the index: "-" gives 3, so a list needs at least four sprites to
    // serve it. A shorter list throws; `AreaMapProcessor::CreateButtons` logs that and goes on
    // with the next button.
    const auto index = static_cast<std::size_t>(IconOf(rank));
    if (index >= sprites.size()) throw Error("{} has no icon for the rank {}", Path(), rank);
    image.Sprite = sprites[index];
}

}  // namespace Kovra
