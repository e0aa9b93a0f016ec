#pragma once

#include "foundation/application/PlayerType.h"
#include "presentation/gauges/RateGaugeUI.h"

namespace Kovra {

/// The time that is left to accept the open offer.
class DuelMatchingAcceptTimeGaugeUI : public RateGaugeUI {
protected:
    void Update() override;
};

/// A side's power while the duel's gauge swings.
class DuelCurrentPowerGaugeUI : public RateGaugeUI {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    PlayerType _player = PlayerType::I;
};

/// A side's power as the duel's result counts it up.
class DuelTotalPowerGaugeUI : public RateGaugeUI {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    PlayerType _player = PlayerType::I;
};

}  // namespace Kovra
