#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Lets an animation wipe the board, as the announcement of a cleared stage does.
class ClearGameBoardAnimationEvent : public Component {
public:
    void Describe(Fields& fields) override;
    /// Does nothing outside play.
    void OnClearGameBoard();
};

}  // namespace Kovra
