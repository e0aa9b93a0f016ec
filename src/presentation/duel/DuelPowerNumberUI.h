#pragma once

#include <array>

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// One digit of a side's power in the result of a duel.
class DuelPowerNumberUI : public Component {
public:
    static constexpr int MAX_NUMBER = 10;

    void Describe(Fields& fields) override;

    /// The power in hundredths; 0 outside versus play.
    virtual int Number() const;
    /// Whether a leading zero is shown at this position.
    bool IsShowZero() const { return _isShowZero; }

    bool IsUpdateNumber = true;

protected:
    void Start() override { Update(); }
    void Update() override;

private:
    PlayerType _player = PlayerType::I;
    /// The power of ten that it shows.
    int _disitNumber = 0;
    bool _isShowZero = false;
    std::array<Ref<Image>, MAX_NUMBER> _numberImages;
    int _currentNumber = 0;
    int _currentDigitNumber = 0;
};

}  // namespace Kovra
