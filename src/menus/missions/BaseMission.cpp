/*
 * Stores the values of a mission row and logs them together with the mission's current state.
 */
#include "menus/missions/BaseMission.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace Kovra {

void BaseMission::Inialize(std::string id, int param1, int param2) {
    _id = std::move(id);
    _param1 = param1;
    _param2 = param2;
}

void BaseMission::DumpMisisonInfo(const UserData& userData) const {
    Log::Info(
        "DumpMisisonData  Class{0}  / ID::{1} / Param1::{2} / Param2::{3} / "
        "GetCheckTargetValue::{4} / IsSuccess::{5} / Progress::{6}",
        TypeNameOf(typeid(*this)), _id, _param1, _param2, GetCheckTargetValue(userData),
        IsSuccess(userData) ? "True" : "False", GetProgress(userData));
}

}  // namespace Kovra
