#pragma once

#include <vector>

#include "board/game/UnlockFeatureParams.h"
#include "engine/core/Component.h"

namespace Kovra {

/// The padlock on a part of the endless screen. It goes when the game has one of its features.
class FeatureLockUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<UnlockFeatureType> _features;
};

}  // namespace Kovra
