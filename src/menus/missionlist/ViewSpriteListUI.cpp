/*
 * Pages through a list of sprites and shows the current one. `Start` takes the number of sprites
 * once, and `OnNext` and `OnPrevius` move the index round that number before they refresh the
 * image.
 */
#include "menus/missionlist/ViewSpriteListUI.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {

void ViewSpriteListUI::Describe(Fields& fields) {
    fields("_viewImage", _viewImage);
    fields("_spriteList", _spriteList);
    fields.Method("OnNext", this, &ViewSpriteListUI::OnNext);
    fields.Method("OnPrevius", this, &ViewSpriteListUI::OnPrevius);
}

void ViewSpriteListUI::Start() {
    _maxSpliteIndex = std::ssize(_spriteList);
    UpdateImage();
}

void ViewSpriteListUI::Next() {
    // With three pictures, index 2 becomes 3, which is past the end, and wraps to 0.
    if (++_currentSpriteIndex >= _maxSpliteIndex) _currentSpriteIndex = _minSpliteIndex;
}

void ViewSpriteListUI::Previus() {
    // With three pictures, index 0 becomes -1 and wraps to 2, the last one.
    if (--_currentSpriteIndex < _minSpliteIndex) _currentSpriteIndex = _maxSpliteIndex - 1;
}

void ViewSpriteListUI::UpdateImage() {
    // Checked first, so that an empty list gives a message naming the field instead of the range
    // error of `at`.
    if (_spriteList.empty()) throw Error("_spriteList has no picture to show");
    _viewImage->Sprite = _spriteList.at(_currentSpriteIndex);
}

void ViewSpriteListUI::OnNext() {
    Next();
    UpdateImage();
}

void ViewSpriteListUI::OnPrevius() {
    Previus();
    UpdateImage();
}

}  // namespace Kovra
