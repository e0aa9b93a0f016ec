#pragma once

#include <string>

namespace Kovra {

struct UserData;

/// A goal on the saved statistics. It keeps nothing but its row's values: all progress is read from
/// the save record.
class IMission {
public:
    virtual ~IMission() = default;

    virtual void Inialize(std::string id, int param1, int param2) = 0;
    virtual const std::string& ID() const = 0;
    /// The measured value as text.
    virtual std::string GetCheckTargetValue(const UserData& userData) const = 0;
    virtual bool IsSuccess(const UserData& userData) const = 0;
    virtual void DumpMisisonInfo(const UserData& userData) const = 0;
    /// Value over goal, unclamped: above 1 past the goal, and no number for a goal of 0.
    virtual float GetProgress(const UserData& userData) const = 0;
    /// "15 / 20".
    virtual std::string GetProgressString(const UserData& userData) const = 0;
};

}  // namespace Kovra
