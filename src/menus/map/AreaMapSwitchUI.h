#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Lets a button of an area's template, which can't refer to the scene's root, switch the view.
class AreaMapSwitchUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowGround(bool isGround);
};

}  // namespace Kovra
