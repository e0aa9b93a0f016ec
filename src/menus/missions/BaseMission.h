#pragma once

#include "menus/missions/IMission.h"

namespace Kovra {

/// Holds a mission row's values. By itself it measures nothing and never succeeds.
class BaseMission : public IMission {
public:
    void Inialize(std::string id, int param1, int param2) override;
    const std::string& ID() const override { return _id; }
    void DumpMisisonInfo(const UserData& userData) const override;

    std::string GetCheckTargetValue(const UserData&) const override { return "missing"; }
    bool IsSuccess(const UserData&) const override { return false; }
    float GetProgress(const UserData&) const override { return 0; }
    std::string GetProgressString(const UserData&) const override { return ""; }

protected:
    std::string _id;
    int _param1 = 0;
    int _param2 = 0;
};

}  // namespace Kovra
