#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "foundation/application/AppDefine.h"

namespace Kovra {

/// Tints the sprite on its object, or above it, by the kind of game that is being played.
class GameTypeAutoColorChanger : public Component {
public:
    struct ColorParam {
        AppDefine::GameType GameType = AppDefine::GameType::None;
        Engine::Color Color;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// Null for a kind that isn't listed, in which the sprite keeps its colour.
    const ColorParam* GetColorParam(AppDefine::GameType gameType) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<ColorParam> _colorParamArray;
    Ref<SpriteRenderer> _spriteRenderer;
    const ColorParam* _currentColorParam = nullptr;
    bool _checkParam = false;
};

}  // namespace Kovra
