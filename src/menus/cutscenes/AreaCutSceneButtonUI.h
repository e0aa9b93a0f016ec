#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Lets a button play one of an area's cut scenes, which leads to the map.
class AreaCutSceneButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// "ED" for the ending, anything else for the opening. An opening that has played in this run
    /// is passed over, straight to the map.
    void Play(const std::string& type);

private:
    std::string _areaID;
};

}  // namespace Kovra
