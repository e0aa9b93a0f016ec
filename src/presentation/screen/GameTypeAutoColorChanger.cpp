/*
 * Looks up the colour for the running game's kind once, as soon as there is a gameplay scene, then
 * writes it to the sprite at every update, so that it replaces a colour set elsewhere in between.
 */
#include "presentation/screen/GameTypeAutoColorChanger.h"

#include "engine/core/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"

namespace Kovra {

void GameTypeAutoColorChanger::ColorParam::Describe(Fields& fields) {
    fields("_gameType", GameType);
    fields("_color", Color);
}

void GameTypeAutoColorChanger::Describe(Fields& fields) {
    fields("_colorParamArray", _colorParamArray);
}

auto GameTypeAutoColorChanger::GetColorParam(AppDefine::GameType gameType) const
    -> const ColorParam* {
    // The first of two rows for the same kind wins. The result points into the vector, which must
    // not change while it is held.
    const auto row = std::ranges::find(_colorParamArray, gameType, &ColorParam::GameType);
    return row == _colorParamArray.end() ? nullptr : &*row;
}

void GameTypeAutoColorChanger::Start() {
    _spriteRenderer = Object().GetComponentInParent<SpriteRenderer>();
}

void GameTypeAutoColorChanger::Update() {
    if (!_checkParam) {
        const auto scene = Main::Instance()->CurrentGamePlayScene();
        if (!scene) return;
        _currentColorParam = GetColorParam(scene->GameType);
        // Set even when no row was found, so the search isn't repeated.
        _checkParam = true;
    }
    if (_currentColorParam) _spriteRenderer->Color = _currentColorParam->Color;
}

}  // namespace Kovra
