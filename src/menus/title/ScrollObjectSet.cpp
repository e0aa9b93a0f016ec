/*
 * Drives a stream of decorations between two points. Start fills the index bag and sends the first
 * copy, and from then on Update adds up the menu's own frame time, spawns when a cycle is full and
 * moves what is under way. Each spawn takes one index from the bag, which redeals itself when used
 * up.
 */
#include "menus/title/ScrollObjectSet.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/random/RandomProvider.h"
#include "foundation/scenes/MenuScene.h"
#include "menus/core/MenuDataManager.h"

namespace Kovra {

void ScrollObjectSet::RandomIndexsSet::CreateRandomIndex(int size) {
    // Read before the refill below overwrites it. On the first deal there is no earlier bag, and
    // -1 matches no index.
    const int last = _setIndexes.empty() ? -1 : _setIndexes.back();
    _currentIndex = 0;
    _setIndexes.resize(size);
    std::iota(_setIndexes.begin(), _setIndexes.end(), 0);

    IRandom& random = RandomProvider::Instance()->GetThreadRandom();
    for (int left = size; left > 1; --left) {
        std::swap(_setIndexes[random.Range(0, left)], _setIndexes[left - 1]);
    }
    // A bag of one index can't avoid repeating itself, so it is left alone.
    if (CheckLastEndFirstNumber && size > 1 && _setIndexes.front() == last) {
        std::swap(_setIndexes.front(), _setIndexes[random.Range(1, size - 1)]);
    }
}

int ScrollObjectSet::RandomIndexsSet::GetCurrentIndex(bool advance) {
    if (_setIndexes.empty()) throw Error("_scrollObjects is empty");
    const int index = _setIndexes[_currentIndex];
    const int size = static_cast<int>(_setIndexes.size());
    // The index was read above because a redeal replaces the bag. With 3 objects, the third call
    // brings the counter to 3, which deals anew and sets it back to 0.
    if (advance && ++_currentIndex == size) CreateRandomIndex(size);
    return index;
}

void ScrollObjectSet::Describe(Fields& fields) {
    fields("_startPoint", _startPoint);
    fields("_endPoint", _endPoint);
    fields("_scrollTime", _scrollTime);
    fields("_spawnCycleTime", _spawnCycleTime);
    fields("_scrollObjects", _scrollObjects);
}

void ScrollObjectSet::Start() {
    _randomIndexsSet.CheckLastEndFirstNumber = true;
    // The bag must be dealt before Spawn draws from it; with no objects listed, that draw throws.
    _randomIndexsSet.CreateRandomIndex(static_cast<int>(_scrollObjects.size()));
    Spawn();
}

void ScrollObjectSet::Update() {
    const Ref<MenuScene> menu = Main::Instance()->CurrentMenuScene();
    if (!menu) return;

    const float deltaTime = menu->MenuDataManager->MenuData()->Timer.DeltaTime();
    currentSpawnCycleTime += deltaTime;
    if (currentSpawnCycleTime >= _spawnCycleTime) Spawn();
    Move(deltaTime);
}

ScrollObjectSet::ScrollObject ScrollObjectSet::CreateScrollObject() {
    const Ref<SceneObject> copy =
        Instantiate(*_scrollObjects[_randomIndexsSet.GetCurrentIndex(true)], &Object());
    copy->SetPosition(_startPoint->Position());
    copy->SetActive(true);
    return {0, copy};
}

void ScrollObjectSet::Spawn() {
    currentSpawnCycleTime = 0;
    _scrollObjectList.push_back(CreateScrollObject());
}

void ScrollObjectSet::Move(float deltaTime) {
    const float speed = _scrollTime > 0 ? 1 / _scrollTime : 1;
    const Vector3 from = _startPoint->Position();
    const Vector3 way = _endPoint->Position() - from;
    for (ScrollObject& copy : _scrollObjectList) {
        copy.Object->SetPosition(from + way * std::min(copy.LerpPoint, 1.0f));
        // Tested before this frame's step is added, so a copy is shown at the end point before it
        // goes. With _scrollTime 2 and frames of 0.5 s the points are 0, 0.25, 0.5, 0.75, 1 and
        // 1.25; the last is drawn as 1 and removed.
        if (copy.LerpPoint > 1) _deleteScrollObjectList.push_back(copy.Object);
        copy.LerpPoint += speed * deltaTime;
    }

    // Removal waits until the loop above is done, since erasing from the list there would
    // invalidate its iteration.
    for (const Ref<SceneObject>& arrived : _deleteScrollObjectList) {
        std::erase_if(_scrollObjectList, [&](const auto& copy) { return copy.Object == arrived; });
        Destroy(arrived);
    }
    _deleteScrollObjectList.clear();
}

}  // namespace Kovra
