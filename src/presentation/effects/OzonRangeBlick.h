#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace Kovra {

/// Warns that the ozone is near the game-over line, ever faster, or near the clear line.
class OzonRangeBlick : public Component {
public:
    struct Blink {
        /// "Idel", "Failed" or "Clear".
        std::string_view State;
        float Speed = 1;
    };

    void Describe(Fields& fields) override;

    /// All are counts of cells; a line that the game doesn't have is -1.
    Blink BlinkFor(int ozon, int gameOverLine, int clearLine, int cellCount) const;

protected:
    void Start() override;
    /// An animator that someone else has brought to a stop stays stopped.
    void Update() override;

private:
    Ref<Animator> _blickAnimator;
    // How near a line each step begins, as a share of the board.
    float _failedPercent = 0.05f;
    float _failedSpeedUpPercent = 0.05f;
    float _clearPercent = 0.05f;
    float _failedMaxSpeed = 2;
};

}  // namespace Kovra
