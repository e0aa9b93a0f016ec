#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "presentation/shutters/HolderShutterUI.h"

namespace Kovra {

/// Covers a normal slot during its side's cool time.
class TetriminoWaitTimeShutterUI : public HolderShutterUI {
public:
    float GetShutterOpenRate() const override;
};

/// The special slot's gauge. It always shows the way to the next level, and counts as open from
/// the first.
class SpecialTetriminoExpShutterUI : public HolderShutterUI, public IRaycastFilter {
public:
    bool IsOpen() const override { return Exp() >= 1; }
    float GetShutterOpenRate() const override { return Exp() - std::floor(Exp()); }
    /// Touches pass through to what lies under it.
    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }

private:
    float Exp() const;
};

}  // namespace Kovra
