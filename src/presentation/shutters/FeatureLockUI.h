#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "menus/missions/UnlockFeatureMissionChecker.h"

namespace Kovra {

/// The padlock on a part of the endless screen. It goes when the game has one of its features.
class FeatureLockUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<UnlockFeatureMissionChecker::FeatureType> _features;
};

}  // namespace Kovra
