#pragma once

#include <map>
#include <memory>

#include "foundation/tables/MissionTables.h"
#include "menus/missions/IMission.h"
#include "menus/missions/MissionType.h"

namespace Kovra {

/// Makes the mission that a row of a mission table describes.
class MissionFactory {
public:
    MissionFactory();

    /// Throws for a row whose type is no kind of mission.
    std::unique_ptr<IMission> CreateMission(const MissionDataItem& row) const;

private:
    std::map<MissionType, std::unique_ptr<IMission> (*)()> _facotryItemDictionary;
};

}  // namespace Kovra
