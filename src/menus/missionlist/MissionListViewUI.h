#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/tables/MissionTables.h"

namespace Kovra {

/// Fills its object with a row for each endless and each game-wide mission, once.
class MissionListViewUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> CreateMissionContentUI(const MissionDataItem& item, SceneObject& parent);

protected:
    void Start() override;

private:
    /// A row, with a `MissionListContentUI`.
    std::shared_ptr<Template> _template;
    /// Where the rows open their pop-ups.
    Ref<Canvas> _missionCanvas;
};

}  // namespace Kovra
