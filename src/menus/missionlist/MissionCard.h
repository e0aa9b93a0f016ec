#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "foundation/tables/MissionTables.h"

namespace Kovra {

class IMission;

/// What a row of the mission list and its two pop-ups share: a mission, shown by its title and,
/// where the card has them, by its icon and a bar of its progress.
class MissionCard : public Component {
public:
    MissionDataItem DataItem;

    void Describe(Fields& fields) override;

protected:
    static std::string Word(const std::string& id);

    void Present(const MissionDataItem& item);
    std::unique_ptr<IMission> CreateMission() const;
    /// From 0 to 1.
    float Progress() const;

private:
    Ref<Text> _titleText;
    Ref<Image> _iconImage;
    Ref<Image> _progressGauge;
};

}  // namespace Kovra
