#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Lets a button on the map play one of an area's cut scenes.
class AreaCutSceneButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// "OP" for the opening, "ED" for the ending.
    void Play(const std::string& type);

private:
    std::string _areaID;
};

}  // namespace Kovra
