#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {
struct StageDatas;
}

namespace Kovra::Debug::DebugStageLoad {

/// A label that tells a stage's number and description.
class StagePropertyUI : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateUI(const StageDatas* datas, const std::string& area_id, int stageNum);
    /// An apology when there is no table, or no such stage in it.
    static std::string PramToText(const StageDatas* datas, const std::string& area_id,
                                  int stageNum);

private:
    Ref<Text> _propertyUI;
};

}  // namespace Kovra::Debug::DebugStageLoad
