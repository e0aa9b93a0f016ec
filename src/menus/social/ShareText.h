#pragma once

#include <string>
#include <string_view>

namespace Kovra {

/// The text of that setting, with the game's version for "@VERSION@" and its web address for
/// "@URL@".
std::string ShareText(std::string_view setting);

}  // namespace Kovra
