#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class GameFieldUI;

/// Centres whatever board was built on its own object, shrinks a tall one into the board area, and
/// wraps the frame pictures around it.
class BoardFrame : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    /// A sliced picture that reaches `Margin` beyond the cells on every side.
    struct Picture {
        Ref<SpriteRenderer> Renderer;
        float Margin = 0;

        void Describe(Fields& fields);
    };

    Ref<GameFieldUI> _field;
    std::vector<Picture> _pictures;
    Vector2 _fittedSize{0};
};

}  // namespace Kovra
