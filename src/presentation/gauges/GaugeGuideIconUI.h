#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// A row of icons under a gauge that counts its whole units. The last icon is never shown.
class GaugeGuideIconUI : public Component {
public:
    /// How many icons to show, from the next update on.
    int IconIndex = -1;
    int PrevIconIndex = -1;

    void Describe(Fields& fields) override;
    void SetVisibleIcon(int index);

protected:
    void OnEnable() override { IconIndex = PrevIconIndex = -1; }
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<SceneObject>> _iconList;
};

}  // namespace Kovra
