#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"

namespace Kovra {

/// The versus scene's settings for the opponent's finger.
class AIPlayerControlUI : public Component {
public:
    void Describe(Fields& fields) override { fields("_moveCurveArray", MoveCurveArray); }

    /// Each maps a drag's time to its way, both from 0 to 1.
    std::vector<Curve> MoveCurveArray = std::vector<Curve>(1);
};

}  // namespace Kovra
