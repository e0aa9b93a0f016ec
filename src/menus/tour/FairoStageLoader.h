#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/tables/StageTables.h"

namespace Kovra {

/// The stop between two stages of the tour. It starts the stage after the one that the pending
/// packet names, or the ending when there is none.
class FairoStageLoader : public Component {
public:
    enum class NextStage { Solo, Multi, Ending };

    static constexpr const char* SAVE_PACKET_CURRENT_STAGE_INDEX = "CURRENT_STAGE_INDEX";
    static constexpr const char* SOLO_ID = "Solo";
    static constexpr const char* MULTI_ID = "Multi";

    void Describe(Fields& fields) override;

    /// Finds and reads the next stage. Throws when its file can't be read.
    void ReadFilePath();
    static bool FindStagePath(const std::string& areaID, int stageNumber, const StageDatas& table,
                              StageDataItem& row);
    /// Hands the stage on; does nothing without one.
    void SavePacket() const;
    static void ResetPacket();

protected:
    void Start() override;
    void Update() override;

private:
    template <class Stage>
    bool TryRead(const std::string& areaID);

    NextStage _nextStage = NextStage::Solo;
    /// A shared pointer to the record of a single or a versus stage.
    std::any _playStageData;
    int _nextIndex = -1;
    std::string _tutorialPath;
    int _desiredScore = 0;
    std::optional<StageDataForFairoManager> _stageDataManager;
    /// What says that a stage follows; hidden before the ending.
    Ref<SceneObject> _onwardWords;
};

}  // namespace Kovra
