/*
 * Creates enemies from table rows and keeps track of them. An id leads to a row, the row's type to
 * a loaded template, and the new instance goes into the list that updates and alive checks walk.
 */
#include "actors/enemies/EnemyManager.h"

#include "actors/enemies/Zevir.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra {
namespace {

const EnemyDataParam* FindRow(const EnemyDataManager& table, const std::string& id) {
    const EnemyDataParam* row = table.GetEnemyDataParam(id);
    if (!row) Log::Warning("{} has no enemy \"{}\"", EnemyDataManager::SettingFilePath, id);
    return row;
}

}  // namespace

void EnemyInfo::Describe(Fields& fields) {
    fields("_id", TypeID);
    fields("_object", Object);
}

void EnemyManager::Describe(Fields& fields) {
    fields("_loadedEnemyList", _loadedEnemyList);
    fields("_defaultEnemyParent", _defaultEnemyParent);
}

Ref<SceneObject> EnemyManager::CreateEnemy(const EnemyDataManager& enemyDataManager,
                                           const std::string& id, SceneObject* parent) {
    const EnemyDataParam* row = FindRow(enemyDataManager, id);
    const EnemyInfo* info = row ? FindInfo(row->Type) : nullptr;
    if (!info || !info->Object) return nullptr;

    const Ref<SceneObject> enemy =
        Instantiate(info->Object, parent ? parent : _defaultEnemyParent.Get());
    _createEnemyList.push_back(enemy);
    enemy->SetActive(true);
    // The enemy is already listed and active when its data arrives, and only a `Zevir` receives
    // the row.
    if (const auto zevir = enemy->GetComponent<Zevir>()) zevir->SetEnemyData(*row);
    return enemy;
}

Ref<SceneObject> EnemyManager::CreateEnemyFromTemplate(const EnemyDataManager& enemyDataManager,
                                                       const std::string& id,
                                                       const std::string& name,
                                                       SceneObject* parent) {
    const EnemyDataParam* row = FindRow(enemyDataManager, id);
    if (!row) return nullptr;
    _loadedEnemyList.push_back({row->Type, Resources::TryLoad<Template>(name)});
    return CreateEnemy(enemyDataManager, id, parent);
}

// The strings are taken by value because the routine may resume after the caller's own are gone.
RoutineOf<Ref<SceneObject>> EnemyManager::CreaetEnemyFromTemplateAsync(
    const EnemyDataManager& enemyDataManager, std::string id, std::string name,
    Ref<SceneObject> parent) {
    // The wait for the disk is taken off the frame; objects are built on the main thread only.
    if (Resources::Exists(name)) co_await Resources::ReadBytesAsync(name);
    co_return CreateEnemyFromTemplate(enemyDataManager, id, name, parent);
}

// A `Zevir` must not create enemies here from within its update, since a growing list can
// invalidate the loop. Entries without a `Zevir` are skipped.
void EnemyManager::Update(float deltatime) {
    for (const Ref<SceneObject>& enemy : _createEnemyList) {
        if (Zevir* zevir = ComponentOf<Zevir>(enemy)) zevir->Update(deltatime);
    }
}

bool EnemyManager::IsAlive(const Component* enemy) {
    // The cast gives null both for a null pointer and for a component that is no `IAliveActor`, so
    // neither counts as alive.
    const auto* mortal = dynamic_cast<const IAliveActor*>(enemy);
    return mortal && !mortal->IsDeath();
}

// The first entry of a type wins. The result points into the list, so use it before another
// template is added.
const EnemyInfo* EnemyManager::FindInfo(const std::string& typeID) const {
    const auto found = std::ranges::find(_loadedEnemyList, typeID, &EnemyInfo::TypeID);
    return found == _loadedEnemyList.end() ? nullptr : &*found;
}

}  // namespace Kovra
