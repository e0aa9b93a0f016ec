#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class TileEffect;

/// A fixed pool of effects that play on cells.
class TileEffectManager : public Component {
public:
    enum class EffectType { ShockWave };

    static constexpr int EffectStackSize = 100;

    void Describe(Fields& fields) override;

    /// Plays a free copy under `parent`, at that local scale, rotation (in degrees) and position.
    /// False when none is free.
    bool PlayEffect(EffectType effectType, SceneObject& parent, Vector3 scale, Vector3 rotate,
                    Vector3 trans);

protected:
    void Start() override;
    /// Takes back the copies that have finished.
    void Update() override;

private:
    using ListsByType = std::array<std::vector<Ref<TileEffect>>, 1>;

    std::shared_ptr<Template> _shockWaveEffect;
    ListsByType _effectDictionary;
    ListsByType _usedEffectDictionary;
};

}  // namespace Kovra
