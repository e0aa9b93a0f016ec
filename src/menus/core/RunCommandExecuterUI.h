#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Lets a button run a command of the menu's script, such as "LoadScene,s@Title".
class RunCommandExecuterUI : public Component {
public:
    void Describe(Fields& fields) override;

    void RunCommand(const std::string& command);
};

}  // namespace Kovra
