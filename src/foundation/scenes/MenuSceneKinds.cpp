/*
 * Ties the settings of three menu roots to the keys in their data, each after the fields of
 * `MenuScene`, and lets the area map's two location events reach its processor. An event arrives
 * by method name at the root, which forwards it through `IAreaMapLocations` and so needs no
 * knowledge of the concrete processor class.
 */
#include "foundation/scenes/MenuSceneKinds.h"

#include "engine/core/Fields.h"
#include "foundation/scenes/ProcessorBase.h"

namespace Kovra {
namespace {

// A null processor fails the cast just as one of another class does, so an event that comes before
// there is a processor throws as well.
IAreaMapLocations& LocationsOf(ProcessorBase* processor) {
    if (auto* locations = dynamic_cast<IAreaMapLocations*>(processor)) return *locations;
    throw Error("An AreaMapManager needs the processor of the menu type AreaMap");
}

}  // namespace

void AreaMapManager::Describe(Fields& fields) {
    MenuScene::Describe(fields);
    fields("_areaID", AreaID);
    fields("_isGround", IsGround);
    fields("_animationStartDistance", AnimationStartDistance);
    fields("_flicDirectionReverce", FlicDirectionReverce);
    fields.Method("OnChangeCloudLocation", this, &AreaMapManager::OnChangeCloudLocation);
    fields.Method("OnChangeGroundLocation", this, &AreaMapManager::OnChangeGroundLocation);
}

void AreaMapManager::OnChangeCloudLocation() {
    LocationsOf(Processor.get()).OnChangeCloudLocation();
}

void AreaMapManager::OnChangeGroundLocation() {
    LocationsOf(Processor.get()).OnChangeGroundLocation();
}

void EndingManager::Describe(Fields& fields) {
    MenuScene::Describe(fields);
    fields("_waitTime", _waitTime);
}

void GameResultManager::Describe(Fields& fields) {
    MenuScene::Describe(fields);
    fields("sceneType", SceneType);
}

}  // namespace Kovra
