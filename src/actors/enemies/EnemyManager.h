#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/enemies/IAliveActor.h"
#include "engine/core/Component.h"

namespace Kovra {

class EnemyDataManager;

/// The template for one `Type` of the enemy table.
struct EnemyInfo {
    std::string TypeID;
    std::shared_ptr<Template> Object;

    void Describe(Fields& fields);
};

/// The scene's enemies in the order of their creation. A dead one stays listed, switched off.
class EnemyManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the enemy of that table row, under `parent` or else the default parent. Null when no
    /// template has the row's type, and, with a warning, when the table has no such row.
    Ref<SceneObject> CreateEnemy(const EnemyDataManager& enemyDataManager, const std::string& id,
                                 SceneObject* parent = nullptr);
    /// The same, after loading the row's template from the resource `name`.
    Ref<SceneObject> CreateEnemyFromTemplate(const EnemyDataManager& enemyDataManager,
                                             const std::string& id, const std::string& name,
                                             SceneObject* parent = nullptr);
    /// The table outlives the routine.
    RoutineOf<Ref<SceneObject>> CreaetEnemyFromTemplateAsync(
        const EnemyDataManager& enemyDataManager, std::string id, std::string name,
        Ref<SceneObject> parent);
    /// Whether a template of that type is loaded.
    bool HasEnemy(const std::string& id) const { return FindInfo(id) != nullptr; }

    /// Steps every Zevir by the game's clock.
    void Update(float deltatime);

    template <class T>
    int GetAliveEnemyCount() const {
        return static_cast<int>(std::ranges::count_if(
            _createEnemyList, [](const auto& enemy) { return IsAlive(ComponentOf<T>(enemy)); }));
    }

    template <class T>
    bool HasAliveEnemy() const {
        return GetAliveEnemyCount<T>() > 0;
    }

    /// These two refill the list and tell whether it has an entry.
    template <class T>
    bool GetEnemyList(std::vector<Ref<T>>& list) const {
        list.clear();
        for (const Ref<SceneObject>& enemy : _createEnemyList) {
            if (T* component = ComponentOf<T>(enemy)) list.emplace_back(component);
        }
        return !list.empty();
    }

    template <class T>
    bool GetAliveEnemyList(std::vector<Ref<T>>& list) const {
        GetEnemyList(list);
        std::erase_if(list, [](const Ref<T>& enemy) { return !IsAlive(enemy.Get()); });
        return !list.empty();
    }

protected:
    using Component::Update;

private:
    template <class T>
    static T* ComponentOf(const Ref<SceneObject>& enemy) {
        return enemy ? enemy->GetComponent<T>().Get() : nullptr;
    }

    static bool IsAlive(const Component* enemy);
    const EnemyInfo* FindInfo(const std::string& typeID) const;

    std::vector<Ref<SceneObject>> _createEnemyList;
    std::vector<EnemyInfo> _loadedEnemyList;
    Ref<SceneObject> _defaultEnemyParent;
};

}  // namespace Kovra
