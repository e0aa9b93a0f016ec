#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// Sends copies of its decorations across a menu, one after another in a shuffled order.
class ScrollObjectSet : public Component {
public:
    /// Deals indices from a bag that is shuffled anew whenever it runs out.
    class RandomIndexsSet {
    public:
        /// A bag never begins with the index that the last one ended with.
        bool CheckLastEndFirstNumber = false;

        void CreateRandomIndex(int size);
        /// Throws for an empty bag.
        int GetCurrentIndex(bool advance);

    private:
        int _currentIndex = 0;
        std::vector<int> _setIndexes;
    };

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct ScrollObject {
        /// 0 at the start point and 1 at the end point.
        float LerpPoint = 0;
        Ref<SceneObject> Object;
    };

    ScrollObject CreateScrollObject();
    void Spawn();
    void Move(float deltaTime);

    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;
    /// Seconds for the whole way, and between two copies.
    float _scrollTime = 1;
    float _spawnCycleTime = 0.5f;
    std::vector<Ref<SceneObject>> _scrollObjects{nullptr};

    float currentSpawnCycleTime = 0;
    RandomIndexsSet _randomIndexsSet;
    std::vector<ScrollObject> _scrollObjectList;
    std::vector<Ref<SceneObject>> _deleteScrollObjectList;
};

}  // namespace Kovra
