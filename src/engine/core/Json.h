#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// Include <nlohmann/json.hpp> to look inside one. It is slow to compile: prefer a record.
using Json = nlohmann::json;

/// Throws an `Error` that says where the text goes wrong.
Json ParseJson(std::string_view text);

}  // namespace Kovra::Engine
