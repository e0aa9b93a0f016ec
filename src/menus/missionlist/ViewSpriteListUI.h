#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// Shows one picture of a list, and pages round it in either direction.
class ViewSpriteListUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// These move the index only.
    void Next();
    void Previus();
    /// Throws for an empty list.
    void UpdateImage();

    void OnNext();
    void OnPrevius();

protected:
    void Start() override;

private:
    static constexpr int _minSpliteIndex = 0;

    Ref<Image> _viewImage;
    std::vector<std::shared_ptr<Sprite>> _spriteList;
    int _currentSpriteIndex = _minSpliteIndex;
    /// The number of pictures.
    int _maxSpliteIndex = 0;
};

}  // namespace Kovra
