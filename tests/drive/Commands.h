#pragma once

#include <string>

#include "drive/Driver.h"

namespace Kovra {

/// Carries out one line of the driver's command language, and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace Kovra
