#pragma once

#include "foundation/tables/AreaTables.h"
#include "foundation/tables/EndlessTables.h"
#include "menus/core/BaseMenuData.h"

namespace Kovra {

class MissionChecker;

/// The record of the title screens and of the bootstrap screen.
class TitleMenuData : public BaseMenuData {};

/// The record of the first screen, with the table of lives.
class StandAloneTitleData : public TitleMenuData {
public:
    Kovra::StandAloneDataManager StandAloneDataManager;
};

/// The record of the area map, with the table of its stages.
class AreaMapMenuData : public BaseMenuData {
public:
    Kovra::AreaMapDataManager AreaMapDataManager;
};

/// The record of the single-play and versus results.
class ResultMenuData : public BaseMenuData {};

/// The record of the ending.
class EndingMenuData : public BaseMenuData {};

/// The record of the mission list.
class MissionListData : public BaseMenuData {
public:
    /// The list judges each mission by itself, so this stays null.
    Kovra::MissionChecker* MissionChecker = nullptr;
};

}  // namespace Kovra
